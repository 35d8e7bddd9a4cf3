/*
 * Attaches the racing components to objects already in the scene, found by tag, so it has to run
 * after the world is built.
 */
#include "content/scenes/race_wiring.h"

#include <vector>

#include "content/interface/race_hud.h"
#include "game/racing/check_tracks.h"
#include "game/racing/path_arrow_manager.h"
#include "game/racing/taikinys.h"

namespace velkor::content {

void WireRace(engine::Scene& scene) {
    std::vector<engine::GameObject*> gates;
    scene.FindAllWithTag("Taikinys", gates);
    for (engine::GameObject* gate : gates)
        gate->AddComponent<racing::Taikinys>();
    // A scene without an arrow simply goes without one, just as a scene without gates leaves the
    // loop above nothing to do.
    if (engine::GameObject* arrow = scene.FindWithTag("Arrow"))
        arrow->AddComponent<racing::PathArrowManager>();
    // The developers' view of every track's course; off in the game.
    scene.CreateObject("CheckTracks").AddComponent<racing::CheckTracks>();
    BuildRaceProgress(scene);
}

}  // namespace velkor::content
