// Rotors spin about their own z axis at their speed, the other way when counter-clockwise, and
// stop when told to.

#include "game/flight/rotate_rotor.h"

#include <gtest/gtest.h>

#include "flight_fixture.h"

namespace flight_test {
namespace {

using engine::Quat;
using engine::Vec3;

class RotateRotorTest : public StageTest {};

TEST_F(RotateRotorTest, SpinsAboutItsOwnZByItsSpeedTimesTheFrameTime) {
    struct Case {
        bool ccw;
        float speed;
        float frameTime;
        int frames;
        float degrees;  // expected turn about the rotor's own z
    };
    // A drone pitched and yawed, so the rotor's own z is not the world's.
    engine::GameObject& drone = scene.CreateObject("drone3");
    drone.GetTransform().SetEulerAngles({20.0f, 70.0f, 0.0f});
    for (const Case c :
         {Case{false, 1000.0f, 1.0f / 60.0f, 6, 100.0f},
          Case{true, 1000.0f, 1.0f / 60.0f, 6, -100.0f}, Case{false, 300.0f, 0.05f, 4, 60.0f},
          Case{true, 250.0f, 0.1f, 2, -50.0f}}) {
        engine::GameObject& rotor = scene.CreateObject("RotorMotion1Navigator", &drone);
        const Quat start = engine::Euler(0.0f, 0.0f, 15.0f);
        rotor.GetTransform().SetLocalRotation(start);
        auto& spin = rotor.AddComponent<velkor::flight::RotateRotor>();
        spin.ccw = c.ccw;
        spin.rotationSpeed = c.speed;
        Frames(c.frames, c.frameTime);
        const Quat expected = start * engine::AngleAxis(c.degrees, engine::kForward);
        EXPECT_LT(engine::Angle(rotor.GetTransform().LocalRotation(), expected), 0.01f)
            << c.ccw << " " << c.speed;
        scene.Destroy(rotor);
        Frame(0.0f);
    }
}

TEST_F(RotateRotorTest, StopRotorsHoldsTheRotorStill) {
    engine::GameObject& rotor = scene.CreateObject("RotorMotion2");
    auto& spin = rotor.AddComponent<velkor::flight::RotateRotor>();
    EXPECT_TRUE(spin.rotationEnabled);
    EXPECT_FLOAT_EQ(spin.rotationSpeed, 1000.0f);
    Frame();
    const Quat spun = rotor.GetTransform().LocalRotation();
    EXPECT_GT(engine::Angle(spun, engine::kIdentity), 1.0f);
    spin.StopRotors();
    Frames(10);
    EXPECT_LT(engine::Angle(rotor.GetTransform().LocalRotation(), spun), 1e-4f);
}

}  // namespace
}  // namespace flight_test
