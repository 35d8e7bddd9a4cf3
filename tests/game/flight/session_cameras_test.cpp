// The session's cameras: what each camera code switches on and off, the on-board camera's
// floating and shake, and the two cameras that move by themselves (CameraFollow, CameraStop).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight_fixture.h"
#include "session_fixture.h"
#include "vec_expect.h"

namespace session_test {
namespace {

using engine::Vec3;
namespace keys = velkor::keys;

// A component that is missing reads as off, the same as one that is there but disabled. Only a
// true result proves that the component exists.
template <class T>
bool On(const engine::GameObject* object) {
    const T* component = object->GetComponent<T>();
    return component && component->Enabled();
}

// What a camera code leaves switched on.
struct View {
    // ExpectView reads cam0 from mainCamera, camFPV from onBoard and cam2 from endCamera.
    bool cam0, camFPV, cam2;
    bool gameplay, success, pause, fail;  // canvas, scaler and raycaster alike
    // The CameraFollow component on the main camera, checked apart from the Camera beside it.
    bool follow;
};

struct ViewCase {
    int code;
    View view;
};

// The checks are EXPECT, not ASSERT, so one wrong switch does not hide the others. `what` tells
// which code or step failed when a test calls this in a loop.
void ExpectView(const SessionStage& stage, const View& v, const std::string& what) {
    const SessionScene& p = stage.parts;
    EXPECT_EQ(On<engine::Camera>(p.mainCamera), v.cam0) << what;
    EXPECT_EQ(On<engine::Camera>(p.onBoard), v.camFPV) << what;
    EXPECT_EQ(On<engine::Camera>(p.endCamera), v.cam2) << what;
    EXPECT_EQ(On<velkor::flight::CameraFollow>(p.mainCamera), v.follow) << what;
    // The canvas, its scaler and its raycaster are compared one by one, so a panel that is hidden
    // but keeps its raycaster on still fails.
    const std::pair<const engine::Canvas*, bool> panels[] = {
        {p.gameplay, v.gameplay}, {p.success, v.success}, {p.pause, v.pause}, {p.fail, v.fail}};
    for (const auto& [canvas, shown] : panels) {
        const std::string name = what + " " + canvas->Object().Name();
        EXPECT_EQ(canvas->Enabled(), shown) << name;
        EXPECT_EQ(On<engine::CanvasScaler>(&canvas->Object()), shown) << name;
        EXPECT_EQ(On<engine::InputRaycaster>(&canvas->Object()), shown) << name;
    }
}

// Looks at the effects inside the profile, not at whether the volume component is enabled, so the
// two can be checked apart. The camera must carry a PostProcessVolume, as the pointer is used
// unchecked.
bool AnyEffect(const engine::GameObject* camera) {
    return camera->GetComponent<engine::PostProcessVolume>()->profile.AnyEnabled();
}

class SessionCameraTest : public ::testing::Test {
protected:
    // The stored effect settings alternate between 1 and 0, so two neighbouring effects swapped by
    // mistake would show up.
    SessionCameraTest() {
        stage.store->SetInt(keys::kAo, 1);
        stage.store->SetInt(keys::kBloom, 0);
        stage.store->SetInt(keys::kDof, 1);
        stage.store->SetInt(keys::kMBlur, 0);
        stage.store->SetInt(keys::kGrain, 1);
        // The session's PlayerManager is added during this first frame. The settings above must be
        // in the store before it, and Session() can be used only after it.
        stage.Frame();
    }
    velkor::flight::PlayerManager& Session() { return stage.Session(); }
    // Measured relative to the parent, so the drone's own movement does not count as movement of
    // the camera.
    Vec3 OnBoardLocal() const { return stage.parts.onBoard->GetTransform().LocalPosition(); }

