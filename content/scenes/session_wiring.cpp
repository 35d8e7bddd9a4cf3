#include "content/scenes/session_wiring.h"

#include "content/interface/hud.h"
#include "engine/app/system_language.h"
#include "engine/render/render.h"
#include "engine/ui/image.h"
#include "game/controls/controls.h"
#include "game/core/drone_catalogue.h"
#include "game/core/shared_types.h"
#include "game/flight/battery_manager.h"
#include "game/flight/camera_follow.h"
#include "game/flight/drone_manager.h"
#include "game/flight/play_particles_on_fail.h"
#include "game/flight/rotate_rotor.h"
#include "game/gameplay_ui/reward_text_animator.h"
#include "game/menu/store_preparation.h"

namespace velkor::content {
namespace {

// Behind and above the drone: at rest the drone takes a sixth of the view's width or less, with
// the course ahead above it; at speed the spring's lag takes the camera further back.
constexpr engine::Vec3 kChaseOffset{0.0f, 1.8f, -5.5f};
// Units a second: above the fastest drone (about 235 at speed level 10, where full forward meets
// only the drag of 1.4), so the camera is never left behind.
constexpr float kChaseMaxSpeed = 300.0f;

template <class T>
T* ComponentOf(engine::Scene& scene, std::string_view name) {
    engine::GameObject* object = scene.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

engine::Image* ImageUnder(engine::Scene& scene, std::string_view name) {
    return ComponentOf<engine::Image>(scene, name);
}

void SpinRotors(engine::Scene& scene) {
    for (int n = kFirstDrone; n <= kLastDrone; ++n) {
        engine::GameObject* drone = scene.Find(DroneObjectName(n));
        if (!drone) continue;
        for (int k = 1; k <= kRotorCount; ++k)
            if (engine::GameObject* rotor = drone->FindChild(RotorObjectName(n, k)))
                // Rotors 1 … 4 are front left, front right, rear left, rear right: the front
                // right and rear left pair turns the other way.
                rotor->AddComponent<flight::RotateRotor>().ccw = k == 2 || k == 3;
    }
}

void AddControls(engine::Scene& scene, engine::GameObject& manager) {
    auto& controls = manager.AddComponent<controls::Controls>();
    controls.ImageCtrL = ImageUnder(scene, "KnobLeft");
    controls.ImageCtrR = ImageUnder(scene, "KnobRight");
    controls.ImageCtrLArcade = ImageUnder(scene, "PadLeft");
    controls.ImageCtrRArcade = ImageUnder(scene, "PadRight");
    controls.controlSimLeftSprite = controls.controlSimRightSprite = "stick_knob";
    controls.controlArcadeLeftSprite = controls.controlArcadeRightSprite = "stick_pad";
}

}  // namespace

void WireFlightSession(engine::Scene& scene) {
    engine::GameObject* manager = scene.Find("GameManager");
    if (!manager) return;
    if (engine::GameObject* internal = scene.Find("Internal"))
        internal->AddComponent<menu::StorePreparation>().systemLanguageName =
            engine::SystemLanguageName();

    engine::GameObject* chase = scene.FindWithTag("MainCamera");
    engine::GameObject* onBoard = scene.FindWithTag("Cam2");
    engine::GameObject* end = scene.Find("EndCamera");
    if (chase) {
        auto& follow = chase->AddComponent<flight::CameraFollow>();
        follow.offset = kChaseOffset;
        follow.maxSpeed = kChaseMaxSpeed;
    }
    if (end) {
        // It keeps its place beside the drone and circles it, turning with its turn: start it
        // looking down at the drone from where it will stand.
        end->GetTransform().SetRotation(engine::LookRotation(-flight::CameraStop::kStartOffset));
        end->AddComponent<flight::CameraStop>();
    }

    auto& drones = manager->AddComponent<flight::DroneManager>();
    drones.cam0 = chase ? chase->GetComponent<engine::Camera>() : nullptr;
    drones.camFPV = onBoard ? onBoard->GetComponent<engine::Camera>() : nullptr;
    drones.cam2 = end ? end->GetComponent<engine::Camera>() : nullptr;

    auto& battery = manager->AddComponent<flight::BatteryManager>();
    battery.batteryI = BatteryIndicatorSprite(1);
    battery.batteryII = BatteryIndicatorSprite(2);
    battery.batteryIII = BatteryIndicatorSprite(3);
    battery.batteryIV = BatteryIndicatorSprite(4);
    battery.batteryV = BatteryIndicatorSprite(5);

    manager->AddComponent<flight::PlayParticlesOnFail>();
    AddControls(scene, *manager);

    if (engine::GameObject* reward = scene.FindWithTag("RewardText"))
        reward->AddComponent<gameplay_ui::RewardTextAnimator>();
    SpinRotors(scene);
}

}  // namespace velkor::content
