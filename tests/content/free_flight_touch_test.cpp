// A minute of free flight over map B, flown with two fingers on the touch sticks as a player
// would: lift off the apron, climb, fly a square with a right turn at each corner, hover, come
// down and land. Along the way the drone goes where the sticks send it, never crashes, and the
// battery indicator steps down when its first segment is spent (40 s at battery level 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/interface/hud.h"
#include "content_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/controls/controls.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/battery_manager.h"
#include "game/flight/player_manager.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using T = velkor::controls::StickTriangle;

constexpr float kFrame = 1.0f / 60.0f;

class FreeFlightByTouch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.loaded);
        map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::FreeFlight));
        map.store->SetInt(keys::kCurrentDrone, 1);  // battery level 1 on a first run
        map.store->SetInt(keys::kInputType, static_cast<int>(velkor::InputType::TouchSticks));
        map.store->SetInt(keys::kMode, 1);  // left stick climbs and yaws, right one moves
        map.UseInput(input);
        map.Frame();  // the set-ups: the battery starts counting here
        clock = kFrame;
        drone = map.scene.FindWithTag("Player");
        ASSERT_NE(drone, nullptr);
        session = drone->GetComponent<velkor::flight::PlayerManager>();
        controls = map.scene.Find("GameManager")->GetComponent<velkor::controls::Controls>();
        battery = map.scene.Find("GameManager")->GetComponent<velkor::flight::BatteryManager>();
        indicator = map.scene.FindWithTag("BatteryStatus")->GetComponent<engine::Image>();
        ASSERT_TRUE(session && controls && battery && indicator);
        ASSERT_TRUE(controls->sticks.geometry.HasArea());
    }

    // A finger on a stick, `reach` of the way from its centre to the edge of the triangle.
    struct Finger {
        bool down = false;
        T triangle = T::Up;
        float reach = 0.0f;
    };

    engine::Vec2 At(const Finger& finger) const {
        const auto& g = controls->sticks.geometry;
        const bool left = velkor::controls::IsLeftStick(finger.triangle);
        const engine::Vec2 centre = left ? g.centreLeft : g.centreRight;
        const float dx = finger.reach * g.controllerWidth / 2;
        const float dy = finger.reach * g.controllerHeight / 2;
        switch (finger.triangle) {
            case T::TakeOff:
            case T::Up:
                return centre + engine::Vec2{0, dy};
            case T::Land:
            case T::Down:
                return centre - engine::Vec2{0, dy};
            case T::LeftRot:
            case T::Left:
                return centre - engine::Vec2{dx, 0};
            default:
                return centre + engine::Vec2{dx, 0};
        }
    }

    // One frame with the fingers where they are asked to be: put down, slid, or lifted.
    void Step() {
        for (int id = 0; id < 2; ++id) {
            const Finger& want = wanted[id];
            if (want.down) {
                input.TouchDown(id + 1, At(want));  // moves a finger already down
            } else if (touching[id]) {
                input.TouchUp(id + 1, At(fingers[id]));
            }
            touching[id] = want.down;
            fingers[id] = want;
        }
        map.Frame();
        clock += kFrame;
        Watch();
    }

    // Flies with the left and right fingers as given until `done` says so or `limit` seconds
    // have passed; the seconds flown.
    float Fly(Finger left, Finger right, float limit, const std::function<bool()>& done = {}) {
        wanted[0] = left;
        wanted[1] = right;
        const float start = clock;
        while (clock - start < limit - 1e-4f && !(done && done())) {
            Step();
            if (Crashed()) break;
        }
        return clock - start;
    }
    float Hands(float seconds) { return Fly({}, {}, seconds); }

    // What the battery indicator showed and when it changed.
    void Watch() {
        const std::string& shown = indicator->SpriteName();
        if (shown != lastSprite) {
            changes.push_back({clock, shown});
            lastSprite = shown;
        }
    }

    bool Crashed() const { return !session->model.droneControlActive; }
    engine::Vec3 Position() const { return drone->GetTransform().Position(); }
    float Heading() const { return drone->GetTransform().EulerAngles().y; }
    float Clearance() const { return Position().y - ground.Height(Position().x, Position().z); }

    LoadedMap map{velkor::content::kMapBScene};
    engine::Input input;
    engine::GameObject* drone = nullptr;
    velkor::flight::PlayerManager* session = nullptr;
    velkor::controls::Controls* controls = nullptr;
    velkor::flight::BatteryManager* battery = nullptr;
    engine::Image* indicator = nullptr;
    Ground ground{map.scene};
    Finger wanted[2], fingers[2];
    bool touching[2] = {false, false};
    float clock = 0.0f;
    struct Change {
        float at;
        std::string sprite;
    };
    std::vector<Change> changes;
    std::string lastSprite;
};

