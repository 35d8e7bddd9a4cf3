#pragma once
// The smallest scene that plays sounds: its own services, the game's frame syncing a sound
// system, clips of exact lengths or heard ones, and a capture of the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/synth.h"
#include "engine/base/log.h"
#include "engine/frame/frame.h"
#include "engine/scene/scene.h"

namespace audio_test {

// 1/8 s: a frame length that adds up exactly, so clip ends fall on known frames.
inline constexpr float kFrame = 0.125f;

// A silent-looking but playable clip of exactly `seconds` (at 1000 samples a second).
inline engine::SharedClip ClipOf(double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = 1000;
    clip.samples.assign(static_cast<std::size_t>(seconds * 1000), 1000);
    return std::make_shared<const engine::AudioClip>(std::move(clip));
}

// Heard clips made with the synthesiser's building blocks, at 22050 Hz: a bell-like note that
// rises from silence and has died away by the clip's end, and a steady tone to loop.
inline engine::AudioClip Chime(double seconds = 0.5) {
    constexpr engine::Partial kBell[] = {{1.0, 1.0, 1.0}, {2.76, 0.4, 0.4}};
    std::vector<double> mix;
    engine::AddNote(mix, 22050,
                    {.start = 0.0,
                     .length = seconds - 0.05,
                     .hz = 1568.0,
                     .level = 1.0,
                     .attack = 0.002,
                     .decay = 0.12},
                    kBell);
    return engine::FinishClip(std::move(mix), 22050, 0.7f, seconds);
}
inline engine::AudioClip Tone(double seconds = 0.5, double hz = 190.0) {
    constexpr engine::Partial kPlain[] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 1.0}};
    std::vector<double> mix;
    engine::AddNote(
        mix, 22050,
        {.start = 0.0, .length = seconds, .hz = hz, .level = 1.0, .attack = 0.002, .decay = 1e6},
        kPlain);
    return engine::FinishClip(std::move(mix), 22050, 0.6f, seconds);
}

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~LogCapture() { engine::SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(std::string_view part) const {
        int n = 0;
        for (const std::string& line : warnings)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> warnings;
};

// A scene with its own services; each frame is the game's, with the sound system it is given.
class SoundSceneTest : public ::testing::Test {
protected:
    void RunFrame(engine::SoundSystem& system, float seconds = kFrame) {
        frameLoop.systems.sound = &system;
        frameLoop.Run(seconds);
    }

    engine::AudioSource& AddSource(std::string_view name, engine::SharedClip clip,
                                   engine::GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent).AddComponent<engine::AudioSource>(std::move(clip));
    }
    engine::AudioListener& AddListener(std::string_view name, const engine::Vec3& at = {}) {
        engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(at);
        return object.AddComponent<engine::AudioListener>();
    }

    LogCapture log;
    engine::Time time;
    engine::Random random{11};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::FrameLoop frameLoop{scene};
};

// The same on the null backend, with a listener at the origin unless a test removes it.
class NullSoundTest : public SoundSceneTest {
protected:
    void SetUp() override { ears = &AddListener("ears"); }
    void RunFrame(float seconds = kFrame) { SoundSceneTest::RunFrame(sound, seconds); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            RunFrame();
    }
    const engine::NullVoice* VoiceOf(const engine::AudioSource& source) const {
        return sound.VoiceOf(source);
    }

    engine::NullSound sound;
    engine::AudioListener* ears = nullptr;
};

// Names each case of a table after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

}  // namespace audio_test
