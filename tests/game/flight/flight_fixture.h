#pragma once
// The smallest gameplay stage for the flight subsystem: a scene with a physics world, its own
// clock, seeded random source, in-memory store and the game's materials and clips, run by the
// game's frame loop at a fixed frame time.

#include <gtest/gtest.h>

#include <memory>

#include "content/art/drone_materials.h"
#include "engine/audio/clip_library.h"
#include "engine/frame/frame.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace flight_test {

class Stage {
public:
    Stage() {
        velkor::content::RegisterDroneMaterials(materials);
        services.SetMaterials(&materials);
        services.SetClips(&clips);
    }

    // One frame of `seconds`.
    void Frame(float seconds = kFrame) { frameLoop.Run(seconds); }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Frames of `seconds` until `total` seconds have passed.
    void RunFor(float total, float seconds = kFrame) {
        Frames(static_cast<int>(total / seconds + 0.5f), seconds);
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::MaterialLibrary materials;
    engine::ClipLibrary clips;
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};  // after the scene: attaches to it and lets go first
    engine::FrameLoop frameLoop{scene, {.physics = &world}};
};

class StageTest : public ::testing::Test, public Stage {};

}  // namespace flight_test
