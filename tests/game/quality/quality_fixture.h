#pragma once
// A small gameplay scene for the graphics quality: trees of each tier and the replacement
// template, detailed and plain water, corn of each tier, the extra plants, the scene's fog and
// the two flight cameras' volumes; a stand-in session that records the camera codes it is given;
// a renderer and a sound system whose preset and volume the quality switches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null_sound.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/storage/settings_store.h"
#include "game/quality/graphics_quality.h"
#include "game/quality/quality_session.h"

namespace quality_test {

using velkor::quality::GraphicsQuality;

// The session as the quality sees it: it keeps the camera codes and the draw distance.
class SessionProbe : public engine::Component, public velkor::quality::QualitySession {
public:
    void SetActiveCamera(int cam) override {
        codes.push_back(cam);
        if (cam == 0 || cam == 5 || cam == 6) active = cam;
        distanceAtLastCamera = maxDistance;
    }
    int GetCameraActive() const override { return active; }
    GraphicsQuality& Quality() override { return quality; }

    GraphicsQuality quality;
    float maxDistance = 400.0f;
    float distanceAtLastCamera = 0.0f;
    std::vector<int> codes;
    int active = 0;
};

// A behaviour standing for the water's renderer.
class WaterLook : public engine::Component {};

struct QualityScene {
    engine::Time time;
    engine::Random random{5};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::NullRenderer renderer;
    engine::NullSound sound;
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    SessionProbe* session = nullptr;
    engine::PostProcessVolume* mainVolume = nullptr;
    engine::PostProcessVolume* cam2Volume = nullptr;
    engine::RenderSettings* settings = nullptr;

    QualityScene() {
        services.SetGraphics(&renderer);
        services.SetSound(&sound);
        // Menu scene 0: where the calibration hands over.
        scene.SetBuilders({{0, [](engine::Scene& s) { s.CreateObject("Menu"); }}});
        settings = &scene.CreateObject("Sky").AddComponent<engine::RenderSettings>();
        mainVolume = &scene.CreateObject("MainCamera").AddComponent<engine::PostProcessVolume>();
        cam2Volume = &scene.CreateObject("Cam2").AddComponent<engine::PostProcessVolume>();
        Add("baum ld2 mobile", "egle", {100.0f, -55.0f, 100.0f});
        for (int tier : {3, 2, 1, 3, 2, 1}) {
            ++trees;
            Add("Spruce" + std::to_string(trees) + "_Detal" + std::to_string(tier), "egle",
                {10.0f * static_cast<float>(trees), 5.0f, 0.0f});
        }
        for (int tier : {1, 2, 3})
            Add("Corn" + std::to_string(tier) + "_Detal" + std::to_string(tier), "corn", {});
        engine::GameObject& water = Add("Water", "Water", {});
        water.AddComponent<WaterLook>();
        water.AddComponent<engine::BoxCollider>(engine::Vec3{10.0f, 1.0f, 10.0f}).isTrigger = true;
        Add("WaterSimple", "waterSimple", {});
        engine::GameObject& extras = scene.CreateObject("PapildomiAugalai");
        extras.AddComponent<engine::MeshRenderer>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& plant = scene.CreateObject("Plant" + std::to_string(i), &extras);
            plant.AddComponent<engine::MeshRenderer>();
            plant.AddComponent<engine::MeshCollider>();
        }
        engine::GameObject& player = scene.CreateObject("drone1");
        player.SetTag("Player");
        session = &player.AddComponent<SessionProbe>();
        session->quality.Bind(scene, *session, mainVolume, cam2Volume, session->maxDistance);
    }

    engine::GameObject& Add(const std::string& name, const std::string& tag, engine::Vec3 at) {
        engine::GameObject& object = scene.CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::MeshRenderer>();
        return object;
    }

    GraphicsQuality& Quality() { return session->quality; }

    // Names of the objects with `tag` whose mesh is drawn.
    std::vector<std::string> Shown(std::string_view tag) const {
        std::vector<std::string> names;
        for (engine::GameObject* object : scene.FindAllWithTag(tag))
            if (object->GetComponent<engine::MeshRenderer>()->Enabled())
                names.push_back(object->Name());
        return names;
    }

    int trees = 0;
};

}  // namespace quality_test
