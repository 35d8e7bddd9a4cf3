/*
 * Pairs each scene index with a function that fills a scene; nothing is built until such a
 * function is called. The menu's builder makes a small stage in code, while the two map builders
 * run the same steps in the same order and differ only in the map definition.
 */
#include "content/scenes/scenes.h"

#include <cmath>

#include "content/interface/gameplay_panels.h"
#include "content/maps/map_definition.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/menu_placeholder.h"
#include "content/scenes/race_wiring.h"
#include "content/scenes/session_wiring.h"
#include "engine/render/render.h"

namespace velkor::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// Until the menu is built, its scene holds the object the game's code finds by name, with the
// stand-in that starts a session, and a small stage to look at: land, a camera and fog.
void BuildMenuStage(Scene& scene, GameMode standInMode) {
    scene.CreateObject("Internal").AddComponent<MenuStandIn>().mode = standInMode;

    GameObject& sky = scene.CreateObject("RenderSettings");
    auto& settings = sky.AddComponent<engine::RenderSettings>().settings;
    settings.fog.enabled = true;
    settings.fog.color = {0.70f, 0.78f, 0.86f, 1.0f};
    settings.fog.start = 60.0f;
    settings.fog.end = 400.0f;

    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 14.0f, -30.0f});
    camera.GetTransform().LookAt({0.0f, 8.0f, 20.0f});
    // Clearing to the fog's colour lets distant land fade into the background without a visible
    // edge.
    camera.AddComponent<engine::Camera>().clearColor = settings.fog.color;

    engine::HeightFieldDefinition land;
    // 65 points a side make 64 cells of 8 units, so the land is 512 units wide, and an origin of
    // -256 centres it on the world's origin.
    land.columns = 65;
    land.rows = 65;
    land.cellSize = 8.0f;
    land.origin = {-256.0f, 0.0f, -256.0f};
    // Heights are appended row by row with x running fastest, 4225 in all. The two waves reach at
    // most 6 + 3, so each height stays within -9 and 9, and the lowest colour band starts at that
    // floor.
    for (int z = 0; z < land.rows; ++z)
        for (int x = 0; x < land.columns; ++x)
            land.heights.push_back(6.0f * std::sin(x * 0.21f) * std::cos(z * 0.17f) +
                                   3.0f * std::sin((x + z) * 0.09f));
    land.colorBands = {{-9.0f, {0.20f, 0.45f, 0.18f, 1.0f}},
                       {0.0f, {0.33f, 0.60f, 0.24f, 1.0f}},
                       {8.0f, {0.55f, 0.68f, 0.35f, 1.0f}}};
    scene.CreateObject("Land").AddComponent<engine::MeshRenderer>().mesh =
        engine::Share(engine::MakeHeightField(land));
}

}  // namespace

std::unordered_map<int, engine::SceneBuilder> GameScenes(GameMode standInMode) {
    return {
        {kMenuScene, [standInMode](Scene& scene) { BuildMenuStage(scene, standInMode); }},
        {kMapBScene,
         [](Scene& scene) {
             // The world comes first because the wiring looks its objects up by name and tag:
             // without "GameManager", WireFlightSession returns having added nothing.
             BuildGameplayScene(scene, MapB());
             WireFlightSession(scene);
             WireRace(scene);
             BuildGameplayPanels(scene);
         }},
        {kMapAScene,
         [](Scene& scene) {
             BuildGameplayScene(scene, MapA());
             WireFlightSession(scene);
             WireRace(scene);
             BuildGameplayPanels(scene);
         }},
    };
}

}  // namespace velkor::content
