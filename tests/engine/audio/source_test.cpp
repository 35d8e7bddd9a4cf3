// What a source does as frames pass, read back from the null backend: starting, stopping, the end
// of a one-shot at its pitch, loops, switching off and on, the global volume, destroys and clones.

#include <cmath>
#include <functional>
#include <limits>

#include "audio_fixture.h"

namespace audio_test {
namespace {

using engine::AudioSource;

using Source = NullSoundTest;

TEST_F(Source, PlayOnStartPlaysAtSetUpAndTheOthersWaitForPlay) {
    AudioSource& starter = AddSource("rotors", ClipOf(1.0));
    starter.playOnStart = true;
    starter.loop = true;
    AudioSource& waiter = AddSource("chime", ClipOf(1.0));

    RunFrame();
    EXPECT_TRUE(starter.IsPlaying());
    // VoiceOf gives null for a source that holds no voice, so it is asserted before each
    // dereference.
    ASSERT_NE(VoiceOf(starter), nullptr);
    EXPECT_EQ(VoiceOf(starter)->clip, starter.clip);
    EXPECT_EQ(VoiceOf(starter)->starts, 1u);
    EXPECT_TRUE(VoiceOf(starter)->state.loop);
    EXPECT_FALSE(waiter.IsPlaying());
    EXPECT_EQ(VoiceOf(waiter), nullptr);

    waiter.Play();
    EXPECT_TRUE(waiter.IsPlaying());  // at once, not only after the sync
    RunFrame();
    ASSERT_NE(VoiceOf(waiter), nullptr);
    EXPECT_EQ(sound.VoicesInUse(), 2);
}

TEST_F(Source, APlayOnStartSourceThatStartsSwitchedOffWaitsUntilSwitchedOn) {
    AudioSource& source = AddSource("late", ClipOf(1.0));
    source.playOnStart = true;
    source.SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(VoiceOf(source), nullptr);

    // The start was put off, not lost: the first frame after switching on performs it, and just
    // once.
    source.SetEnabled(true);
    RunFrame();
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_NE(VoiceOf(source), nullptr);
    EXPECT_EQ(VoiceOf(source)->starts, 1u);
}

TEST_F(Source, StopSilencesAtOnceAndPlayStartsAgainFromTheBeginning) {
    AudioSource& source = AddSource("chime", ClipOf(2.0));
    source.Play();
    RunFrames(3);  // started, then two frames on
    // The frame that starts a sound does not advance it. Three frames at 1/8 s therefore leave it
    // at 0.25 s, not 0.375 s.
    EXPECT_DOUBLE_EQ(source.Time(), 2 * kFrame);
    ASSERT_NE(VoiceOf(source), nullptr);
    EXPECT_DOUBLE_EQ(VoiceOf(source)->state.seconds, 2 * kFrame);

    source.Play();  // again while playing: back to the start on the same voice
    RunFrame();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    ASSERT_NE(VoiceOf(source), nullptr);
    // The count goes to 2 on the voice already held, which is how a backend can tell a restart
    // from a sound that simply goes on.
    EXPECT_EQ(VoiceOf(source)->starts, 2u);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    RunFrame();
    EXPECT_EQ(VoiceOf(source), nullptr);
    EXPECT_EQ(sound.VoicesInUse(), 0);
    // A stopped source reports 0, not the place where it was cut off.
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(Source, PlayWithoutAPlayableClipPlaysNothing) {
    AudioSource& none = AddSource("none", nullptr);
    // This clip pointer is not null but has no samples, so a null check alone would let it
    // through.
    AudioSource& empty = AddSource("empty", std::make_shared<const engine::AudioClip>());
    none.Play();
    empty.Play();
    RunFrame();
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(sound.VoicesInUse(), 0);
}

TEST_F(Source, ChangingTheClipWhilePlayingStopsTheSource) {
    AudioSource& source = AddSource("swapped", ClipOf(2.0));
    source.Play();
    RunFrame();
    // The new clip has the same length but is another object. The source goes by the clip's
    // identity, so even an equal clip ends the sound.
    source.clip = ClipOf(2.0);
    RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(VoiceOf(source), nullptr);
}

// --- Time runs at the pitch --------------------------------------------------------------------

struct TimingCase {
    const char* name;
    double clipSeconds;
    float pitch;
    bool loop;
    // It is clipSeconds / (pitch / 8) - 1. At pitch 2 a 1 s clip moves 0.25 s a frame and ends on
    // the 4th, so 3 frames still play. Loops leave it 0, as the test does not read it for them.
    int framesPlaying;  // frames after the starting one that a one-shot still plays
};

// Each case gets a fresh scene and sound system from the fixture, so no voice or time carries over
// from one to the next.
class Timing : public NullSoundTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(Timing, AOneShotStopsAfterItsLengthAtItsPitchAndALoopGoesOn) {
    const TimingCase& c = GetParam();
    AudioSource& source = AddSource("timed", ClipOf(c.clipSeconds));
    source.pitch = c.pitch;
    source.loop = c.loop;
    source.Play();
    RunFrame();  // starts at 0

    // Forty frames are 5 s of game time, enough for every loop case to wrap several times.
    const int frames = c.loop ? 40 : c.framesPlaying;
    for (int i = 1; i <= frames; ++i) {
        RunFrame();
        // Wraps the time at the clip's length: the 0.75 s loop at pitch 2 has run 1.0 s by frame 4
        // and stands at 0.25 s. A one-shot is checked just before its end, where the remainder
        // changes nothing. Widening to double before multiplying keeps float rounding out of the
        // 1e-9 tolerance.
        const double expected = std::fmod(i * double{kFrame} * double{c.pitch}, c.clipSeconds);
        ASSERT_TRUE(source.IsPlaying()) << "frame " << i;
        ASSERT_NE(VoiceOf(source), nullptr) << "frame " << i;
        EXPECT_NEAR(source.Time(), expected, 1e-9) << "frame " << i;
        // Exact equality on purpose: the voice must carry the source's own clock, not a second one
        // that could drift from it.
        EXPECT_EQ(VoiceOf(source)->state.seconds, source.Time()) << "frame " << i;
        EXPECT_FLOAT_EQ(VoiceOf(source)->state.pitch, c.pitch);
    }
    // One frame more takes a one-shot to its length. Landing exactly on the end counts as over: 8
    // frames at 1/8 s make 1.0 s of a 1 s clip. The voice is given back in that same frame.
    RunFrame();
    EXPECT_EQ(source.IsPlaying(), c.loop);
    EXPECT_EQ(VoiceOf(source) != nullptr, c.loop);
}

// Besides the plain cases, the loops include one whose pitch never lands on the clip's end (0.84)
// and one that wraps every third frame (0.75 s at 0.25 s a frame).
INSTANTIATE_TEST_SUITE_P(
    Source, Timing,
    ::testing::Values(
        // 1 s at 1/8 s a frame: the clip ends on the 8th frame after the start.
        TimingCase{"OneSecondAtPitchOne", 1.0, 1.0f, false, 7},
        TimingCase{"PitchTwoHalvesTheTime", 1.0, 2.0f, false, 3},
        TimingCase{"PitchHalfDoublesIt", 1.0, 0.5f, false, 15},
        TimingCase{"HalfASecondClip", 0.5, 1.0f, false, 3},
        TimingCase{"LoopAtPitchOne", 1.0, 1.0f, true, 0},
        TimingCase{"LoopAtTheRotorsIdlePitch", 1.0, 0.84f, true, 0},
        TimingCase{"LoopAtPitchTwo", 0.75, 2.0f, true, 0}),
    CaseName{});

struct PitchCase {
    const char* name;
    float pitch;
    // What the voice should get once the source's pitch has been brought into range.
    float heard;
};

class PitchLimits : public NullSoundTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchLimits, PitchReachesTheVoiceWithinItsRange) {
    AudioSource& source = AddSource("rotors", ClipOf(10.0));
    source.loop = true;
    source.Play();
    RunFrame();
    source.pitch = GetParam().pitch;  // changed while playing: the voice follows
    RunFrame();
    ASSERT_NE(VoiceOf(source), nullptr);
    EXPECT_FLOAT_EQ(VoiceOf(source)->state.pitch, GetParam().heard);
    // The new pitch governs the whole step of the frame that first sees it: 0.84 gives 0.125 *
    // 0.84 = 0.105 s. The clock uses the limited pitch as well, so a pitch of 0 or -1 still moves
    // forward at kMinPitch.
    EXPECT_DOUBLE_EQ(source.Time(), kFrame * GetParam().heard);
}

// Out-of-range pitches go to the nearer limit. NaN compares false with both limits and has no
// nearer one, so it becomes the normal pitch, 1.
INSTANTIATE_TEST_SUITE_P(
    Source, PitchLimits,
    ::testing::Values(PitchCase{"Idle", 0.84f, 0.84f}, PitchCase{"AllFourGroups", 0.98f, 0.98f},
                      PitchCase{"Zero", 0.0f, AudioSource::kMinPitch},
                      PitchCase{"Negative", -1.0f, AudioSource::kMinPitch},
                      PitchCase{"Huge", 100.0f, AudioSource::kMaxPitch},
                      PitchCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1.0f}),
    CaseName{});

TEST_F(Source, ABadFrameTimeNeverRunsASoundBackwards) {
    AudioSource& source = AddSource("chime", ClipOf(1.0));
    source.Play();
    RunFrames(2);
    const double before = source.Time();
    // Calls Update directly to hand it a frame time of its own. A negative or NaN step has to
    // count as no time at all; a NaN added to the clock would stay there for good.
    sound.Update(scene, -1.0f);
    sound.Update(scene, std::numeric_limits<float>::quiet_NaN());
    EXPECT_DOUBLE_EQ(source.Time(), before);
    EXPECT_TRUE(source.IsPlaying());
}

// --- Switched off ------------------------------------------------------------------------------

struct SwitchCase {
    const char* name;
    // Switches the source on or off at one of three levels: the component, its object or the
    // object's parent. The tests below expect the same outcome from each.
    std::function<void(AudioSource&, bool on)> set;
};

class Switching : public NullSoundTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // The parent is needed by the InactiveParent case, which follows Parent() without a null
    // check.
    AudioSource& AddUnderParent() {
        engine::GameObject& parent = scene.CreateObject("drone");
        return AddSource("DroneRotors", ClipOf(1.0), &parent);
    }
};

