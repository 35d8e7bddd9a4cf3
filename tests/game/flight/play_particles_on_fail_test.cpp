// The crash effects: sparks where the drone crashed, then smoke that follows the falling drone
// while the rotors fall silent; a restart stops and clears them.

#include "game/flight/play_particles_on_fail.h"

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "vec_expect.h"

namespace session_test {
namespace {

using engine::Vec3;

class CrashEffectsTest : public ::testing::Test {
protected:
    CrashEffectsTest() { stage.Frame(); }
    Vec3 DroneAt() const { return stage.Drone().GetTransform().Position(); }
    Vec3 At(const engine::ParticleSystem* system) const {
        return system->Object().GetTransform().Position();
    }
    SessionStage stage;
};

TEST_F(CrashEffectsTest, SparksThenSmokeThatFollowsTheFallingDrone) {
    const SessionScene& p = stage.parts;
    stage.Body().SetVelocity({0.0f, 0.0f, 25.0f});
    stage.Session().DroneCrash(0, "Tree");
    velkor::flight::PlayParticlesOnFail& effects = *p.particles;
    EXPECT_TRUE(effects.particlesActive);
    EXPECT_TRUE(effects.sparkActive);
    velkor_test::ExpectVecNear(At(p.spark), DroneAt(), 1e-4f, "sparks at the drone");
    velkor_test::ExpectVecNear(At(p.smoke), DroneAt(), 1e-4f, "smoke at the drone");
    stage.parts.rotors->Play();  // still humming, for the smoke to silence

    stage.Frame();
    EXPECT_TRUE(effects.sparkPlaying);
    EXPECT_TRUE(p.spark->IsPlaying());
    EXPECT_FALSE(p.smoke->IsPlaying());
    // Sparks emit 0.3 s and live 0.2 s; the smoke waits for them to die out.
    int frames = 0;
    while (!effects.smokeActive && frames < 120) {
        stage.Frame();
        ++frames;
        EXPECT_TRUE(effects.smokeActive || !p.smoke->IsPlaying()) << frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.5f, 0.1f);
    EXPECT_FALSE(effects.sparkActive);
    EXPECT_FALSE(p.spark->IsPlaying());
    stage.Frame();
    EXPECT_TRUE(effects.smokePlaying);
    EXPECT_TRUE(p.smoke->IsPlaying());
    EXPECT_FALSE(stage.parts.rotors->IsPlaying());
    const float height = DroneAt().y;
    stage.RunFor(1.0f);
    EXPECT_LT(DroneAt().y, height - 2.0f);
    velkor_test::ExpectVecNear(At(p.smoke), DroneAt(), 1e-4f, "the smoke follows");
    EXPECT_FALSE(p.explosion->IsPlaying());

    effects.ActivateParticles();  // a second crash while the effects run changes nothing
    EXPECT_FALSE(effects.sparkActive);
    EXPECT_TRUE(effects.smokePlaying);
}

TEST_F(CrashEffectsTest, StopParticlesStopsAndClearsEverything) {
    const SessionScene& p = stage.parts;
    velkor::flight::PlayParticlesOnFail& effects = *p.particles;
    effects.ActivateParticles();
    stage.Frames(2);
    p.explosion->Play();
    stage.Frames(2);
    ASSERT_GT(p.spark->AliveCount(), 0u);
    effects.StopParticles();
    EXPECT_FALSE(effects.particlesActive || effects.sparkActive || effects.sparkPlaying ||
                 effects.smokeActive || effects.smokePlaying);
    EXPECT_FALSE(p.spark->IsPlaying());
    EXPECT_FALSE(p.smoke->IsPlaying());
    EXPECT_FALSE(p.explosion->IsEmitting());
    EXPECT_EQ(p.spark->AliveCount(), 0u);
    const Vec3 sparkAt = At(p.spark);
    stage.Frames(5);  // idle again: nothing follows the drone any more
    velkor_test::ExpectVecNear(At(p.spark), sparkAt, 0.0f);
    effects.ActivateParticles();  // and the next crash starts them afresh
    EXPECT_TRUE(effects.sparkActive);
}

}  // namespace
}  // namespace session_test
