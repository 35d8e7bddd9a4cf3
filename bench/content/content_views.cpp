// Pictures of the maps for review: for each map the chase view behind gate 1 of tracks 1 and 10,
// a view from above, and the ten drones lined up in three skins. Writes PNGs into the folder
// given on the command line (default: the current folder).
//
// Run: SDL_VIDEODRIVER=offscreen content_views /tmp/views

#include <cstdio>
#include <string>

#include "content/drones/drones.h"
#include "content/maps/map_definition.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/scenes.h"
#include "engine/physics/physics.h"
#include "game/core/shared_types.h"
#include "map_stage.h"

namespace {

bool Shoot(content_bench::MapStage& stage, const std::string& file) {
    for (int i = 0; i < 3; ++i)
        stage.Frame();
    const std::string error = stage.Screenshot(file);
    if (!error.empty())
        std::fprintf(stderr, "content_views: %s: %s\n", file.c_str(), error.c_str());
    return error.empty();
}

void ShowArrow(content_bench::MapStage& stage, bool show) {
    stage.scene->FindWithTag("Arrow")->GetComponent<engine::MeshRenderer>()->SetEnabled(show);
}

// The ten drones in two rows of five on the apron, in skin `skin` and propeller colour `color`.
// `first` is where drone 1 stood in the scene as built.
void LineUp(content_bench::MapStage& stage, const engine::Vec3& first, int skin, int color) {
    engine::Scene& scene = *stage.scene;
    const engine::Vec3 centre = first + engine::Vec3{36.0f, 1.5f, 0.0f};
    for (int n = 1; n <= 10; ++n) {
        engine::GameObject* drone = scene.Find("drone" + std::to_string(n));
        auto* body = drone->GetComponent<engine::RigidBody>();
        body->isKinematic = true;
        const int column = (n - 1) % 5, row = (n - 1) / 5;
        body->SetPosition(centre + engine::Vec3{(column - 2) * 2.6f, 0.0f, row * -2.8f});
        body->SetRotation(engine::AngleAxis(180.0f + (column - 2) * 12.0f, engine::kUp));
        velkor::content::DressDrone(*drone, n, skin, color, stage.materials);
    }
    ShowArrow(stage, false);
    stage.LookFrom(centre + engine::Vec3{0.0f, 4.0f, -10.5f},
                   centre + engine::Vec3{0.0f, -0.3f, -1.4f});
}

// Shows only `track` (as a race does: the other tracks' gates are gone), or every track for 0.
void ShowTrack(content_bench::MapStage& stage, int track) {
    stage.scene->ForEachObject([track](engine::GameObject& object) {
        if (object.Tag() == "Trasa")
            object.SetActive(track == 0 || object.Name() == "Trasa" + std::to_string(track));
    });
}

// The player's start of `track` as a race shows it: drone 1 hovering 17 units before gate 1,
// the camera behind and above it.
void ChaseView(content_bench::MapStage& stage, int track) {
    engine::Scene& scene = *stage.scene;
    const engine::Transform& gate = scene.Find(velkor::GateObjectName(track, 1))->GetTransform();
    engine::Vec3 along = gate.Right();
    const engine::Vec3 start = gate.Position() - along * 17.0f;
    along.y = 0.0f;
    along = engine::Normalized(along);
    auto* body = scene.Find("drone1")->GetComponent<engine::RigidBody>();
    body->isKinematic = true;
    body->SetPosition(start);
    body->SetRotation(engine::LookRotation(along));
    stage.LookFrom(start - along * 14.0f + engine::kUp * 4.0f, start + along * 40.0f);
}

// The whole map from high above: no fog, and the view reaches the far side.
void Overview(content_bench::MapStage& stage, bool on) {
    engine::GameObject* camera = stage.scene->FindWithTag("MainCamera");
    camera->GetComponent<engine::Camera>()->farClip = on ? 9000.0f : 900.0f;
    auto* sky = stage.scene->Find("RenderSettings")->GetComponent<engine::RenderSettings>();
    sky->settings.fog.enabled = !on;
    ShowArrow(stage, !on);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = true;
    for (int index : {velkor::content::kMapAScene, velkor::content::kMapBScene}) {
        const std::string map = index == velkor::content::kMapAScene ? "mapA" : "mapB";
        content_bench::MapStage stage;
        // The world alone: a session would keep one drone and one track and destroy the rest.
        auto builders = velkor::content::GameScenes();
        builders[velkor::content::kMapAScene] = [](engine::Scene& s) {
            velkor::content::BuildGameplayScene(s, velkor::content::MapA());
        };
        builders[velkor::content::kMapBScene] = [](engine::Scene& s) {
            velkor::content::BuildGameplayScene(s, velkor::content::MapB());
        };
        stage.scene->SetBuilders(std::move(builders));
        std::string error;
        if (!stage.OpenWindow(error)) {
            std::fprintf(stderr, "content_views: %s\n", error.c_str());
            return 1;
        }
        stage.Load(index);
        stage.Frame();
        const engine::Vec3 apron = stage.scene->Find("drone1")->GetTransform().Position();
        for (int track : {1, 10}) {
            ShowTrack(stage, track);
            ChaseView(stage, track);
            ok &= Shoot(stage, folder + "/" + map + "_track" + std::to_string(track) + ".png");
        }
        ShowTrack(stage, 0);
        Overview(stage, true);
        stage.LookFrom({0.0f, 4200.0f, -3600.0f}, {0.0f, 0.0f, -200.0f});
        ok &= Shoot(stage, folder + "/" + map + "_above.png");
        Overview(stage, false);
        const int skins[3][2] = {{0, 1}, {4, 6}, {5, 5}};
        for (const auto& look : skins) {
            LineUp(stage, apron, look[0], look[1]);
            ok &= Shoot(stage,
                        folder + "/" + map + "_drones_skin" + std::to_string(look[0]) + ".png");
        }
    }
    return ok ? 0 : 1;
}