TEST_P(Switching, ASwitchedOffSourceIsSilentAndStaysStopped) {
    AudioSource& source = AddUnderParent();
    source.loop = true;
    source.Play();
    RunFrames(3);

    GetParam().set(source, false);
    // Checked before any frame runs: the answer follows the switch at once, while the voice is
    // given back at the next sync.
    EXPECT_FALSE(source.IsPlaying());
    RunFrame();
    EXPECT_EQ(VoiceOf(source), nullptr);
    source.Play();  // ignored while switched off
    RunFrame();
    EXPECT_FALSE(source.IsPlaying());

    GetParam().set(source, true);
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());  // not a play-on-start source: switching on is not Play
    EXPECT_EQ(VoiceOf(source), nullptr);
}

TEST_P(Switching, APlayOnStartSourcePlaysFromTheStartWhenSwitchedOnAgain) {
    AudioSource& source = AddUnderParent();
    source.loop = true;
    source.playOnStart = true;
    RunFrames(4);
    // The time must have moved off 0 first, or the later check for 0 could not tell a restart from
    // a sound that carried on.
    ASSERT_GT(source.Time(), 0.0);

    GetParam().set(source, false);
    // This frame between off and on makes the difference: the sync sees the source off and ends
    // its sound. Without it the sound would carry on, as the next test shows.
    RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    GetParam().set(source, true);
    RunFrame();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    ASSERT_NE(VoiceOf(source), nullptr);
    // The source has started twice by now, yet the count is 1: it gave its voice back while off,
    // and the count begins anew when a voice is taken.
    EXPECT_EQ(VoiceOf(source)->starts, 1u);
}

