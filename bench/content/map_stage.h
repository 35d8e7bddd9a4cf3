#pragma once
// A gameplay map in an offscreen window, for the benchmark and the picture tool: the services a
// running game gives its scene (clock, chance, store, physics, clips, materials), the GL renderer
// and helpers to run frames and to look from a chosen place.

#include <memory>
#include <string>

#include "engine/audio/clip_library.h"
#include "engine/frame/frame.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

namespace content_bench {

class MapStage {
public:
    MapStage();
    ~MapStage();
    // Opens the 1280 x 720 offscreen window and its renderer; false (and why) when it cannot.
    bool OpenWindow(std::string& error);
    bool Load(int sceneIndex);
    void Reset();  // an empty scene and physics world, as at start
    // One frame of the game's loop, 1/60 s long, drawn when a window is open (Present() then
    // shows it, as the game's loop does).
    void Frame();
    void Present();
    void LookFrom(const engine::Vec3& position, const engine::Vec3& target);
    void ViewTrackStart(int track);
    void ViewFromAbove();
    std::string Screenshot(const std::string& file) const;

    engine::Time time;
    engine::Random random{1};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::ClipLibrary clips;
    engine::MaterialLibrary materials;
    engine::Services services{time, random, *store};
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::PhysicsWorld> world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::unique_ptr<engine::FrameLoop> frameLoop;

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
};

}  // namespace content_bench
