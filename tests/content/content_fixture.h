#pragma once
// A gameplay scene of the real content loaded headless, with its physics world, the way the
// game loads it, run by the game's frame; and the shape of the world read back from the scene
// objects (not from the generators), so the checks see what the game will see.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/maps/map_definition.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/scenes.h"
#include "engine/frame/frame.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

namespace content_test {

using engine::Vec3;

// The game's scenes with the flight session wired in, or only the world they are built from
// (the drones all standing, the free camera flying).
enum class Wiring { Session, WorldOnly };

// A save whose first-run graphics calibration has run (with what a headless run measures and
// stores: Beautiful, high detail, bloom and depth of field), or a fresh one that calibrates first.
enum class FirstRun { Calibrated, Fresh };

inline void StoreHeadlessCalibration(engine::SettingsStore& store) {
    store.SetInt(velkor::keys::kQualityTested, 1);
    store.SetInt(velkor::keys::kQsLevel, 4);
    store.SetInt(velkor::keys::kQsLevelMax, 4);
    store.SetInt(velkor::keys::kDetail, 3);
    store.SetInt(velkor::keys::kBloom, 1);
    store.SetInt(velkor::keys::kDof, 1);
}

struct LoadedMap {
    explicit LoadedMap(int index, Wiring wiring = Wiring::Session,
                       FirstRun firstRun = FirstRun::Calibrated) {
        auto builders = velkor::content::GameScenes();
        if (wiring == Wiring::WorldOnly) {
            builders[velkor::content::kMapBScene] = [](engine::Scene& s) {
                velkor::content::BuildGameplayScene(s, velkor::content::MapB());
            };
            builders[velkor::content::kMapAScene] = [](engine::Scene& s) {
                velkor::content::BuildGameplayScene(s, velkor::content::MapA());
            };
        }
        // The store as the menu leaves it before any gameplay scene.
        velkor::InitialiseStore(*store, "English", velkor::InputDevices{});
        if (firstRun == FirstRun::Calibrated) StoreHeadlessCalibration(*store);
        scene.SetBuilders(std::move(builders));
        loaded = scene.LoadNow(index);
    }
    // One frame long enough for `steps` physics steps.
    void Frame(int steps = 1) { frameLoop.Run(static_cast<float>(steps) / 60.0f); }
    // The player's input, for the components (as the game's services hand it out) and the frame.
    void UseInput(engine::Input& input) {
        services.SetInput(&input);
        frameLoop.systems.input = &input;
    }
    // An interface over the scene, fed and laid out by the frame (nullptr: none again).
    void UseInterface(engine::UiSystem* ui) {
        services.SetUi(ui);
        frameLoop.systems.ui = ui;
    }

    engine::Time time;
    engine::Random random{1};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};
    engine::FrameLoop frameLoop{scene, {.physics = &world}};
    bool loaded = false;
};

// The two gameplay scenes, by index, for parameterised suites.
inline const char* MapName(int index) {
    return index == velkor::content::kMapAScene ? "MapA" : "MapB";
}
inline std::string MapCaseName(const ::testing::TestParamInfo<int>& info) {
    return MapName(info.param);
}

// A trigger volume in the world: an oriented box.
struct Volume {
    std::string owner;
    std::string tag;
    Vec3 centre{0.0f};
    engine::Quat rotation{1, 0, 0, 0};
    Vec3 half{0.0f};
};

// Every trigger volume of the scene's active objects (boxes as they are; spheres and capsules
// by the box around them).
std::vector<Volume> TriggerVolumes(const engine::Scene& scene);

// Where segment a-b first comes within `margin` of the box, as a fraction of the way; < 0 when
// it never does.
float FirstContact(const Volume& box, const Vec3& a, const Vec3& b, float margin);

// The ground height under (x, z), read from the scene's height-field collider.
class Ground {
public:
    explicit Ground(const engine::Scene& scene);
    bool Valid() const { return width_ >= 2; }
    float Height(float x, float z) const;

private:
    Vec3 origin_{0.0f};
    int width_ = 0, depth_ = 0;
    float cell_ = 1.0f;
    std::vector<float> heights_;
};

}  // namespace content_test