TEST_P(Switching, OffAndOnWithinOneFrameChangesNothing) {
    AudioSource& source = AddUnderParent();
    source.loop = true;
    source.Play();
    RunFrames(2);
    GetParam().set(source, false);
    // No frame comes between the two calls, so no sync ever sees the source off.
    GetParam().set(source, true);
    RunFrame();
    EXPECT_TRUE(source.IsPlaying());
    // The clock runs through as if nothing had happened: a starting frame, then two steps of 1/8
    // s. A restart would show 0 here and a second start on the voice.
    EXPECT_DOUBLE_EQ(source.Time(), 2 * kFrame);
    ASSERT_NE(VoiceOf(source), nullptr);
    EXPECT_EQ(VoiceOf(source)->starts, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Source, Switching,
    ::testing::Values(
        SwitchCase{"DisabledSource", [](AudioSource& s, bool on) { s.SetEnabled(on); }},
        SwitchCase{"InactiveObject", [](AudioSource& s, bool on) { s.Object().SetActive(on); }},
        SwitchCase{"InactiveParent",
                   [](AudioSource& s, bool on) { s.Object().Parent()->SetActive(on); }}),
    CaseName{});

// --- Volume ------------------------------------------------------------------------------------

struct GainCase {
    const char* name;
    float sourceVolume;
    float globalVolume;
    // Each volume is held to 0..1 before the two are multiplied. A source at 3 with a global 0.5
    // gives 1 * 0.5 = 0.5; limiting only the product, 1.5, would give 1.
    float gain;
};

class Gain : public NullSoundTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(Gain, TheGlobalVolumeScalesEverySourcesGain) {
    const GainCase& c = GetParam();
    AudioSource& source = AddSource("chime", ClipOf(5.0));
    source.Play();
    RunFrame();
    source.volume = c.sourceVolume;  // both may change while it plays
    sound.SetVolume(c.globalVolume);
    RunFrame();
    ASSERT_NE(VoiceOf(source), nullptr);
    EXPECT_FLOAT_EQ(VoiceOf(source)->state.gain, c.gain);
    EXPECT_TRUE(source.IsPlaying());  // muted is not stopped
}

// A NaN volume on either side ends in silence, unlike a NaN pitch, which falls back to 1.
INSTANTIATE_TEST_SUITE_P(
    Source, Gain,
    ::testing::Values(
        GainCase{"Full", 1.0f, 1.0f, 1.0f}, GainCase{"HalfSource", 0.5f, 1.0f, 0.5f},
        GainCase{"BothScaled", 0.5f, 0.4f, 0.2f}, GainCase{"SoundOff", 1.0f, 0.0f, 0.0f},
        GainCase{"SourceAboveOne", 3.0f, 0.5f, 0.5f}, GainCase{"GlobalAboveOne", 0.5f, 7.0f, 0.5f},
        GainCase{"GlobalNegative", 0.5f, -1.0f, 0.0f},
        GainCase{"GlobalNotANumber", 1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f},
        GainCase{"SourceNotANumber", std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f}),
    CaseName{});

// The limit is applied to the stored value too, so Volume() reads back what is in force, not what
// was asked for.
TEST_F(Source, TheGlobalVolumeIsClampedAndKept) {
    sound.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.25f);
    sound.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);
    sound.SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.0f);
}

