#pragma once
// The smallest scene that plays sounds: its own services, the game's frame syncing a sound
// system, clips of exact lengths, and a capture of the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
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
