/*
 * Gives each test a fresh world, since gtest constructs a new fixture object for every test. The
 * helpers create an object, place it and return the added component by reference, so a test can go
 * on to adjust it.
 */
#pragma once
// A scene with its own services and the game's frame loop, and helpers that place cameras and
// meshes in it.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/frame/frame.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_generators.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_settings.h"
#include "engine/scene/scene.h"

namespace render_test {

class RenderSceneTest : public ::testing::Test {
protected:
    engine::Camera& AddCamera(std::string_view name, const engine::Vec3& position,
                              const engine::Vec3& eulerDegrees = {0, 0, 0}) {
        engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(eulerDegrees);
        return object.AddComponent<engine::Camera>();
    }

    engine::MeshRenderer& AddMesh(std::string_view name, const engine::Vec3& position,
                                  engine::SharedMesh mesh, engine::SharedMaterial material = {},
                                  engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    }

    // Members are built in the order declared: the services need the clock, random source and
    // store, the scene needs the services, and the frame loop needs the scene. Reordering them
    // would use a member before it exists.
    engine::Time time;
    engine::Random random{3};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::FrameLoop frameLoop{scene};
    // One shared box, so items drawn from it carry the same mesh address.
    engine::SharedMesh cube = engine::Share(engine::MakeBox());
};

}  // namespace render_test
