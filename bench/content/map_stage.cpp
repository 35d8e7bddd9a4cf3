/*
 * Keeps a scene, its physics world and its frame loop together, with an offscreen window if one is
 * opened. Reset() builds the three afresh, Load() fills the scene and Frame() steps it. The camera
 * helpers look up the MainCamera object, so they need a loaded map.
 */
#include "map_stage.h"

#include "content/art/drone_materials.h"
#include "content/art/game_clips.h"
#include "content/scenes/free_camera.h"
#include "content/scenes/scenes.h"

namespace content_bench {

MapStage::MapStage() {
    velkor::content::RegisterGameClips(clips);
    velkor::content::RegisterDroneMaterials(materials);
    services.SetClips(&clips);
    services.SetMaterials(&materials);
    Reset();
}

void MapStage::Reset() {
    // The loop and the world were built on the scene, so they go before it. On the constructor's
    // call all three are still null and these lines do nothing.
    frameLoop.reset();
    world.reset();
    scene.reset();
    scene = std::make_unique<engine::Scene>(services);
    world = std::make_unique<engine::PhysicsWorld>(*scene);
    scene->SetBuilders(velkor::content::GameScenes());
    // The renderer is null until OpenWindow() succeeds; passing it here keeps an open window
    // drawing after a later Reset().
    frameLoop =
        std::make_unique<engine::FrameLoop>(*scene, engine::FrameSystems{.physics = world.get(),
                                                                         .renderer = renderer.get(),
                                                                         .screenWidth = kWidth,
                                                                         .screenHeight = kHeight});
}

MapStage::~MapStage() {
    // Left to the members' own destruction order, the window would close before the world and
    // scene went.
    frameLoop.reset();
    world.reset();
    scene.reset();
    renderer.reset();  // before the window's context
}

bool MapStage::OpenWindow(std::string& error) {
    engine::WindowDefinition definition;
    definition.width = kWidth;
    definition.height = kHeight;
    definition.vsync = false;
    definition.title = "content";
    definition.videoDriver = "offscreen";
    engine::OpenedWindow opened = engine::Window::Open(definition);
    if (!opened.window) {
        error = opened.error;
        return false;
    }
    window = std::move(opened.window);
    renderer = engine::GlRenderer::Create(error);
    // The loop already exists, built by the constructor without a renderer, so the new one is
    // handed over here.
    frameLoop->systems.renderer = renderer.get();
    return renderer != nullptr;
}

bool MapStage::Load(int sceneIndex) {
    return scene->LoadNow(sceneIndex);
}

void MapStage::Frame() {
    // The step is fixed, so 60 calls advance the game by one second however long they take.
    frameLoop->Run(1.0f / 60.0f);
}

void MapStage::Present() {
    if (!window) return;
    // The offscreen driver's swap does not wait for llvmpipe: wait for the frame to be drawn.
    renderer->WaitForGpu();
    window->SwapBuffers();
}

void MapStage::LookFrom(const engine::Vec3& position, const engine::Vec3& target) {
    auto* camera = scene->FindWithTag("MainCamera")->GetComponent<velkor::content::FreeCamera>();
    camera->LookFrom(position, target);
}

void MapStage::ViewTrackStart(int track) {
    // About where the chase camera rides: 30 m behind a drone that starts 17 m before the gate.
    scene->FindWithTag("MainCamera")
        ->GetComponent<velkor::content::FreeCamera>()
        ->ViewTrackStart(track, 50.0f, 7.0f);
}

void MapStage::ViewFromAbove() {
    scene->FindWithTag("MainCamera")->GetComponent<velkor::content::FreeCamera>()->ViewFromAbove();
}

std::string MapStage::Screenshot(const std::string& file) const {
    return window ? window->Screenshot(file) : "no window";
}

}  // namespace content_bench