    SessionStage stage;
};

TEST_F(SessionCameraTest, EachCodeShowsItsCameraAndPanel) {
    // The flags follow the order of View: three cameras, four panels, then the chase component.
    // The row for 3, for example, sets the third and sixth flags: end camera and pause panel.
    // Codes 5 and 6 have equal rows because they differ only in where the on-board camera sits.
    const ViewCase cases[] = {
        {0, {true, false, false, true, false, false, false, true}},
        {5, {false, true, false, true, false, false, false, false}},
        {6, {false, true, false, true, false, false, false, false}},
        {2, {false, false, true, false, true, false, false, false}},
        {3, {false, false, true, false, false, true, false, false}},
        {4, {false, false, true, false, false, false, true, false}},
    };
    // The codes run one after another on the same stage, so each must also switch off what the one
    // before left on. Going from 6 to 2, for instance, has to drop the on-board camera and the
    // gameplay panel.
    for (const ViewCase& c : cases) {
        Session().SetActiveCamera(c.code);
        EXPECT_EQ(Session().cameras.activeCameraNo, c.code);
        ExpectView(stage, c.view, "code " + std::to_string(c.code));
    }
}

TEST_F(SessionCameraTest, FlightViewsMoveTheListenerTheEffectsAndTheDrawDistance) {
    const SessionScene& p = stage.parts;
    // Changed after the session has started, so the far clip of 250 can only come from the
    // SetActiveCamera calls that follow.
    Session().cameras.maxDistance = 250.0f;
    for (int code : {5, 6}) {
        Session().SetActiveCamera(code);
        EXPECT_EQ(Session().GetCameraActive(), code);
        EXPECT_FALSE(On<engine::AudioListener>(p.mainCamera));
        EXPECT_TRUE(On<engine::AudioListener>(p.onBoard));
        EXPECT_FALSE(On<engine::PostProcessVolume>(p.mainCamera));
        EXPECT_TRUE(On<engine::PostProcessVolume>(p.onBoard));
        // The volume being off is not enough: the effects in the profile of the unused camera must
        // be cleared as well.
        EXPECT_FALSE(AnyEffect(p.mainCamera)) << code;
        // These five follow the 1, 0, 1, 0, 1 that the fixture stored.
        const auto& fx = p.onBoard->GetComponent<engine::PostProcessVolume>()->profile;
        EXPECT_TRUE(fx.ambientOcclusion.enabled);
        EXPECT_FALSE(fx.bloom.enabled);
        EXPECT_TRUE(fx.depthOfField.enabled);
        EXPECT_FALSE(fx.motionBlur.enabled);
        EXPECT_TRUE(fx.grain.enabled);
        EXPECT_EQ(p.onBoard->GetComponent<engine::Camera>()->farClip, 250.0f);
        // Ahead looking straight on, or behind and above looking a little up.
        const float up = glm::radians(code == 5 ? 0.0f : 6.0f);
        velkor_test::ExpectVecNear(OnBoardLocal(),
                                   code == 5 ? Vec3{0.0f, 0.2f, 1.2f} : Vec3{0.0f, 0.5f, -5.0f});
        // Turning the forward axis by the local rotation gives the viewing direction. For code 6
        // that is (0, sin 6°, cos 6°), about (0, 0.105, 0.995); for code 5 it is straight ahead,
        // (0, 0, 1).
        velkor_test::ExpectVecNear(p.onBoard->GetTransform().LocalRotation() * engine::kForward,
                                   Vec3{0.0f, std::sin(up), std::cos(up)}, 1e-5f, "looking");
    }
    EXPECT_EQ(p.onBoard->Parent(), &stage.Drone());  // the assembler put it on the drone

    // Going back to the chase view must undo the whole handover: listener, volume and effects
    // return to the main camera, which also gets the draw distance.
    Session().SetActiveCamera(0);
    EXPECT_EQ(Session().GetCameraActive(), 0);
    EXPECT_TRUE(On<engine::AudioListener>(p.mainCamera));
    EXPECT_FALSE(On<engine::AudioListener>(p.onBoard));
    EXPECT_TRUE(On<engine::PostProcessVolume>(p.mainCamera));
    EXPECT_FALSE(On<engine::PostProcessVolume>(p.onBoard));
    EXPECT_FALSE(AnyEffect(p.onBoard));
    const auto& fx = p.mainCamera->GetComponent<engine::PostProcessVolume>()->profile;
    EXPECT_TRUE(fx.ambientOcclusion.enabled && fx.depthOfField.enabled && fx.grain.enabled);
    EXPECT_FALSE(fx.bloom.enabled || fx.motionBlur.enabled);
    EXPECT_EQ(p.mainCamera->GetComponent<engine::Camera>()->farClip, 250.0f);
}

// A panel code changes the shown camera and canvas, but GetCameraActive keeps answering with the
// last flight view. Passing that answer back to SetActiveCamera is how a panel is left.
TEST_F(SessionCameraTest, APanelViewAndBackRestoresTheFlightViewUnchanged) {
    const SessionScene& p = stage.parts;
    Session().SetActiveCamera(6);
    Session().SetActiveCamera(3);
    EXPECT_EQ(Session().GetCameraActive(), 6);          // the panels keep the flight choice
    EXPECT_TRUE(On<engine::AudioListener>(p.onBoard));  // listeners and effects stay
    EXPECT_TRUE(AnyEffect(p.onBoard));
    Session().SetActiveCamera(Session().GetCameraActive());
    ExpectView(stage, {false, true, false, true, false, false, false, false}, "back to 6");
    EXPECT_TRUE(On<engine::AudioListener>(p.onBoard));
    EXPECT_TRUE(AnyEffect(p.onBoard));
    EXPECT_FALSE(AnyEffect(p.mainCamera));
}

// Switched on from an on-board view, the chase camera starts at its place behind the drone, not
// where it was left; back from a panel, its spring carries on as it was.
TEST_F(SessionCameraTest, TheChaseCameraSnapsBehindTheDroneWhenItTakesOverFromAnOnBoardView) {
    engine::GameObject& chase = *stage.parts.mainCamera;
    auto& follow = *chase.GetComponent<velkor::flight::CameraFollow>();
    follow.offset = {0.0f, 2.0f, -6.0f};
    engine::Transform& drone = stage.Drone().GetTransform();
    Session().SetActiveCamera(6);
    // No frame runs between this move and the switch to code 0. The camera is left some 360 units
    // behind, so it can reach its place in time only if SetActiveCamera puts it there.
    drone.SetPosition(drone.Position() + Vec3{200.0f, 40.0f, 300.0f});  // flown on meanwhile
    drone.SetRotation(engine::Euler(10.0f, 90.0f, 0.0f));
    // A leftover speed that would carry the camera off its place if the switch did not clear it.
    follow.velocity = {0.0f, 0.0f, 50.0f};

    Session().SetActiveCamera(0);
    // TransformPoint turns the offset with the drone, so after the 90 degree yaw "behind" is no
    // longer along the world's z.
    const Vec3 target = drone.TransformPoint(follow.offset);
    velkor_test::ExpectVecNear(chase.GetTransform().Position(), target, 1e-3f, "at its place");
    velkor_test::ExpectVecNear(chase.GetTransform().Forward(),
                               engine::Normalized(drone.Position() - target), 1e-4f, "looking");
    velkor_test::ExpectVecNear(follow.velocity, Vec3{0.0f}, 0.0f, "the spring at rest");

    // Three units off target and moving: a state that a snap would wipe out. The tolerance of zero
    // below proves that the panel and the way back touched neither position nor speed.
    const Vec3 lagging = target + Vec3{0.0f, 0.0f, -3.0f};
    chase.GetTransform().SetPosition(lagging);
    follow.velocity = {0.0f, 0.0f, 20.0f};
    Session().SetActiveCamera(3);
    Session().SetActiveCamera(Session().GetCameraActive());
    velkor_test::ExpectVecNear(chase.GetTransform().Position(), lagging, 0.0f, "after the pause");
    velkor_test::ExpectVecNear(follow.velocity, Vec3{0.0f, 0.0f, 20.0f}, 0.0f, "still moving");
}

// Codes without a view of their own are recorded in activeCameraNo, while the view of code 5 stays
// up and GetCameraActive still answers 5.
TEST_F(SessionCameraTest, OtherCodesOnlyKeepTheCodeAndStopTheFloating) {
    Session().SetActiveCamera(5);
    for (int code : {1, 7, -3}) {
        Session().SetActiveCamera(code);
        EXPECT_EQ(Session().cameras.activeCameraNo, code);
        EXPECT_EQ(Session().GetCameraActive(), 5);
        ExpectView(stage, {false, true, false, true, false, false, false, false},
                   "code " + std::to_string(code));
        // Taken after the switch, so ten frames without any movement show that the code itself
        // ended the floating.
        const Vec3 before = OnBoardLocal();
        stage.Frames(10);
        velkor_test::ExpectVecNear(OnBoardLocal(), before, 0.0f, "no floating");
    }
}

TEST_F(SessionCameraTest, OnBoardCamerasFloatToAndFro) {
    struct Float {
        int code;
        Vec3 amplitude;  // the most one frame moves it on each axis
    };
    for (const Float& f :
         {Float{5, {0.015f, 0.02f, 0.001f}}, Float{6, {0.0025f, 0.003f, 0.003f}}}) {
        Session().SetActiveCamera(f.code);
        Vec3 last = OnBoardLocal();
        // Counts the frames in which the camera moved at all; it has to equal the number of frames
        // run, so the floating may not pause.
        int moved = 0;
        int turns = 0;  // the x drift changing direction
        float lastStepX = 0.0f;
        // 900 frames of 1/60 s are 15 seconds, time enough for the drift to turn round at least
        // once.
        for (int frame = 0; frame < 900; ++frame) {
            stage.Frame();
            const Vec3 step = OnBoardLocal() - last;
            last = OnBoardLocal();
            moved += glm::length(step) > 0.0f ? 1 : 0;
            // The small slack covers the rounding left by subtracting two float positions.
            EXPECT_LE(std::abs(step.x), f.amplitude.x + 1e-6f);
            EXPECT_LE(std::abs(step.y), f.amplitude.y + 1e-6f);
            EXPECT_LE(std::abs(step.z), f.amplitude.z + 1e-6f);
            // Two successive steps with opposite signs give a negative product, which marks a
            // turn. The first frame cannot count, because lastStepX is still zero.
            turns += step.x * lastStepX < 0.0f ? 1 : 0;
            lastStepX = step.x;
        }
        EXPECT_EQ(moved, 900) << f.code;
        EXPECT_GE(turns, 1) << f.code;
    }
}

TEST_F(SessionCameraTest, TheRearCameraShakesForAFewTenthsOnAGateThenFloatsAgain) {
    Session().SetActiveCamera(6);
    stage.Frames(5);
    // After five frames of floating this is no longer the rear base of (0, 0.5, -5), so the check
    // at the end proves a return to where the shake began, not to the base.
    const Vec3 original = OnBoardLocal();
    const float start = stage.Now();
    Session().ActivateShake();
    // Floating rests during the shake, so only one of them moves the camera at a time.
    EXPECT_FALSE(Session().cameras.floatingActive);
    float furthest = 0.0f;
    // The limit of one second keeps the test from hanging if the shake never ends.
    while (Session().cameras.shakeActive && stage.Now() - start < 1.0f) {
        stage.Frame();
        // The frame that ends the shake has already put the camera back, so its distance says
        // nothing about the shake.
        if (!Session().cameras.shakeActive) break;
        const float d = engine::Distance(OnBoardLocal(), original);
        EXPECT_LE(d, 0.02f + 1e-6f);
        furthest = std::max(furthest, d);
    }
    EXPECT_GT(furthest, 0.005f);  // it did shake
    // The shake can end only on a frame boundary, so one and a half frames, 0.025 s, are allowed
    // around 0.3 s.
    EXPECT_NEAR(stage.Now() - start, 0.3f, 1.5f / 60.0f);
    velkor_test::ExpectVecNear(OnBoardLocal(), original, 0.0f, "back where it began");
    EXPECT_TRUE(Session().cameras.floatingActive);
    stage.Frame();
    EXPECT_GT(engine::Distance(OnBoardLocal(), original), 0.0f);  // floating on from there
}

TEST_F(SessionCameraTest, TheFrontCameraShowsNoShake) {
    Session().SetActiveCamera(5);
    Session().ActivateShake();
    const Vec3 before = OnBoardLocal();
    stage.Frame();
    // One frame of floating moves it by at most the floating's own amplitudes.
    const Vec3 step = OnBoardLocal() - before;
    EXPECT_LE(std::abs(step.x), 0.015f);
    EXPECT_LE(std::abs(step.y), 0.02f);
    EXPECT_LE(std::abs(step.z), 0.001f);
    EXPECT_TRUE(Session().cameras.shakeActive);  // pending, for the rear camera
}

// The shake is requested while the camera stands at the front place. When it ends under code 6,
// the camera must rest at the rear base, not at the place it had when the shake was asked for.
TEST_F(SessionCameraTest, AShakePendingFromAnotherViewSettlesAtTheRearBase) {
    Session().SetActiveCamera(5);
    Session().ActivateShake();
    Session().SetActiveCamera(6);
    // Sixty frames are one second, well beyond the 0.3 s a shake lasts.
    for (int frame = 0; frame < 60 && Session().cameras.shakeActive; ++frame)
        stage.Frame();
    EXPECT_FALSE(Session().cameras.shakeActive);
    velkor_test::ExpectVecNear(OnBoardLocal(), Vec3{0.0f, 0.5f, -5.0f}, 1e-6f);
}

// --- Cameras that move by themselves ------------------------------------------------------------

class MovingCameraTest : public ::testing::Test {
protected:
    // The body is kinematic, so gravity does not pull the drone down and it moves only when a test
    // moves it.
    MovingCameraTest() {
        drone = &stage.scene.CreateObject("drone");
        drone->SetTag("Player");
        drone->GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
        body = &drone->AddComponent<engine::RigidBody>();
        body->isKinematic = true;
    }
    flight_test::Stage stage;
    // Both pointers refer to objects owned by the stage's scene.
    engine::GameObject* drone = nullptr;
    engine::RigidBody* body = nullptr;
};

TEST_F(MovingCameraTest, TheChaseCameraGlidesBehindTheDroneWithinItsSpeedLimit) {
    engine::GameObject& camera = stage.scene.CreateObject("Chase");
    camera.GetTransform().SetPosition({100.0f, 10.0f, 0.0f});
    auto& follow = camera.AddComponent<velkor::flight::CameraFollow>();
    // Despite its name, dronePos takes the drone's rigid body, not a position.
    follow.dronePos = body;
    follow.offset = {0.0f, 3.0f, -8.0f};
    follow.maxSpeed = 30.0f;
    // Turned to face +x and rolled: the offset turns with it.
    drone->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 20.0f));
    // With the nose towards +x the place behind the drone is at x = -8. The camera starts at x =
    // 100 and has 108 units to cover, at least 3.6 s at 30 units a second, so the ten seconds
    // below leave time to settle.
    const Vec3 target = drone->GetTransform().TransformPoint({0.0f, 3.0f, -8.0f});
    Vec3 last = camera.GetTransform().Position();
    float fastest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        stage.Frame();
        // The distance covered in one frame times 60 gives units per second.
        fastest =
            std::max(fastest, engine::Distance(camera.GetTransform().Position(), last) * 60.0f);
        last = camera.GetTransform().Position();
    }
    EXPECT_LE(fastest, 30.0f * 1.01f);
    EXPECT_GT(fastest, 30.0f * 0.9f);  // it did hurry at first
    velkor_test::ExpectVecNear(camera.GetTransform().Position(), target, 1e-2f, "settled");
    const Vec3 toDrone = glm::normalize(drone->GetTransform().Position() - target);
    velkor_test::ExpectVecNear(camera.GetTransform().Forward(), toDrone, 1e-3f, "looks at it");
    EXPECT_GT(glm::dot(camera.GetTransform().Up(), drone->GetTransform().Up()), 0.9f);  // rolls
}

