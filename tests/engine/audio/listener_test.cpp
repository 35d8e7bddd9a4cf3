// Who hears: the earliest enabled listener on an active object, where its transform puts it; and
// without one, silence (the sources play on unheard).

#include "audio_fixture.h"

namespace audio_test {
namespace {

using engine::AudioSource;
using engine::Vec3;

using Listener = NullSoundTest;

// Compares by component with a small tolerance, since positions that pass through a rotation pick
// up float rounding.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(Listener, WithoutAListenerSourcesPlayUnheardAndTheLogSaysSoOnce) {
    // The fixture starts with a listener of its own, so it has to go before the scene is without
    // one.
    scene.Destroy(ears->Object());
    AudioSource& source = AddSource("rotors", ClipOf(1.0));
    source.loop = true;
    source.Play();
    RunFrames(3);
    EXPECT_FALSE(sound.Listener().present);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_NE(VoiceOf(source), nullptr);
    // The source keeps its voice at gain 0 rather than losing it, which is why a listener added
    // later makes it heard without another Play.
    EXPECT_FLOAT_EQ(VoiceOf(source)->state.gain, 0.0f);
    EXPECT_EQ(log.Count("No audio listener"), 1);

    AddListener("MainCamera");
    RunFrame();
    EXPECT_TRUE(sound.Listener().present);
    EXPECT_FLOAT_EQ(VoiceOf(source)->state.gain, 1.0f);
}

TEST_F(Listener, TheEarliestEnabledListenerOnAnActiveObjectHears) {
    // The order of these calls matters: both cameras rank behind the fixture's listener, and main
    // ranks ahead of onboard.
    engine::AudioListener& main = AddListener("MainCamera", {1, 2, 3});
    engine::AudioListener& onboard = AddListener("Cam2", {0, 0, -2});

    RunFrame();
    ExpectNear(sound.Listener().position, {0, 0, 0});  // the fixture's, added first

    ears->SetEnabled(false);
    // With onboard left enabled this step would still pass. Switching it off makes the later
    // switch a real change from off to on.
    onboard.SetEnabled(false);
    RunFrame();
    ExpectNear(sound.Listener().position, {1, 2, 3});

    // The camera switch: the chase camera's listener off, the on-board one's on.
    main.SetEnabled(false);
    onboard.SetEnabled(true);
    RunFrame();
    ExpectNear(sound.Listener().position, {0, 0, -2});

    // The component itself stays enabled here; its inactive object alone rules it out, and no
    // other enabled listener remains.
    onboard.Object().SetActive(false);
    RunFrame();
    EXPECT_FALSE(sound.Listener().present);
}

TEST_F(Listener, TheListenerFollowsItsTransformThroughItsParents) {
    ears->SetEnabled(false);
    engine::GameObject& drone = scene.CreateObject("drone");
    engine::GameObject& camera = scene.CreateObject("Cam2", &drone);
    camera.GetTransform().SetLocalPosition({0, 0.2f, 1.2f});
    camera.AddComponent<engine::AudioListener>();

    drone.GetTransform().SetPosition({10, 0, 0});
    drone.GetTransform().SetEulerAngles({0, 90, 0});  // nose towards +x
    RunFrame();
    // The yaw of 90 degrees turns the camera's local offset (0, 0.2, 1.2) into (1.2, 0.2, 0), and
    // the drone's place at (10, 0, 0) makes that (11.2, 0.2, 0).
    ExpectNear(sound.Listener().position, {11.2f, 0.2f, 0});
    ExpectNear(sound.Listener().forward, {1, 0, 0});
    ExpectNear(sound.Listener().up, {0, 1, 0});

    // Only the parent moves, in world space, so the camera's height goes from 0.2 to 5.2 with its
    // own local position untouched.
    drone.GetTransform().Translate({0, 5, 0}, engine::Space::World);
    RunFrame();
    ExpectNear(sound.Listener().position, {11.2f, 5.2f, 0});
}

TEST_F(Listener, ASpatialSourceTakesItsObjectsWorldPlaceAndDistances) {
    engine::GameObject& rival = scene.CreateObject("rival");
    AudioSource& rotors = AddSource("DroneRotors", ClipOf(1.0), &rival);
    // The source sits 1 above its parent, so a rival at (5, 0, 7) puts the voice at (5, 1, 7). The
    // world position must reach the voice, not this local one.
    rotors.GetTransform().SetLocalPosition({0, 1, 0});
    rotors.loop = rotors.spatial = true;
    rotors.minDistance = 3;
    rotors.maxDistance = 80;
    AudioSource& flat = AddSource("chime", ClipOf(1.0));
    rotors.Play();
    flat.Play();

    rival.GetTransform().SetPosition({5, 0, 7});
    RunFrame();
    ASSERT_NE(VoiceOf(rotors), nullptr);
    ASSERT_NE(VoiceOf(flat), nullptr);
    const engine::VoiceState& placed = VoiceOf(rotors)->state;
    EXPECT_TRUE(placed.spatial);
    ExpectNear(placed.position, {5, 1, 7});
    EXPECT_FLOAT_EQ(placed.minDistance, 3);
    EXPECT_FLOAT_EQ(placed.maxDistance, 80);
    EXPECT_FALSE(VoiceOf(flat)->state.spatial);

    // Moved while the sound plays: the position is taken again at the next frame, not just at the
    // start.
    rival.GetTransform().SetPosition({-5, 0, 0});
    RunFrame();
    ExpectNear(VoiceOf(rotors)->state.position, {-5, 1, 0});
}

}  // namespace
}  // namespace audio_test