// --- Lifetime ----------------------------------------------------------------------------------

TEST_F(Source, DestroyingTheObjectOrItsParentStopsAndReleasesTheSource) {
    engine::GameObject& drone = scene.CreateObject("drone");
    AudioSource& own = AddSource("own", ClipOf(5.0));
    AudioSource& child = AddSource("DroneRotors", ClipOf(5.0), &drone);
    own.Play();
    child.Play();
    RunFrame();
    ASSERT_EQ(sound.VoicesInUse(), 2);

    // One source is destroyed through its own object, the other through its parent, and both have
    // to stop.
    scene.Destroy(own.Object());
    scene.Destroy(drone);
    EXPECT_FALSE(own.IsPlaying());  // at once, though the object lives to the end of the frame
    EXPECT_FALSE(child.IsPlaying());
    RunFrame();
    EXPECT_EQ(sound.VoicesInUse(), 0);
    // The two sources may be gone after that frame, so the backend's voices are looked at directly
    // instead of through own and child.
    for (const engine::NullVoice& voice : sound.Voices())
        EXPECT_FALSE(voice.inUse);
}

TEST_F(Source, LoadingAnotherSceneReleasesEveryVoice) {
    // Scene 0 holds a listener and a looping source that would play on for ever. Scene 1 is empty,
    // so any voice left after the switch could only come from scene 0.
    scene.SetBuilders(
        {{0,
          [](engine::Scene& s) {
              s.CreateObject("ears").AddComponent<engine::AudioListener>();
              auto& rotors = s.CreateObject("DroneRotors").AddComponent<AudioSource>(ClipOf(1.0));
              rotors.loop = rotors.playOnStart = true;
          }},
         {1, [](engine::Scene&) {}}});
    ASSERT_TRUE(scene.LoadNow(0));
    RunFrame();
    ASSERT_EQ(sound.VoicesInUse(), 1);
    // LoadNow has built its scene by the time it returns, whereas this request is carried out by
    // the frame that follows.
    ASSERT_TRUE(scene.RequestLoad(1));
    RunFrame();
    EXPECT_EQ(sound.VoicesInUse(), 0);
}