TEST_F(MovingCameraTest, TheEndScreenCameraCirclesTheDroneAtFiveDegreesASecond) {
    engine::GameObject& camera = stage.scene.CreateObject("End");
    camera.AddComponent<velkor::flight::CameraStop>();
    stage.Frame();
    const Vec3 start = camera.GetTransform().Position() - drone->GetTransform().Position();
    // The first frame has already turned the camera a little. The allowance is the offset's
    // length, 3.61, times 5/360, about 0.05; one frame at 5 degrees a second moves it only about
    // 0.003.
    EXPECT_LT(engine::Distance(start, Vec3{0.0f, 3.0f, -2.0f}),
              engine::Distance(Vec3{0.0f}, Vec3{0.0f, 3.0f, -2.0f}) * 5.0f / 360.0f);
    stage.RunFor(18.0f);                                     // 90 degrees
    drone->GetTransform().SetPosition({5.0f, 20.0f, 5.0f});  // it follows the drone
    stage.Frame();
    const Vec3 now = camera.GetTransform().Position() - drone->GetTransform().Position();
    // The two extra frames are the one before RunFor and the one after the drone moved. The turn
    // is -90.17 degrees, which takes (0, 3, -2) to about (2, 3, 0).
    const Vec3 expected =
        engine::AngleAxis(-5.0f * (18.0f + 2.0f / 60.0f), engine::kUp) * Vec3{0.0f, 3.0f, -2.0f};
    velkor_test::ExpectVecNear(now, expected, 0.02f);
}

}  // namespace
}  // namespace session_test
