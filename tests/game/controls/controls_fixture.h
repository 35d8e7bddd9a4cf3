#pragma once
// The smallest gameplay stage the controls need: a canvas "Canvas" with the two stick frames,
// knob holders, further stick images, the four knob and pad images, the mode and axis labels; a
// "GameManager" with Controls; "Internal" with a stand-in for the panels over the flight; and the
// flown drone "drone1" (tagged "Player", a body and its PlayerManager). The frames are the game's,
// with the input fed through engine::Input, on a phone's touch screen unless a test takes it away.

#include <gtest/gtest.h>

#include <memory>

#include "content/art/game_sprites.h"
#include "engine/frame/frame.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/controls/controls.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"

namespace controls_test {

using engine::Vec2;
using engine::Vec3;
namespace keys = velkor::keys;

inline engine::UiResources& SharedResources() {
    static std::unique_ptr<engine::UiResources> resources = [] {
        auto made = std::make_unique<engine::UiResources>();
        velkor::content::RegisterGameSprites(made->Sprites());
        return made;
    }();
    return *resources;
}

// The panels the back key closes first: `open` of them are open, and each close is counted.
class PanelsProbe : public engine::Component, public velkor::controls::OpenPanels {
public:
    bool CloseTopPanel() override {
        if (open == 0) return false;
        --open;
        ++closed;
        return true;
    }
    int open = 0;
    int closed = 0;
};

class Stage {
public:
    Stage() {
        services.SetInput(&input);
        input.SetTouchScreenPresent(true);
        store->SetInt(keys::kCurrentDrone, 1);
        store->SetInt(keys::kGameMode, 1);  // free flight: no countdown holds the drone
        store->SetInt(keys::kMode, 1);
        store->SetInt(keys::kControllerBottom, 0);
        store->SetInt(keys::kInputType, 0);
        store->SetInt(keys::kControler, 1);
        for (const auto& key : {keys::DroneAcceleration(1), keys::DroneSpeed(1),
                                keys::DroneAltitude(1), keys::DroneBattery(1)})
            store->SetInt(key, 1);
    }

    // The stick content (frames 300 x 300 canvas units at mid-height, hugging the screen's
    // sides), the controls and the drone. Set up by the next frame.
    velkor::controls::Controls& Build() {
        engine::GameObject& canvas = engine::CreateCanvas(scene, "Canvas").Object();
        auto frame = [](float anchorX, float x) {
            return engine::RectDef{Vec2{anchorX, 0.5f}, Vec2{anchorX, 0.5f}, Vec2{0.5f},
                                   Vec2{x, 0.0f}, Vec2{300.0f}};
        };
        const auto middle = engine::RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{100.0f});
        const auto whole = engine::RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{300.0f});
        engine::CreateImage(scene, canvas, "ControlBorderLeft", frame(0, 150), "stick_frame");
        engine::CreateImage(scene, canvas, "ControlBorderRight", frame(1, -150), "stick_frame");
        auto& holderL = engine::CreateRect(scene, canvas, "ControlLeft", frame(0, 150)).Object();
        auto& holderR = engine::CreateRect(scene, canvas, "ControlRight", frame(1, -150)).Object();
        auto& padL = engine::CreateRect(scene, canvas, "ControlerLeft2", frame(0, 150)).Object();
        auto& padR = engine::CreateRect(scene, canvas, "ControlerRight2", frame(1, -150)).Object();
        knobL = &engine::CreateImage(scene, holderL, "ImageCtrL", middle, "stick_knob");
        knobR = &engine::CreateImage(scene, holderR, "ImageCtrR", middle, "stick_knob");
        arcadeL = &engine::CreateImage(scene, padL, "ImageCtrLArcade", whole, "stick_pad");
        arcadeR = &engine::CreateImage(scene, padR, "ImageCtrRArcade", whole, "stick_pad");
        for (const char* label :
             {"ModeText", "JoystickLeftVerticalText", "JoystickLeftHorizontalText",
              "JoystickRightVerticalText", "JoystickRightHorizontalText"})
            engine::CreateText(scene, canvas, label, engine::RectDef{}, "");

        auto& c = scene.CreateObject("GameManager").AddComponent<velkor::controls::Controls>();
        c.ImageCtrL = knobL;
        c.ImageCtrR = knobR;
        c.ImageCtrLArcade = arcadeL;
        c.ImageCtrRArcade = arcadeR;
        c.controlSimLeftSprite = "stick_knob";
        c.controlSimRightSprite = "circle";
        c.controlArcadeLeftSprite = "stick_pad";
        c.controlArcadeRightSprite = "ring";
        c.SetInterface(&ui);

        panels = &scene.CreateObject("Internal").AddComponent<PanelsProbe>();

        engine::GameObject& drone = scene.CreateObject("drone1");
        drone.SetTag("Player");
        body = &drone.AddComponent<engine::RigidBody>();
        body->useGravity = false;
        player = &drone.AddComponent<velkor::flight::PlayerManager>();
        controls = &c;
        return c;
    }

    void Frame() {
        frameLoop.systems.screenWidth = width;
        frameLoop.systems.screenHeight = height;
        frameLoop.Run(kFrame);
    }

    // --- Reading the stage ----------------------------------------------------------------------
    float Scale() const { return static_cast<float>(height) / 720.0f; }
    static Vec3 PositionOf(const engine::Component& c) {
        return c.Object().GetComponent<engine::RectTransform>()->Position();
    }
    engine::RectTransform& Rect(const char* name) {
        return *scene.Find(name)->GetComponent<engine::RectTransform>();
    }
    const engine::Text& Label(const char* name) {
        return *scene.Find(name)->GetComponent<engine::Text>();
    }
    // A point of the controls' square at raw strength r in the triangle's direction.
    Vec2 At(velkor::controls::StickTriangle t, float r) const {
        using T = velkor::controls::StickTriangle;
        const auto& g = controls->sticks.geometry;
        const Vec2 centre = velkor::controls::IsLeftStick(t) ? g.centreLeft : g.centreRight;
        const float dx = r * g.controllerWidth / 2, dy = r * g.controllerHeight / 2;
        switch (t) {
            case T::TakeOff:
            case T::Up:
                return centre + Vec2{0, dy};
            case T::Land:
            case T::Down:
                return centre - Vec2{0, dy};
            case T::LeftRot:
            case T::Left:
                return centre - Vec2{dx, 0};
            default:
                return centre + Vec2{dx, 0};
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    int width = 1280, height = 720;

    engine::Time time;
    engine::Random random{11};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};
    engine::Input input;
    engine::UiSystem ui{scene, SharedResources()};
    engine::FrameLoop frameLoop{scene, {.physics = &world, .input = &input, .ui = &ui}};

    velkor::controls::Controls* controls = nullptr;
    PanelsProbe* panels = nullptr;
    velkor::flight::PlayerManager* player = nullptr;
    engine::RigidBody* body = nullptr;
    engine::Image *knobL = nullptr, *knobR = nullptr, *arcadeL = nullptr, *arcadeR = nullptr;
};

class ControlsTest : public ::testing::Test, public Stage {};

}  // namespace controls_test
