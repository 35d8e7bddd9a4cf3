/*
 * Switches a scene's gates, lines, landing pads and race displays by looking them up by tag or
 * name on each call, so no object pointer is carried from one call to the next. For a race, the
 * scene is first cut down to one track with its first gate left as it was; later gates are then
 * switched on and hidden one by one as the session asks. A missing scene, object or component
 * turns the step concerned into a no-op.
 */
#include "game/racing/race_track.h"

#include <cstdio>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "game/core/shared_types.h"
#include "game/racing/path_arrow_manager.h"
#include "game/racing/taikinys.h"
#include "game/racing/track_names.h"

namespace velkor::racing {
namespace {

// Accepts null so that a lookup's result can be passed straight in; an object without a T is left
// alone.
template <class T>
void Switch(const engine::GameObject* object, bool on) {
    if (T* part = object ? object->GetComponent<T>() : nullptr) part->SetEnabled(on);
}

// Returns a separate list, so callers can destroy or deactivate objects while looping over it.
std::vector<engine::GameObject*> Tagged(const engine::Scene& scene, std::string_view tag) {
    std::vector<engine::GameObject*> found;
    scene.FindAllWithTag(tag, found);
    return found;
}

}  // namespace

void RaceTrack::DeaktyvuotiVisasTrasasIsskyrusCurrent(int currentTrasa) {
    if (!scene_) return;
    for (engine::GameObject* gate : Tagged(*scene_, kGateTag)) {
        if (GateTrackNumber(gate->Name()) != currentTrasa) {
            // Destroyed, not hidden: after this call the other tracks' gates cannot be brought
            // back by AktyvuotiCheckpoint.
            scene_->Destroy(*gate);
            continue;
        }
        if (GateNumber(gate->Name()) == kFirstGate) continue;
        Switch<engine::MeshRenderer>(gate, false);
        Switch<engine::BoxCollider>(gate, true);  // the rivals still count it
        // Stays off until AktyvuotiCheckpoint reaches this gate.
        Switch<Taikinys>(gate, false);
    }
    ShowLines(currentTrasa);
}

void RaceTrack::DeaktyvuotiVisusCheckpoint() {
    if (!scene_) return;
    for (engine::GameObject* gate : Tagged(*scene_, kGateTag))
        gate->SetActive(false);
    ShowLines(0);
}

engine::GameObject* RaceTrack::FindGate(int trasa, int checkpointNr) const {
    return scene_ ? scene_->Find(GateObjectName(trasa, checkpointNr)) : nullptr;
}

void RaceTrack::AktyvuotiCheckpoint(int trasa, int checkpointNr) {
    const engine::GameObject* gate = FindGate(trasa, checkpointNr);
    Switch<engine::MeshRenderer>(gate, true);
    Switch<engine::BoxCollider>(gate, true);
    Switch<Taikinys>(gate, true);
}

void RaceTrack::DeaktyvuotiCheckpoint(int trasa, int checkpointNr) {
    // Only the mesh goes. The collider stays on, so a rival still behind the player can enter the
    // gate and advance.
    Switch<engine::MeshRenderer>(FindGate(trasa, checkpointNr), false);
}

engine::Vec3 RaceTrack::GetCheckpointPos(int trasa, int checkpointNr) const {
    const engine::GameObject* gate = FindGate(trasa, checkpointNr);
    // A missing gate gives the origin, which a caller cannot tell from a gate standing there.
    return gate ? gate->GetTransform().Position() : engine::Vec3{0.0f};
}

// currentCheckpoint is the next gate to pass, so the text shows one less. With 5 and 20 the text
// reads "4/20", while the bar takes the number itself: 5 / 20 = 0.25.
void RaceTrack::SetCheckpointStats(int currentCheckpoint, int maxCheckpoint) {
    if (!scene_) return;
    if (engine::GameObject* label = scene_->FindWithTag(kProgressTextTag)) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            char shown[32];
            const int n =
                std::snprintf(shown, sizeof shown, "%d/%d", currentCheckpoint - 1, maxCheckpoint);
            // snprintf returns a negative number on failure, which becomes an empty text. Two ints
            // and the slash need at most 24 characters with the terminator, so 32 is never
            // exceeded.
            text->SetText(std::string_view(shown, n > 0 ? static_cast<std::size_t>(n) : 0));
        }
    }
    if (engine::GameObject* bar = scene_->FindWithTag(kProgressFillTag)) {
        if (auto* image = bar->GetComponent<engine::Image>()) {
            // A race not set up (no gates counted) shows an empty bar.
            const float fill = maxCheckpoint > 0 ? static_cast<float>(currentCheckpoint) /
                                                       static_cast<float>(maxCheckpoint)
                                                 : 0.0f;
            image->SetFillAmount(fill);
        }
    }
}

