#include "content/scenes.h"

namespace velkor::content {
namespace {

// Until the maps and the menu are built, each scene holds the objects the game's code finds by
// name, so that loading and running a scene exercises the whole frame.
void BuildStage(engine::Scene& scene, bool gameplay) {
    scene.CreateObject("Internal");
    if (gameplay) {
        scene.CreateObject("GameManager");
        engine::GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
    }
}

}  // namespace

std::unordered_map<int, engine::SceneBuilder> GameScenes() {
    return {
        {kMenuScene, [](engine::Scene& scene) { BuildStage(scene, false); }},
        {kMapBScene, [](engine::Scene& scene) { BuildStage(scene, true); }},
        {kMapAScene, [](engine::Scene& scene) { BuildStage(scene, true); }},
    };
}

}  // namespace velkor::content
