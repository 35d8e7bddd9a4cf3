// The free camera for looking over a map: it flies under the keys, jumps to the tracks' starts,
// lifts the loading cover, and stands aside once a session is wired into the scene.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "content/scenes/free_camera.h"
#include "content_fixture.h"
#include "engine/input/input.h"
#include "engine/render/render.h"
#include "game/core/shared_types.h"

namespace content_test {
namespace {

using engine::Key;

// Flies the free camera over a real map loaded with the world alone, no flight session wired in.
// The fixture hands its own input to the map, finds the main camera and checks that it carries the
// component under test. Tests then press keys through the frame helper and compare the camera's
// transform before and after. A separate case puts a component on the game manager and expects the
// camera to stay still.
class FreeCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.loaded);
        map.UseInput(input);
        camera = map.scene.FindWithTag("MainCamera");
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->GetComponent<velkor::content::FreeCamera>(), nullptr);
    }
    // A frame with `key` held (or none).
    void Frame(std::optional<Key> key = std::nullopt) {
        if (key) input.SetKey(*key, true);
        map.Frame();
        // Letting go after the frame keeps the key from carrying over into the next call.
        if (key) input.SetKey(*key, false);
    }

    LoadedMap map{velkor::content::kMapBScene, Wiring::WorldOnly};
    engine::Input input;
    engine::GameObject* camera = nullptr;
};

TEST_F(FreeCameraTest, LiftsTheCoverAndFliesWhereItLooks) {
    // A frame without keys comes first, so the start pose is read once the cover is lifted.
    Frame();
    EXPECT_EQ(map.scene.Find("LoadingUzsklanda"), nullptr) << "the cover stays hidden";
    const engine::Vec3 start = camera->GetTransform().Position();
    const engine::Vec3 ahead = camera->GetTransform().Forward();
    for (int i = 0; i < 60; ++i)
        Frame(Key::W);
    const engine::Vec3 moved = camera->GetTransform().Position() - start;
    // Sixty frames of 1/60 s at 60 m/s make 1 m a frame, so the tolerance is two frames of travel.
    EXPECT_NEAR(glm::length(moved), 60.0f, 2.0f) << "a second at 60 m/s";
    EXPECT_GT(glm::dot(engine::Normalized(moved), ahead), 0.99f);
    const float yaw = camera->GetTransform().EulerAngles().y;
    for (int i = 0; i < 30; ++i)
        Frame(Key::Right);
    // Half a second for 35 degrees is 70 degrees a second. The wrapped difference holds across
    // north: from 350 to 25 it is still 35.
    EXPECT_NEAR(engine::DeltaAngle(yaw, camera->GetTransform().EulerAngles().y), 35.0f, 2.0f);
}

TEST_F(FreeCameraTest, DigitsJumpBehindGateOneOfTheirTrack) {
    Frame();
    // Digit 0 stands for track 10.
    for (auto [key, track] : {std::pair{Key::Digit3, 3}, std::pair{Key::Digit0, 10}}) {
        Frame(key);
        const engine::Transform& gate =
            map.scene.Find(velkor::GateObjectName(track, 1))->GetTransform();
        const engine::Vec3 toGate = gate.Position() - camera->GetTransform().Position();
        EXPECT_LT(glm::length(toGate), 60.0f) << "track " << track;
        // A dot product of 0.9 allows about 26 degrees off the line to the gate.
        EXPECT_GT(glm::dot(engine::Normalized(toGate), camera->GetTransform().Forward()), 0.9f)
            << "facing gate 1 of track " << track;
    }
}

// Any component on the game manager stands for a wired session.
class Wired : public engine::Component {};

TEST(FreeCameraWired, StandsAsideWhenTheGameManagerCarriesAComponent) {
    LoadedMap map(velkor::content::kMapAScene, Wiring::WorldOnly);
    ASSERT_TRUE(map.loaded);
    // Added before the first frame, so the camera never runs without it.
    map.scene.Find("GameManager")->AddComponent<Wired>();
    engine::Input input;
    map.UseInput(input);
    engine::GameObject* camera = map.scene.FindWithTag("MainCamera");
    const engine::Vec3 start = camera->GetTransform().Position();
    // Held through all ten frames, which would carry an active camera about 10 m.
    input.SetKey(Key::W, true);
    for (int i = 0; i < 10; ++i)
        map.Frame();
    EXPECT_FALSE(camera->GetComponent<velkor::content::FreeCamera>()->Enabled());
    EXPECT_EQ(camera->GetTransform().Position(), start);
    EXPECT_NE(map.scene.Find("LoadingUzsklanda"), nullptr) << "the session lifts the cover";
}

}  // namespace
}  // namespace content_test
