/*
 * Builds its line objects once at set-up, as children of its own object, and from then on only
 * switches them and refills their points. Gates are looked up by name at set-up and held as
 * references, so the per-frame work is reading positions, and that is skipped while the overlay is
 * off.
 */
#include "game/racing/check_tracks.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"

namespace velkor::racing {
namespace {

constexpr engine::Color kCourse{0.1f, 0.3f, 1.0f, 1.0f};
constexpr engine::Color kAxis{1.0f, 0.1f, 0.1f, 1.0f};
constexpr float kWidth = 0.4f;

engine::LineRenderer& AddLine(engine::Scene& scene, engine::GameObject& parent, std::string name,
                              engine::Color color) {
    engine::GameObject& object = scene.CreateObject(std::move(name), &parent);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.color = color;
    line.width = kWidth;
    // Starts hidden; Update then sets the line from `shown` each frame.
    line.SetEnabled(false);
    return line;
}

}  // namespace

void CheckTracks::SetUp() {
    engine::Scene& scene = GetScene();
    // Both public counts are clamped to the array sizes before they serve as indices: a tracksNo
    // of 12 with ten tracks draws ten, and a negative one draws none.
    const int tracks = std::clamp(tracksNo, 0, kLastTrack);
    for (int t = 0; t < tracks; ++t) {
        engine::LineRenderer& line =
            AddLine(scene, Object(), "CheckTrack" + std::to_string(t + 1), kCourse);
        line.points.reserve(static_cast<std::size_t>(std::max(checkpointNo, 0)));
        courses_[static_cast<std::size_t>(t)] = &line;
        // Names count from 1 and the arrays from 0, so gates_[0][4] refers to gate 5 of track 1.
        for (int c = 0; c < std::clamp(checkpointNo, 0, kLastGate); ++c)
            gates_[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] =
                scene.Find(GateObjectName(t + 1, c + 1));
    }
    engine::LineRenderer& axis = AddLine(scene, Object(), "CheckTracksAxis", kAxis);
    axis.points = {engine::Vec3{0.0f}, engine::Vec3{1000.0f, 0.0f, 0.0f}};
    axis_ = &axis;
}

// The gates are followed where they stand now; a gate that is gone (another track's, in a race)
// is left out of its course.
void CheckTracks::Update() {
    if (const engine::Input* input = Platform().GetInput(); input && input->KeyWentDown(toggleKey))
        shown = !shown;
    if (engine::LineRenderer* axis = axis_.Get()) axis->SetEnabled(shown);
    for (std::size_t t = 0; t < courses_.size(); ++t) {
        engine::LineRenderer* line = courses_[t].Get();
        // Tracks beyond tracksNo got no line at set-up, so their reference is empty.
        if (!line) continue;
        line->SetEnabled(shown);
        if (!shown) continue;
        line->points.clear();
        // The points stay in gate order. With gate 3 gone, the line runs straight from gate 2 to
        // gate 4.
        for (const engine::ObjectRef& gate : gates_[t])
            if (const engine::GameObject* at = gate.Get())
                line->points.push_back(at->GetTransform().Position());
    }
}

}  // namespace velkor::racing