// The turn from heading a to heading b, degrees in (−180, 180].
float TurnBetween(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0.0f, v.z};
}

TEST_F(FreeFlightByTouch, AMinuteOfFlightOverTheMapByTheSticks) {
    const Finger none;
    const Finger climb{true, T::TakeOff, 0.6f}, descend{true, T::Land, 0.6f};
    const Finger yawRight{true, T::RightRot, 0.7f}, forward{true, T::Up, 0.6f};

    // On the apron, the drone rests.
    const engine::Vec3 apron = Position();
    ASSERT_TRUE(ground.Valid());
    Hands(2.0f);
    EXPECT_LT(engine::Distance(Position(), apron), 0.1f) << "resting";
    EXPECT_LT(Clearance(), 1.0f);
    EXPECT_EQ(indicator->SpriteName(), velkor::content::BatteryIndicatorSprite(5)) << "full";

    // Lift off and climb to 60 m above the apron, then hover.
    const float climbing = Fly(climb, none, 8.0f, [&] { return Position().y > apron.y + 60.0f; });
    ASSERT_FALSE(Crashed()) << session->crashText;
    EXPECT_LT(climbing, 8.0f) << "reached 60 m";
    EXPECT_LT(engine::Distance(Flat(Position()), Flat(apron)), 2.0f) << "straight up";
    Hands(4.0f);
    const float hoverHeight = Position().y;
    Hands(2.0f);
    EXPECT_NEAR(Position().y, hoverHeight, 1.0f) << "the hover holds";

    // The square: forward along the nose, stop, turn right by a quarter, four times.
    const engine::Vec3 corner = Position();
    std::vector<engine::Vec3> legs;
    for (int side = 0; side < 4; ++side) {
        SCOPED_TRACE("side " + std::to_string(side + 1));
        const engine::Vec3 from = Position();
        const engine::Vec3 nose = engine::Normalized(Flat(drone->GetTransform().Forward()));
        Fly(none, forward, 5.0f);
        Hands(2.5f);  // the drag slows it down
        const engine::Vec3 leg = Flat(Position() - from);
        legs.push_back(leg);
        EXPECT_GT(glm::length(leg), 80.0f) << "it flew";
        EXPECT_GT(glm::dot(engine::Normalized(leg), nose), 0.97f) << "along its nose";
        EXPECT_NEAR(Position().y, from.y, 8.0f) << "at its height";
        const float heading = Heading();
        // The pilot lets go early: the spin runs on for a moment against the angular drag.
        Fly(yawRight, none, 6.0f, [&] { return TurnBetween(heading, Heading()) >= 72.5f; });
        Hands(1.0f);
        EXPECT_NEAR(TurnBetween(heading, Heading()), 90.0f, 4.0f) << "a quarter turn right";
        ASSERT_FALSE(Crashed()) << session->crashText;
    }
    for (int side = 1; side < 4; ++side) {
        const engine::Vec3 a = engine::Normalized(legs[side - 1]);
        const engine::Vec3 b = engine::Normalized(legs[side]);
        EXPECT_LT(std::fabs(glm::dot(a, b)), 0.2f) << "corner " << side;
        EXPECT_GT(glm::cross(a, b).y, 0.0f) << "a right turn at corner " << side;
    }
    float perimeter = 0.0f;
    for (const engine::Vec3& leg : legs)
        perimeter += glm::length(leg);
    EXPECT_LT(engine::Distance(Flat(Position()), Flat(corner)), 0.1f * perimeter)
        << "the square closes";

    // Hover, then come down and land; keep holding descend for a moment on the ground.
    Hands(2.0f);
    const float descending = Fly(descend, none, 20.0f, [&] { return Clearance() < 0.6f; });
    EXPECT_LT(descending, 20.0f) << "reached the ground";
    Fly(descend, none, 2.0f);
    const float landed = Clearance();
    Hands(std::max(0.0f, 62.0f - clock));
    EXPECT_GE(clock, 60.0f);
    EXPECT_NEAR(Clearance(), landed, 0.1f) << "on the ground";
    EXPECT_LT(Clearance(), 1.0f);
    EXPECT_FALSE(Crashed()) << session->crashText;

    // The indicator stepped once, from full to four segments, when the first 40 s were spent:
    // the battery counts from the session's set-up, one frame before the clock here starts.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].sprite, velkor::content::BatteryIndicatorSprite(5));
    EXPECT_EQ(changes[1].sprite, velkor::content::BatteryIndicatorSprite(4));
    EXPECT_NEAR(changes[1].at, 40.0f, 2.5f * kFrame);
    EXPECT_EQ(battery->batteryPadalu, 4);
}

}  // namespace
}  // namespace content_test
