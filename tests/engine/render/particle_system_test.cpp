// Particle systems on the CPU: play, stop, clear, is-playing, the pool, the seed and the quality
// preset's scaling of emission.

#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/renderer.h"
#include "render_scene_fixture.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemDefinition;

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public render_test::RenderSceneTest {
protected:
    ParticleSystem& AddSystem(const ParticleSystemDefinition& definition) {
        engine::GameObject& object = scene.CreateObject("particles");
        return object.AddComponent<ParticleSystem>(definition);
    }
    // Runs frames of `seconds` each, drawing each with the null renderer as the game does.
    void RunFrames(int frames, float seconds = kFrame) {
        frameLoop.systems.renderer = &renderer;
        for (int i = 0; i < frames; ++i)
            frameLoop.Run(seconds);
    }

    static ParticleSystemDefinition Plain() {
        ParticleSystemDefinition d;
        d.capacity = 1000;
        d.duration = 1.0f;
        d.rate = 60.0f;
        d.burst = 10;
        d.lifetime = 0.5f;
        d.lifetimeVariation = 0.0f;
        return d;
    }

    engine::NullRenderer renderer;
};

TEST_F(ParticleSystemTest, PlayEmitsTheBurstThenTheRateUntilTheDurationEnds) {
    ParticleSystem& system = AddSystem(Plain());
    RunFrames(1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.AliveCount(), 0u);

    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());
    EXPECT_EQ(system.AliveCount(), 10u);

    RunFrames(15);  // a quarter second at 60 a second: 15 more
    EXPECT_EQ(system.AliveCount(), 25u);

    RunFrames(50);  // past the one-second duration: emission ends by itself
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying()) << "the last particles are still alive";
    RunFrames(31);  // their half-second lifetime runs out
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.AliveCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayWhileEmittingChangesNothing) {
    ParticleSystem& system = AddSystem(Plain());
    system.Play();
    RunFrames(6);
    const std::size_t alive = system.AliveCount();
    system.Play();
    EXPECT_EQ(system.AliveCount(), alive) << "no second burst";
}

// Stop lets the particles finish; Clear removes them at once but leaves emission as it was.
TEST_F(ParticleSystemTest, StopAndClear) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> act;
        bool emittingAfter;
        bool aliveAfter;
        bool playingAfterLifetime;
    };
    const std::vector<Case> cases = {
        {"stop", [](ParticleSystem& s) { s.Stop(); }, false, true, false},
        {"clear", [](ParticleSystem& s) { s.Clear(); }, true, false, true},
        {"stop then clear",
         [](ParticleSystem& s) {
             s.Stop();
             s.Clear();
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemDefinition looping = Plain();
        looping.looping = true;
        ParticleSystem& system = AddSystem(looping);
        system.Play();
        RunFrames(10);
        c.act(system);
        EXPECT_EQ(system.IsEmitting(), c.emittingAfter);
        EXPECT_EQ(system.AliveCount() > 0, c.aliveAfter);
        EXPECT_EQ(system.IsPlaying(), c.emittingAfter || c.aliveAfter);
        RunFrames(40);  // longer than a lifetime
        EXPECT_EQ(system.IsPlaying(), c.playingAfterLifetime);
        system.Object().SetActive(false);  // out of the next case's way
    }
}

TEST_F(ParticleSystemTest, ThePoolNeverGrowsPastItsCapacity) {
    ParticleSystemDefinition flood = Plain();
    flood.capacity = 40;
    flood.burst = 100;
    flood.rate = 10000.0f;
    flood.lifetime = 5.0f;
    ParticleSystem& system = AddSystem(flood);
    system.Play();
    EXPECT_EQ(system.AliveCount(), 40u);
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        ASSERT_LE(system.AliveCount(), 40u);
        ASSERT_EQ(system.Capacity(), 40u);
    }
    EXPECT_EQ(system.AliveCount(), 40u);
}

