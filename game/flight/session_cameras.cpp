/*
 * Switches the gameplay scene between its flight views and its panel views, and moves the on-board
 * camera while it is in use. SetActiveCamera records the code and hands it to ShowFlightView or
 * ShowPanelView, which turn cameras, canvases and panel input on or off together so that one view
 * shows at a time. FloatAndShake then runs every frame and picks its motion from that recorded
 * code. ActivateShake and FloatAndShake share the floating and shake flags, the start time and the
 * resting position. Missing objects and components are skipped throughout.
 */
#include "game/flight/session_cameras.h"

#include <cmath>
#include <string_view>

#include "engine/audio/audio_listener.h"
#include "engine/scene/game_object.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/camera_follow.h"

namespace velkor::flight {
namespace {

constexpr std::string_view kChaseCameraTag = "MainCamera";
constexpr std::string_view kOnBoardCameraTag = "Cam2";
constexpr std::string_view kSuccessCanvas = "CanvasSuccess";
constexpr std::string_view kPauseCanvas = "CanvasPause";
constexpr std::string_view kFailCanvas = "CanvasFail";

template <class T>
void Enable(T* component, bool on) {
    if (component) component->SetEnabled(on);
}

template <class T>
void Enable(const engine::Ref<T>& ref, bool on) {
    Enable(ref.Get(), on);
}

template <class T>
T* ComponentOf(const engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// An empty reference gives null, which ShowCanvas accepts, so a scene without one of the panels
// still switches views.
engine::GameObject* ObjectOf(const engine::Ref<engine::Canvas>& canvas) {
    return canvas ? &canvas->Object() : nullptr;
}

// The five effects of a volume: all off, or as the player's stored switches say.
void ApplyEffects(engine::PostProcessVolume* volume, const engine::SettingsStore* store) {
    if (!volume) return;
    // With a null store each effect reads as off, which is how the volume of the view not in use
    // is cleared. Only a stored 1 turns an effect on.
    auto on = [store](std::string_view key) { return store && store->GetInt(key) == 1; };
    engine::PostProcessProfile& p = volume->profile;
    p.ambientOcclusion.enabled = on(keys::kAo);
    p.bloom.enabled = on(keys::kBloom);
    p.depthOfField.enabled = on(keys::kDof);
    p.motionBlur.enabled = on(keys::kMBlur);
    p.grain.enabled = on(keys::kGrain);
}

// The scaler and raycaster of a named panel: whether it scales and takes touches.
void EnablePanelInput(engine::Scene& scene, std::string_view name, bool on) {
    engine::GameObject* panel = scene.Find(name);
    Enable(ComponentOf<engine::CanvasScaler>(panel), on);
    Enable(ComponentOf<engine::InputRaycaster>(panel), on);
}

}  // namespace

// Switches the three components and leaves the object itself active, so its other components are
// not affected.
void ShowCanvas(engine::GameObject* canvasObject, bool show) {
    Enable(ComponentOf<engine::Canvas>(canvasObject), show);
    Enable(ComponentOf<engine::CanvasScaler>(canvasObject), show);
    Enable(ComponentOf<engine::InputRaycaster>(canvasObject), show);
}

// An enabled canvas on an inactive object counts as not shown, and so does a null object or one
// without a canvas.
bool CanvasShown(const engine::GameObject* canvasObject) {
    const auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    return canvas && canvas->IsActiveAndEnabled();
}

engine::Transform* SessionCameras::OnBoardCamera() const {
    engine::Camera* camera = views.camFPV.Get();
    return camera ? &camera->GetTransform() : nullptr;
}

void SessionCameras::SetActiveCamera(int cam, engine::Scene& scene,
                                     const engine::SettingsStore& store) {
    // Set before the switch and for unknown codes too. FloatAndShake compares this value, so with
    // any code but the two on-board ones the camera gets no motion.
    activeCameraNo = cam;
    switch (static_cast<CameraCode>(cam)) {
        case CameraCode::Chase:
        case CameraCode::OnBoardFront:
        case CameraCode::OnBoardRear:
            ShowFlightView(cam, scene, store);
            break;
        case CameraCode::Success:
        case CameraCode::Pause:
        case CameraCode::Fail:
            ShowPanelView(cam, scene);
            break;
        default:
            break;  // not a view: only the code is kept
    }
}

void SessionCameras::ShowFlightView(int cam, engine::Scene& scene,
                                    const engine::SettingsStore& store) {
    const bool chase = cam == static_cast<int>(CameraCode::Chase);
    engine::GameObject* chaseObject = scene.FindWithTag(kChaseCameraTag);
    engine::GameObject* onBoardObject = scene.FindWithTag(kOnBoardCameraTag);

    Enable(ComponentOf<CameraFollow>(chaseObject), chase);
    Enable(views.volumeMainCamera, chase);
    Enable(views.volumeCam2, !chase);
    Enable(ComponentOf<engine::AudioListener>(chaseObject), chase);
    Enable(ComponentOf<engine::AudioListener>(onBoardObject), !chase);
    // Only flight views are kept here. Panel views leave it alone, so it still names the view to
    // go back to after a pause.
    cameraActive = cam;

    Enable(views.cam0, chase);
    Enable(views.camFPV, !chase);
    Enable(views.cam2, false);
    ShowCanvas(ObjectOf(views.gameplayCanvas), true);
    ShowCanvas(ObjectOf(views.endCanvas), false);
    ShowCanvas(ObjectOf(views.pauseCanvas), false);
    ShowCanvas(ObjectOf(views.failCanvas), false);
    EnablePanelInput(scene, kFailCanvas, false);
    EnablePanelInput(scene, kSuccessCanvas, false);
    EnablePanelInput(scene, kPauseCanvas, false);

    if (chase) {
        // Snaps only when the last flight view was not the chase one. After a pause in the chase
        // view the camera carries on from where it stopped, without a jump.
        if (!chaseFollowing_) SnapChaseCamera(scene);
    } else {
        const bool front = cam == static_cast<int>(CameraCode::OnBoardFront);
        const engine::Vec3 base = front ? kFrontCameraPosition : kRearCameraPosition;
        // Floating adds to the local position frame after frame, so choosing the view puts the
        // camera back on its exact mount and drops that drift.
        if (engine::Transform* onBoard = OnBoardCamera()) {
            onBoard->SetLocalPosition(base);
            onBoard->SetLocalRotation(
                front ? engine::kIdentity : engine::AngleAxis(-kRearCameraUptilt, engine::kRight));
        }
        // A shake still pending from another view settles at the new base position.
        if (shakeActive) originalCamPos = base;
    }
    chaseFollowing_ = chase;
    engine::GameObject* shown = chase ? chaseObject : onBoardObject;
    if (auto* camera = ComponentOf<engine::Camera>(shown)) camera->farClip = maxDistance;
    ApplyEffects(chase ? views.volumeMainCamera.Get() : views.volumeCam2.Get(), &store);
    ApplyEffects(chase ? views.volumeCam2.Get() : views.volumeMainCamera.Get(), nullptr);
}

void SessionCameras::SnapChaseCamera(engine::Scene& scene) {
    if (auto* follow = ComponentOf<CameraFollow>(scene.FindWithTag(kChaseCameraTag)))
        follow->SnapToTarget();
}

// Following stops along with the flight cameras, and cam2 renders behind whichever panel is shown.
// Volumes, audio listeners and chaseFollowing_ stay as the last flight view left them.
void SessionCameras::ShowPanelView(int cam, engine::Scene& scene) {
    engine::GameObject* chaseObject = scene.FindWithTag(kChaseCameraTag);
    Enable(ComponentOf<CameraFollow>(chaseObject), false);
    Enable(views.cam0, false);
    Enable(views.camFPV, false);
    Enable(views.cam2, true);

    const bool success = cam == static_cast<int>(CameraCode::Success);
    const bool pause = cam == static_cast<int>(CameraCode::Pause);
    const bool fail = cam == static_cast<int>(CameraCode::Fail);
    ShowCanvas(ObjectOf(views.gameplayCanvas), false);
    ShowCanvas(ObjectOf(views.endCanvas), success);
    ShowCanvas(ObjectOf(views.pauseCanvas), pause);
    ShowCanvas(ObjectOf(views.failCanvas), fail);
    EnablePanelInput(scene, kSuccessCanvas, success);
    EnablePanelInput(scene, kPauseCanvas, pause);
    EnablePanelInput(scene, kFailCanvas, fail);
}

// Floating has to be switched off here because FloatAndShake tests it first and would never reach
// the shake. The current local position is kept as the centre of the shake and the place to return
// to.
void SessionCameras::ActivateShake(float now) {
    shakeActive = true;
    floatingActive = false;
    initTimeShake = now;
    if (const engine::Transform* onBoard = OnBoardCamera())
        originalCamPos = onBoard->LocalPosition();
}

void SessionCameras::FloatAndShake(float frameTime, float now, engine::Random& random) {
    engine::Transform* onBoard = OnBoardCamera();
    if (activeCameraNo == static_cast<int>(CameraCode::OnBoardFront)) {
        // The angles are radians and advance at a random rate each frame, so the three axes drift
        // out of step and the sway does not visibly repeat.
        angleX += random.Range(0.1f, 1.5f) * frameTime;
        angleY += random.Range(0.5f, 1.0f) * frameTime;
        angleZ += random.Range(0.2f, 1.0f) * frameTime;
        // The offset is added to the current position, so the camera swings back when a sine
        // changes sign. With sin(angleX) at 1, x moves by 0.015 in that frame. This view floats
        // whatever the two flags say.
        if (onBoard)
            onBoard->SetLocalPosition(onBoard->LocalPosition() +
                                      engine::Vec3{std::sin(angleX) * 0.015f,
                                                   std::sin(angleY) * 0.02f,
                                                   std::sin(angleZ) * 0.001f});
    } else if (activeCameraNo == static_cast<int>(CameraCode::OnBoardRear)) {
        if (floatingActive) {
            angleX += random.Range(1.1f, 2.5f) * frameTime;
            angleY += random.Range(0.5f, 2.0f) * frameTime;
            angleZ += random.Range(2.0f, 5.0f) * frameTime;
            if (onBoard)
                onBoard->SetLocalPosition(onBoard->LocalPosition() +
                                          engine::Vec3{std::sin(angleX) * 0.0025f,
                                                       std::sin(angleY) * 0.003f,
                                                       std::sin(angleZ) * 0.003f});
        } else if (shakeActive) {
            // Only the rear view plays a shake or ends it. One started in another view stays
            // pending, and if its time is up when the rear view comes on, the first frame goes
            // straight to the reset below. With a duration of 0.5, a shake begun at 10.0 still
            // moves at 10.4 and ends on the first frame at 10.5 or later.
            if (now - initTimeShake < shakeDuration) {
                if (onBoard)
                    onBoard->SetLocalPosition(originalCamPos +
                                              random.InsideUnitSphere() * shakeAmount);
            } else {
                // Both flags change together so that floating takes over on the next frame,
                // starting from the resting position and not from the last random offset.
                shakeActive = false;
                floatingActive = true;
                if (onBoard) onBoard->SetLocalPosition(originalCamPos);
            }
        }
    }
}

}  // namespace velkor::flight