TEST_F(Source, AFreedVoiceServesTheNextSource) {
    AudioSource& first = AddSource("first", ClipOf(5.0));
    first.Play();
    RunFrame();
    // The reference to first must not be used past the next frame, which removes its object.
    scene.Destroy(first.Object());
    RunFrame();
    AudioSource& second = AddSource("second", ClipOf(5.0));
    second.Play();
    RunFrame();
    ASSERT_NE(VoiceOf(second), nullptr);
    // A voice that served another source before reports a single start, so nothing of the earlier
    // use leaks into the new one.
    EXPECT_EQ(VoiceOf(second)->starts, 1u);
    EXPECT_EQ(sound.VoicesInUse(), 1);
}

TEST_F(Source, AClonePlaysOnlyByPlayOnStart) {
    AudioSource& quiet = AddSource("chime", ClipOf(5.0));
    AudioSource& rotors = AddSource("DroneRotors", ClipOf(5.0));
    rotors.loop = rotors.playOnStart = true;
    // Playing, but by a call to Play and not by playOnStart; this is the state a clone must not
    // inherit.
    quiet.Play();
    RunFrames(3);

    AudioSource* quietCopy = scene.Clone(quiet.Object()).GetComponent<AudioSource>();
    AudioSource* rotorsCopy = scene.Clone(rotors.Object()).GetComponent<AudioSource>();
    ASSERT_NE(quietCopy, nullptr);
    ASSERT_NE(rotorsCopy, nullptr);
    EXPECT_FALSE(quietCopy->IsPlaying());  // the original's playing sound is not copied
    // The copy shares the very same clip object, not a second set of samples.
    EXPECT_EQ(quietCopy->clip, quiet.clip);
    RunFrame();
    EXPECT_FALSE(quietCopy->IsPlaying());
    EXPECT_TRUE(rotorsCopy->IsPlaying());
    // The original is 0.25 s in when it is cloned, or 0.375 s after this frame, while the copy
    // begins at 0.
    EXPECT_DOUBLE_EQ(rotorsCopy->Time(), 0.0);
    EXPECT_EQ(sound.VoicesInUse(), 3);  // both originals and the rotors' copy
}

// --- More sources than voices ------------------------------------------------------------------

TEST_F(Source, BeyondTheVoicesSourcesPlayOnSilentlyAndTakeAVoiceWhenOneFrees) {
    // Enough sources to leave four without a voice; the 5 s clips outlast the few frames run here,
    // so no voice frees by itself.
    constexpr int kExtra = 4;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < engine::SoundSystem::kVoices + kExtra; ++i) {
        sources.push_back(&AddSource("s", ClipOf(5.0)));
        sources.back()->Play();
    }
    RunFrames(2);
    EXPECT_EQ(sound.VoicesInUse(), engine::SoundSystem::kVoices);
    // Both frames were over the limit, yet the log speaks once.
    EXPECT_EQ(log.Count("sounds at once"), 1);
    for (AudioSource* s : sources)
        EXPECT_TRUE(s->IsPlaying());
    // The last source added is among those left out. It counts as playing all the same, and its
    // clock runs without a voice.
    AudioSource& waiting = *sources.back();
    EXPECT_EQ(VoiceOf(waiting), nullptr);

    for (int i = 0; i < kExtra; ++i)
        sources[i]->Stop();
    RunFrames(2);  // the stopped ones' voices are freed at the first sync, taken at the second
    ASSERT_NE(VoiceOf(waiting), nullptr);
    // After the starting frame and three more the source stands at 0.375 s, and the voice begins
    // there. Starting it at 0 would put what is heard behind the source's own clock.
    EXPECT_DOUBLE_EQ(VoiceOf(waiting)->state.seconds, waiting.Time());  // joins where it is
    EXPECT_GT(waiting.Time(), 0.0);
    EXPECT_EQ(log.Count("sounds at once"), 1);
}

}  // namespace
}  // namespace audio_test