// Particles live in world space and fall under gravity; the emitter's turn aims them.
TEST_F(ParticleSystemTest, ParticlesFlyFromTheEmitterAlongItsUp) {
    ParticleSystemDefinition d = Plain();
    d.rate = 0.0f;
    d.burst = 20;
    d.spread = 0.0f;
    d.speed = 10.0f;
    d.speedVariation = 0.0f;
    d.gravity = {0, 0, 0};
    ParticleSystem& system = AddSystem(d);
    system.GetTransform().SetPosition({5, 2, 0});
    system.GetTransform().SetEulerAngles({0, 0, -90});  // up turned towards +x
    system.Play();
    RunFrames(6);                                    // 0.1 s: 1 m along the emitter's up
    system.GetTransform().SetPosition({-50, 0, 0});  // moving the emitter leaves them be
    RunFrames(0);
    ASSERT_EQ(system.AliveCount(), 20u);
    for (const engine::Particle& p : system.Particles()) {
        EXPECT_NEAR(p.position.x, 6.0f, 1e-3f);
        EXPECT_NEAR(p.position.y, 2.0f, 1e-3f);
        EXPECT_NEAR(p.position.z, 0.0f, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const auto run = [](std::uint64_t seed) {
        engine::Time clock;
        engine::Random chance{seed};
        auto settings = engine::SettingsStore::InMemory();
        engine::Services platform{clock, chance, *settings};
        engine::Scene stage{platform};
        auto& system =
            stage.CreateObject("explosion").AddComponent<ParticleSystem>(engine::SmokeDefinition());
        system.Play();
        engine::FrameLoop frames{stage};
        for (int i = 0; i < 90; ++i)
            frames.Run(kFrame);
        std::vector<engine::Vec3> positions;
        for (const engine::Particle& p : system.Particles())
            positions.push_back(p.position);
        return positions;
    };
    const std::vector<engine::Vec3> first = run(11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

// The quality preset's particle scale reaches emission through the drawn frame.
TEST_F(ParticleSystemTest, EmissionScalesWithThePreset) {
    ParticleSystemDefinition d = Plain();
    d.looping = true;
    d.rate = 400.0f;
    d.burst = 100;
    d.lifetime = 10.0f;
    ParticleSystem& system = AddSystem(d);
    for (int preset = 0; preset < engine::kQualityPresetCount; ++preset) {
        SCOPED_TRACE(preset);
        renderer.SetQualityPreset(preset);
        RunFrames(1);  // the frame drawn hands the scale over
        system.Stop();
        system.Clear();
        system.Play();
        RunFrames(60);  // one second
        const float scale = engine::kQualityPresets[std::size_t(preset)].particleScale;
        EXPECT_NEAR(static_cast<float>(system.AliveCount()), 500.0f * scale, 2.0f);
    }
}

// The game's three effects: the sparks and the explosion end by themselves, smoke goes on until
// stopped; sparks fall, smoke rises, the explosion flies every way.
TEST_F(ParticleSystemTest, TheGamesEffects) {
    struct Case {
        const char* name;
        ParticleSystemDefinition definition;
        bool endsByItself;
        int rises;  // the mean vertical velocity after 2/3 s: +1 up, -1 down, 0 either way
    };
    const std::vector<Case> cases = {
        {"sparks", engine::SparksDefinition(), true, -1},
        {"smoke", engine::SmokeDefinition(), false, +1},
        {"explosion", engine::ExplosionDefinition(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = AddSystem(c.definition);
        system.Play();
        RunFrames(40);
        ASSERT_GT(system.AliveCount(), 0u);
        ASSERT_LE(system.AliveCount(), static_cast<std::size_t>(c.definition.capacity));
        float vertical = 0.0f;
        float spreadX = 0.0f;
        for (const engine::Particle& p : system.Particles()) {
            vertical += p.velocity.y;
            spreadX += std::abs(p.position.x);
        }
        vertical /= static_cast<float>(system.AliveCount());
        if (c.rises > 0) {
            EXPECT_GT(vertical, 0.1f);
        } else if (c.rises < 0) {
            EXPECT_LT(vertical, -0.1f);
        } else {
            EXPECT_GT(spreadX / static_cast<float>(system.AliveCount()), 0.5f);
        }
        RunFrames(300);  // five seconds
        EXPECT_EQ(system.IsPlaying(), !c.endsByItself);
        system.Object().SetActive(false);
    }
}

}  // namespace
