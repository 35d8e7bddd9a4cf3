/*
 * Supplies the table from scene number to the function that fills that scene. All three entries
 * run BuildStage, which creates the objects looked up by name and a small view of land, gate and
 * drone; the two map scenes are alike, and the menu differs only in having no GameManager.
 */
#include "content/scenes.h"

#include <cmath>

#include "engine/render/render.h"

namespace velkor::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// Rolling meadow: gentle hills from a few sine waves, coloured by height.
engine::Mesh Meadow() {
    engine::HeightFieldDefinition land;
    land.columns = 65;
    land.rows = 65;
    land.cellSize = 8.0f;
    // 65 points make 64 cells of 8 units, 512 in all, so starting at -256 centres the land on the
    // origin.
    land.origin = {-256.0f, 0.0f, -256.0f};
    // Heights are appended row by row with x running fastest, 65 * 65 = 4225 values; the count
    // must match columns times rows.
    for (int z = 0; z < land.rows; ++z)
        for (int x = 0; x < land.columns; ++x)
            land.heights.push_back(6.0f * std::sin(x * 0.21f) * std::cos(z * 0.17f) +
                                   3.0f * std::sin((x + z) * 0.09f));
    // The two waves add up to at most 6 + 3 = 9 either way, so the lowest band starts at the
    // deepest possible point.
    land.colorBands = {{-9.0f, {0.20f, 0.45f, 0.18f, 1.0f}},
                       {0.0f, {0.33f, 0.60f, 0.24f, 1.0f}},
                       {8.0f, {0.55f, 0.68f, 0.35f, 1.0f}}};
    return engine::MakeHeightField(land);
}

// Until the maps and the menu are built, each scene holds the objects the game's code finds by
// name and a small stage to look at: land, a gate, a drone-sized box, a camera and fog.
void BuildStage(Scene& scene, bool gameplay) {
    scene.CreateObject("Internal");
    if (gameplay) scene.CreateObject("GameManager");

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
    // The background takes the fog's colour, so distant land fades into it without a visible edge.
    camera.AddComponent<engine::Camera>().clearColor = settings.fog.color;

    scene.CreateObject("Land").AddComponent<engine::MeshRenderer>().mesh = engine::Share(Meadow());

    GameObject& gate = scene.CreateObject("Gate");
    gate.GetTransform().SetPosition({0.0f, 12.0f, 20.0f});
    engine::TorusDefinition ring;
    ring.majorRadius = 6.0f;
    ring.minorRadius = 0.6f;
    ring.color = Color{1.0f, 0.55f, 0.1f, 1.0f};
    gate.AddComponent<engine::MeshRenderer>().mesh = engine::Share(engine::MakeTorus(ring));

    GameObject& drone = scene.CreateObject("Drone");
    drone.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    engine::BoxDefinition body;
    body.size = {1.2f, 0.3f, 1.2f};
    body.color = Color{0.15f, 0.15f, 0.18f, 1.0f};
    drone.AddComponent<engine::MeshRenderer>().mesh = engine::Share(engine::MakeBox(body));
}

}  // namespace

// The builders capture nothing, so they stay valid for as long as the caller keeps the table.
std::unordered_map<int, engine::SceneBuilder> GameScenes() {
    return {
        {kMenuScene, [](Scene& scene) { BuildStage(scene, false); }},
        {kMapBScene, [](Scene& scene) { BuildStage(scene, true); }},
        {kMapAScene, [](Scene& scene) { BuildStage(scene, true); }},
    };
}

}  // namespace velkor::content
