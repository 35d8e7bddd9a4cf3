// A session flown through the game's own frame: the application runs headless over a small
// gameplay scene with ground; the drone hovers, a forward command makes it lean and fly, and a
// volume met at speed crashes it into the fail view.

#include <gtest/gtest.h>

#include "content/art/game_resources.h"
#include "engine/app/application.h"
#include "session_fixture.h"

namespace session_test {
namespace {

using engine::Vec3;

// Three stretches of one flight: three seconds of hovering, 0.75 s of forward stick, then on until
// the crash. Each starts from the state the one before left behind.
TEST(SessionFlight, HoversFliesForwardLeaningAndCrashesIntoAVolumeAtSpeed) {
    engine::LaunchOptions launch;
    launch.headless = true;
    engine::Application app(launch, engine::SettingsStore::InMemory());
    velkor::content::RegisterGameResources(app.Materials(), app.Clips(), app.Sprites());
    SessionOptions o;
    o.start = {0.0f, 20.0f, 0.0f};
    // Clips and stored values have to be in place before the scene loads, since the builder looks
    // up the rotor clip.
    StoreSession(app.Store(), o);
    SessionScene parts;
    // The builder is registered under number 1 and runs when that number is loaded. It captures
    // `o` and `parts` by reference, so both must still exist then.
    app.GetScene().SetBuilders(
        {{1, [&](engine::Scene& scene) {
              parts = BuildSessionScene(scene, o, scene.Platform().Clips());
              engine::GameObject& ground = scene.CreateObject("Ground");
              ground.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
              ground.AddComponent<engine::BoxCollider>(Vec3{1000.0f, 2.0f, 1000.0f});
              engine::GameObject& wall = scene.CreateObject("Wall");
              // Straight ahead on the drone's path: at its starting height of 20 and 150 units
              // along z.
              wall.GetTransform().SetPosition({0.0f, 20.0f, 150.0f});
              wall.AddComponent<engine::BoxCollider>(Vec3{60.0f, 60.0f, 4.0f}).isTrigger = true;
          }}});
    // ASSERT, because the pointers in `parts` are filled only by the builder and are used
    // unchecked below.
    ASSERT_TRUE(app.GetScene().LoadNow(1));
    const float frame = 1.0f / 60.0f;
    for (int i = 0; i < 180; ++i)
        app.RunFrame(frame);

    // Index 0 is drone 1, the default choice in SessionOptions.
    engine::GameObject& drone = *parts.drones[0];
    auto& session = *drone.GetComponent<velkor::flight::PlayerManager>();
    auto& body = *drone.GetComponent<engine::RigidBody>();
    EXPECT_NEAR(body.Position().y, 20.0f, 0.5f) << "hovers";
    EXPECT_LT(glm::length(body.Velocity()), 0.5f);
    EXPECT_TRUE(session.model.droneControlActive);

    for (int i = 0; i < 45; ++i) {  // the controls' forward stick, every frame
        session.PlayerMove(1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f);
        app.RunFrame(frame);
    }
    EXPECT_TRUE(session.model.droneControlActive);
    EXPECT_GT(body.Velocity().z, 20.0f) << "flies forward";
    EXPECT_LT(std::abs(body.Velocity().x), 1.0f);
    EXPECT_GT(session.GetActualAngle(engine::EulerAngles(drone.GetTransform().Rotation()).x), 20.0f)
        << "leans into it";
    EXPECT_GT(session.GetRotorPitch(), 0.84f);

    int frames = 0;
    // The crash takes control away, which ends the loop; 300 frames, five seconds, are the limit
    // if it never happens.
    while (session.model.droneControlActive && frames < 300) {
        session.PlayerMove(1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f);
        app.RunFrame(frame);
        ++frames;
    }
    EXPECT_FALSE(session.model.droneControlActive) << "crashed into the wall";
    // The margin of 10 leaves room for the drone's size and for the way it still covers around the
    // moment of impact.
    EXPECT_NEAR(body.Position().z, 150.0f, 10.0f);
    // Code 4 is the fail view, with the end camera and the fail panel.
    EXPECT_EQ(session.cameras.activeCameraNo, 4);
    EXPECT_TRUE(parts.fail->Enabled());
    EXPECT_TRUE(parts.endCamera->GetComponent<engine::Camera>()->Enabled());
    EXPECT_TRUE(parts.particles->particlesActive);
}

}  // namespace
}  // namespace session_test
