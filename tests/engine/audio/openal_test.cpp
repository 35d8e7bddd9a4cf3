// The OpenAL Soft backend, heard through OpenAL's wave writer (no sound card needed), and the
// fall-back to silence when no device opens.
//
// Where OpenAL Soft cannot open even its wave writer, the tests that need a device check the
// fall-back instead and say so in their output.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <span>
#include <thread>

#include "audio_fixture.h"
#include "wave_output.h"

namespace audio_test {
namespace {

// OpenAL reads its configuration at its first call: point it at the wave writer before main.
const bool kWaveOutput = !WaveFile().empty();

constexpr int kAudible = 1000;  // of 32767: well above any rounding, well below our clips
constexpr int kSilent = 2;

class OpenAl : public SoundSceneTest {
protected:
    // OpenAL on the wave writer; false (with the fall-back checked) when it does not open.
    bool Open() {
        EXPECT_TRUE(kWaveOutput);
        system = engine::OpenSound({});
        if (std::string_view(system->BackendName()) == "OpenAL Soft") return true;
        EXPECT_STREQ(system->BackendName(), "null");
        EXPECT_EQ(log.Count("runs silently"), 1);
        std::cout << "[   NOTE   ] OpenAL Soft opens no wave writer here: the fall-back to "
                     "silence was checked instead\n";
        return false;
    }

    // Runs frames in real time: the wave writer mixes as the clock goes.
    void PlayFor(double seconds) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            const Clock::time_point now = Clock::now();
            RunFrame(*system, std::chrono::duration<float>(now - last).count());
            last = now;
        }
    }

    // Closes the device (the writer completes the file) and reads what was written.
    std::vector<int> Written() {
        system.reset();
        int rate = 0;
        auto peaks = ReadWavePeaks(WaveFile(), rate);
        EXPECT_TRUE(peaks.has_value()) << "no 16-bit wave file at " << WaveFile();
        rate_ = rate;
        return peaks.value_or(std::vector<int>{});
    }

    // The loudest sample from `from` to `to` seconds after the sound began, or -1 if the file
    // ends before.
    int PeakAfterOnset(const std::vector<int>& peaks, double from, double to) const {
        const auto onset =
            std::find_if(peaks.begin(), peaks.end(), [](int p) { return p > kAudible / 10; });
        if (onset == peaks.end()) return 0;
        const auto begin = static_cast<std::size_t>(onset - peaks.begin()) +
                           static_cast<std::size_t>(from * rate_);
        const auto end =
            static_cast<std::size_t>(onset - peaks.begin()) + static_cast<std::size_t>(to * rate_);
        if (end > peaks.size()) return -1;
        return *std::max_element(peaks.begin() + static_cast<long>(begin),
                                 peaks.begin() + static_cast<long>(end));
    }

    engine::AudioSource& AddPlaying(engine::AudioClip clip, bool loop) {
        AddListener("ears");
        engine::AudioSource& source =
            AddSource("source", std::make_shared<const engine::AudioClip>(std::move(clip)));
        source.loop = loop;
        source.Play();
        return source;
    }

    std::unique_ptr<engine::SoundSystem> system;
    int rate_ = 0;
};

TEST_F(OpenAl, AChimeReachesTheOutputWithOneBufferForItsClip) {
    if (!Open()) return;
    engine::AudioSource& chime = AddPlaying(Chime(), false);
    PlayFor(0.3);
    chime.Play();  // again: the same buffer serves
    PlayFor(0.4);
    EXPECT_EQ(static_cast<engine::OpenAlSound&>(*system).BufferCount(), 1);
    EXPECT_EQ(system->VoicesInUse(), 1);

    const std::vector<int> peaks = Written();
    ASSERT_FALSE(peaks.empty());
    EXPECT_GT(*std::max_element(peaks.begin(), peaks.end()), kAudible);
}

TEST_F(OpenAl, TheGlobalVolumeReachesTheOutput) {
    if (!Open()) return;
    system->SetVolume(0.0f);  // as the calibration and the sound switch do
    AddPlaying(Chime(), false);
    PlayFor(0.4);
    const std::vector<int> peaks = Written();
    ASSERT_FALSE(peaks.empty());
    EXPECT_LE(*std::max_element(peaks.begin(), peaks.end()), kSilent);
}

TEST_F(OpenAl, AOneShotEndsAtItsClipsEnd) {
    if (!Open()) return;
    engine::AudioSource& chime = AddPlaying(Chime(0.5), false);
    PlayFor(1.3);
    EXPECT_FALSE(chime.IsPlaying());
    EXPECT_EQ(system->VoicesInUse(), 0);
    const std::vector<int> peaks = Written();
    EXPECT_LE(PeakAfterOnset(peaks, 0.65, 1.0), kSilent);
    EXPECT_GE(PeakAfterOnset(peaks, 0.65, 1.0), 0) << "the file ends too early to tell";
}

TEST_F(OpenAl, ALoopGoesOnPastItsClipsEnd) {
    if (!Open()) return;
    engine::AudioSource& hum = AddPlaying(Tone(0.5), true);  // a 0.5 s loop
    hum.pitch = 0.84f;
    PlayFor(1.3);
    EXPECT_TRUE(hum.IsPlaying());
    const std::vector<int> peaks = Written();
    EXPECT_GT(PeakAfterOnset(peaks, 0.65, 1.0), kAudible);
}

TEST_F(OpenAl, WithoutTheDeviceTheGameRunsSilentlyAndSaysSoOnce) {
    system = engine::OpenSound({.device = "No Such Device"});
    EXPECT_STREQ(system->BackendName(), "null");
    EXPECT_EQ(log.Count("runs silently"), 1);
    EXPECT_EQ(log.warnings.size(), 1u);

    // The sources still play, unheard.
    engine::AudioSource& chime = AddPlaying(Chime(), false);
    for (int i = 0; i < 3; ++i)
        RunFrame(*system);
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(OpenAl, AHeadlessRunTakesNullSoundWithoutTryingADevice) {
    system = engine::OpenSound({.headless = true});
    EXPECT_STREQ(system->BackendName(), "null");
    EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace audio_test