void RaceTrack::ShowCheckpointStats(bool show) {
    if (!scene_) return;
    Switch<engine::Text>(scene_->FindWithTag(kProgressTextTag), show);
    Switch<engine::Image>(scene_->Find(kPlacePanel), show);
    // Hiding leaves the progress panel and its icon as they are; this call only ever switches them
    // on.
    if (show) {
        Switch<engine::Image>(scene_->Find(kProgressPanel), true);
        Switch<engine::Image>(scene_->Find(kProgressIcon), true);
        return;
    }
    // The place text is emptied, not disabled, so setting a new text is enough to show a place
    // again.
    if (engine::GameObject* place = scene_->Find(kPlaceText))
        if (auto* text = place->GetComponent<engine::Text>()) text->SetText("");
}

void RaceTrack::AimArrow(int trasa, int nextCheckpoint) {
    engine::GameObject* arrow = scene_ ? scene_->FindWithTag(kArrowTag) : nullptr;
    auto* manager = arrow ? arrow->GetComponent<PathArrowManager>() : nullptr;
    if (!manager) return;
    const engine::GameObject* gate =
        IsGateNumber(nextCheckpoint) ? FindGate(trasa, nextCheckpoint) : nullptr;
    // After gate 20 the next number is 21, which is no gate, so the arrow stops turning and keeps
    // its last heading. Its mesh stays visible until ShowArrow hides it.
    if (!gate) {
        manager->DisableArrow();
        return;
    }
    manager->SetTarget(gate->GetTransform().Position());
    manager->EnableArrow();
}

void RaceTrack::ShowArrow(bool show) {
    if (scene_) Switch<engine::MeshRenderer>(scene_->FindWithTag(kArrowTag), show);
}

void RaceTrack::DeaktyvuotiVisasTrasas() {
    if (!scene_) return;
    for (engine::GameObject* track : Tagged(*scene_, kTrackTag))
        scene_->Destroy(*track);
    ShowLines(0);
}

void RaceTrack::DeaktyvuotiVisusNusileidimusIsskyrusCurrent(int currentTrasa) {
    if (!scene_) return;
    char own[16];
    const int n = std::snprintf(own, sizeof own, "%d", currentTrasa);
    // The pads are compared as whole text, so track 1 does not match a pad of track 10. The view
    // points into `own`, which must outlive the loop.
    const std::string_view ownText(own, n > 0 ? static_cast<std::size_t>(n) : 0);
    for (engine::GameObject* pad : Tagged(*scene_, kPadTag))
        if (PadTrackText(pad->Name()) != ownText) scene_->Destroy(*pad);
}

void RaceTrack::DeaktyvuotiVisusNusileidimus() {
    if (!scene_) return;
    for (engine::GameObject* pad : Tagged(*scene_, kPadTag))
        scene_->Destroy(*pad);
}

// Callers check scene_ first, since it is used here without a test. Zero means no line at all, and
// the explicit test keeps a line whose name yields 0 from matching it.
void RaceTrack::ShowLines(int onlyTrack) {
    for (engine::GameObject* line : Tagged(*scene_, kLineTag))
        Switch<engine::LineRenderer>(line,
                                     onlyTrack != 0 && LineTrackNumber(line->Name()) == onlyTrack);
}

}  // namespace velkor::racing
