#pragma once
// The cameras of a gameplay session, a part of the session component: which of the three cameras
// shows the game under a camera code, with which panel, sound listener, post-processing effects
// and draw distance; and the on-board camera's small floating motion and its shake on a gate.
//
//   SetActiveCamera   0 chase, 5 / 6 on-board front / rear: the flight views; 2 success, 3 pause,
//                     4 fail: the end-screen camera behind a panel; any other code is only kept
//   GetCameraActive   the last flight view (0, 5 or 6), for the panels to return to
//   SnapChaseCamera   the chase camera straight to its place behind the drone (the race start;
//                     and SetActiveCamera when the chase view takes over from an on-board one)
//   ActivateShake     the rear on-board camera shakes for shakeDuration (a gate passed)
//   FloatAndShake     the per-frame step of the on-board camera: floating, or the shake
//
// The scene side: the object tagged "MainCamera" carries the chase camera, its CameraFollow, a
// PostProcessVolume and an AudioListener; the object tagged "Cam2" the on-board camera with its
// own volume and listener; a third camera (with CameraStop) shows the panels, whose objects are
// "Canvas", "CanvasSuccess", "CanvasPause" and "CanvasFail".

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"

namespace velkor::flight {

// What the drone assembler hands the session.
struct SessionViews {
    engine::Ref<engine::Camera> cam0;    // the chase camera
    engine::Ref<engine::Camera> cam2;    // the end-screen camera behind the panels
    engine::Ref<engine::Camera> camFPV;  // the on-board camera
    engine::Ref<engine::Canvas> gameplayCanvas, endCanvas, pauseCanvas, failCanvas;
    engine::Ref<engine::PostProcessVolume> volumeMainCamera, volumeCam2;
};

class SessionCameras {
public:
    // --- Operations -----------------------------------------------------------------------------
    // The effects of a flight camera's volume follow the stored switches velkor_ao … velkor_grain.
    void SetActiveCamera(int cam, engine::Scene& scene, const engine::SettingsStore& store);
    int GetCameraActive() const { return cameraActive; }
    void SnapChaseCamera(engine::Scene& scene);
    void ActivateShake(float now);
    // `frameTime` and `now` in seconds; the random source draws the floating speeds and the shake.
    void FloatAndShake(float frameTime, float now, engine::Random& random);

    // --- Fields ---------------------------------------------------------------------------------
    SessionViews views;
    int activeCameraNo = 0;  // the last code set
    int cameraActive = 0;    // the last flight code (0, 5 or 6)
    float angleX = 0.0f;     // phases of the floating, radians
    float angleY = 0.0f;
    float angleZ = 0.0f;
    bool floatingActive = false;  // the rear on-board camera floats (not while it shakes)
    bool shakeActive = false;
    float shakeDuration = 0.3f;         // seconds
    float shakeAmount = 0.02f;          // radius of the shake
    engine::Vec3 originalCamPos{0.0f};  // the on-board camera's local position the shake returns to
    float initTimeShake = 0.0f;         // when the shake began
    // Far clipping distance of the flight cameras; the graphics quality sets it [400].
    float maxDistance = 400.0f;

    // The on-board camera in the drone's frame: ahead and a little up, looking straight ahead;
    // or behind and above, far enough back that the drone keeps to the lower middle of the view,
    // tilted up so that at full forward tilt (30 degrees nose down) the course ahead still shows
    // above it.
    static constexpr engine::Vec3 kFrontCameraPosition{0.0f, 0.2f, 1.2f};
    static constexpr engine::Vec3 kRearCameraPosition{0.0f, 0.5f, -5.0f};
    static constexpr float kRearCameraUptilt = 6.0f;  // degrees

private:
    void ShowFlightView(int cam, engine::Scene& scene, const engine::SettingsStore& store);
    void ShowPanelView(int cam, engine::Scene& scene);
    engine::Transform* OnBoardCamera() const;

    // The chase view is shown and follows the drone; switched on from an on-board view (or at
    // the session's start) it snaps into place rather than glide in from where it was left. A
    // panel in between leaves it where it was, so coming back from the pause is seamless.
    bool chaseFollowing_ = false;
};

// Shows or hides a panel: its canvas, canvas scaler and input raycaster together.
void ShowCanvas(engine::GameObject* canvasObject, bool show);
// Whether the panel is drawn (its canvas enabled on an active object); false without one.
bool CanvasShown(const engine::GameObject* canvasObject);

}  // namespace velkor::flight
