// A steady frame's sound sync allocates nothing: this binary counts every operator new while
// a scene of a few hundred objects plays, stops, restarts, switches and moves its sounds, on
// either backend (OpenAL on its wave writer, see wave_output.h).

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "counting_allocator.h"
#include "wave_output.h"

namespace audio_test {
namespace {

const bool kWaveOutput = !WaveFile().empty();

class SteadyFrame : public SoundSceneTest {
protected:
    void BuildScene() {
        ears = &AddListener("MainCamera");
        onboard = &AddListener("Cam2");
        onboard->SetEnabled(false);
        const engine::SharedClip hum = std::make_shared<const engine::AudioClip>(Tone());
        const engine::SharedClip chime = std::make_shared<const engine::AudioClip>(Chime());
        for (int i = 0; i < 300; ++i)
            scene.CreateObject("scenery");
        for (int i = 0; i < 24; ++i) {
            engine::AudioSource& s = AddSource("sound", i % 3 ? chime : hum);
            s.loop = s.playOnStart = i % 3 == 0;
            s.spatial = i % 4 == 0;
            sources.push_back(&s);
        }
    }

    // Frame n of a busy run: one-shots restarted, sources switched, things moving.
    void Step(engine::SoundSystem& system, int n) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            engine::AudioSource& s = *sources[i];
            if (!s.loop && (n + static_cast<int>(i)) % 10 == 0) s.Play();
            if (i % 5 == 1 && n % 7 == 0) s.SetEnabled(!s.Enabled());
            s.pitch = 0.84f + 0.005f * static_cast<float>(n % 29);
            s.GetTransform().SetPosition({static_cast<float>(n % 17), 0, static_cast<float>(i)});
        }
        if (n % 13 == 0) {
            ears->SetEnabled(!ears->Enabled());
            onboard->SetEnabled(!onboard->Enabled());
        }
        system.SetVolume(n % 50 < 25 ? 1.0f : 0.5f);
        RunFrame(system, 1.0f / 60.0f);
    }

    std::size_t AllocationsOfSteadyFrames(engine::SoundSystem& system) {
        BuildScene();
        for (int n = 0; n < 120; ++n)  // warm-up: every clip heard, every list at its size
            Step(system, n);
        const std::size_t before = velkor_test::AllocationCount();
        for (int n = 120; n < 600; ++n)
            Step(system, n);
        return velkor_test::AllocationCount() - before;
    }

    engine::AudioListener* ears = nullptr;
    engine::AudioListener* onboard = nullptr;
    std::vector<engine::AudioSource*> sources;
};

TEST_F(SteadyFrame, NullSoundAllocatesNothing) {
    engine::NullSound sound;
    EXPECT_EQ(AllocationsOfSteadyFrames(sound), 0u);
    EXPECT_GT(sound.VoicesInUse(), 0);
}

TEST_F(SteadyFrame, OpenAlSoundAllocatesNothing) {
    ASSERT_TRUE(kWaveOutput);
    std::unique_ptr<engine::SoundSystem> sound = engine::OpenSound({});
    if (std::string_view(sound->BackendName()) != "OpenAL Soft")
        GTEST_SKIP() << "OpenAL Soft opens no wave writer here; NullSound is checked above";
    EXPECT_EQ(AllocationsOfSteadyFrames(*sound), 0u);
    EXPECT_GT(sound->VoicesInUse(), 0);
}

}  // namespace
}  // namespace audio_test
