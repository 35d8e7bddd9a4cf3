#include "game/flight/player_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/stored_keys.h"
#include "game/flight/battery_manager.h"
#include "game/flight/drone_manager.h"
#include "game/flight/flight_body.h"
#include "game/flight/flight_parameters.h"
#include "game/flight/play_particles_on_fail.h"
#include "game/racing/enemy_manager.h"
#include "game/racing/rotate_towards.h"

namespace velkor::flight {
namespace {

constexpr std::string_view kGameManager = "GameManager";
constexpr std::string_view kEnemyTag = "enemy";
constexpr std::string_view kGateTag = "Taikinys";
constexpr std::string_view kLandingPadTag = "Nusileidimas";
constexpr std::string_view kWaterTag = "Water";

template <class T>
T* ComponentOf(const engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// The stored flight camera: 0, 5 or 6; anything else (a damaged save) flies with the chase camera.
int StoredFlightCamera(int stored) {
    switch (static_cast<CameraCode>(stored)) {
        case CameraCode::Chase:
        case CameraCode::OnBoardFront:
        case CameraCode::OnBoardRear:
            return stored;
        default:
            return static_cast<int>(CameraCode::Chase);
    }
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

float PlayerManager::Now() const {
    return Platform().GetTime().SinceStart();
}

engine::SettingsStore& PlayerManager::Store() const {
    return Platform().Store();
}

void PlayerManager::SetUp() {
    engine::SettingsStore& store = Store();
    const bool calibrated = store.GetInt(keys::kQualityTested) == 1;

    // 1. The trees are replaced by the light ones the detail levels switch.
    quality.Bind(GetScene(), *this, cameras.views.volumeMainCamera, cameras.views.volumeCam2,
                 cameras.maxDistance);
    quality.ReplaceEgles();

    // 2. The parts of the scene the session drives.
    cameras.floatingActive = true;
    FindSceneParts();
    gauges.StartFrom(GetTransform().Position(), Now());

    // 3. Flying from where the scene put the drone.
    initPlayerPos = GetTransform().Position();
    model.stabilizavimasActive = true;
    model.droneControlActive = true;
    body_ = Object().GetComponent<engine::RigidBody>();

    // 4. The game mode and its track; a race waits for the countdown, frozen and paused.
    typeLvl = store.GetInt(keys::kGameMode);
    if (typeLvl == static_cast<int>(GameMode::Race) && calibrated) {
        countTo3 = true;
        if (engine::RigidBody* body = body_.Get()) body->freeze = engine::Freeze::All;
        PauseGame();
        paused_ = false;  // the countdown holds the drone; the player has not paused
    }
    SetUpTrack();

    // 5. The camera chosen last time and the gold.
    cameras.cameraActive = StoredFlightCamera(store.GetInt(keys::kCamera));
    goldSession = 0;
    goldAll = store.GetInt(keys::kGoldAll);
    display.ShowGold(goldAll);

    // 6. The drone's flight from its stored levels.
    if (const engine::RigidBody* body = body_.Get())
        ApplyFlightParameters(model, ReadFlightParameters(store, store.GetInt(keys::kCurrentDrone),
                                                          body->drag, body->mass));

    // 7–8. The loading cover goes up; once the calibration has run it comes down again and the
    // stored level and detail apply. On the first run it stays over the calibration, which
    // measures in the frame's first steps and then hands over to the menu.
    display.ShowLoadingCover(true);
    if (quality.SetUpQuality()) display.ShowLoadingCover(false);

    // 9. The banner (ads): shown when calibrated and both consent answers are stored, else
    // hidden, here.

    // 10–11.
    SetActiveCamera(cameras.cameraActive);
    SetDroneProperties();
}

void PlayerManager::FindSceneParts() {
    engine::Scene& scene = GetScene();
    track.Bind(scene);
    gauges.Bind(scene);
    display.Bind(scene);
    engine::GameObject* manager = scene.Find(kGameManager);
    dmanager_ = ComponentOf<DroneManager>(manager);
    battery_ = ComponentOf<BatteryManager>(manager);
    particles_ = ComponentOf<PlayParticlesOnFail>(manager);
    controls_ = InterfaceRef<ControlsSwitch>(manager);
}

// The track of the session: in a race only its gates and course, the progress display, the
// rivals at their start and the drone behind gate 1; in free flight no gate, arrow, timer or
// progress, and the battery runs.
void PlayerManager::SetUpTrack() {
    if (typeLvl == static_cast<int>(GameMode::Race)) {
        track.currentTrasa = Store().GetInt(keys::kCurrentLvlType0MapA);
        if (!IsTrackNumber(track.currentTrasa)) {
            // A damaged save would leave no gate to fly through.
            engine::Log(engine::LogLevel::Warning,
                        "the stored track is not one of the ten: racing track 1");
            track.currentTrasa = kFirstTrack;
        }
        track.currentCheckpoint = 1;
        track.DeaktyvuotiVisasTrasasIsskyrusCurrent();
        track.SetCheckpointStats();
        track.ShowCheckpointStats(true);
        ForEachRival([](racing::EnemyManager& rival) { rival.CollectCheckpoints(); });
        PlaceAtStart();
        // The move to the start is no flight: the speed dial's next sample starts from here.
        gauges.MovedTo(GetTransform().Position());
    } else if (typeLvl == static_cast<int>(GameMode::FreeFlight)) {
        track.currentTrasa = Store().GetInt(keys::kCurrentLvlType0MapA);
        track.DeaktyvuotiVisusCheckpoint();
        track.ShowArrow(false);
        display.HideRaceTime();
        track.ShowCheckpointStats(false);
        if (BatteryManager* battery = battery_.Get()) battery->StartTimer();
    }
}

// 17 units behind gate 1 along its own right axis (the gates' right points along the flight),
// facing it.
void PlayerManager::PlaceAtStart() {
    const engine::GameObject* gate = track.FindGate(kFirstGate);
    if (!gate) return;
    const engine::Transform& at = gate->GetTransform();
    GetTransform().SetPosition(at.Position() - at.Right() * kStartBehindGate);
    RotateTowards(at.Position());
    // The chase camera was put beside the drone where the scene had it: it starts behind the
    // drone at the start instead of flying there across the map.
    cameras.SnapChaseCamera(GetScene());
}

template <class Step>
void PlayerManager::ForEachRival(Step step) {
    rivals_.clear();
    GetScene().FindAllWithTag(kEnemyTag, rivals_);
    for (engine::GameObject* rival : rivals_)
        if (auto* pilot = rival->GetComponent<racing::EnemyManager>()) step(*pilot);
}

// --- Steps ---------------------------------------------------------------------------------------

void PlayerManager::Update() {
    const float frameTime = Platform().GetTime().DeltaTime();
    quality.CalibrationStep();           // 1, first run only
    quality.SampleFrameRate(frameTime);  // 2, while a stage measures
    engine::RigidBody* body = body_.Get();
    if (body) FlyFrame(model, *body, Platform(), rotorsAudio.Get());   // 3
    if (timer.timerStarted) display.ShowRaceTime(timer.Shown(Now()));  // 4
    gauges.Update(GetTransform().Position(), Now(), frameTime);        // 5
    if (body) LimitFlightForce(model, *body);                          // 6
    cameras.FloatAndShake(frameTime, Now(), Platform().GetRandom());   // 7
    CountDown();                                                       // 8
}

void PlayerManager::PhysicsStep() {
    if (engine::RigidBody* body = body_.Get()) FlyPhysicsStep(model, *body, Platform());
}

void PlayerManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger) return;  // only the drone entering a volume, not a volume entering it
    DroneCrash(static_cast<int>(CrashType::Trigger), other.Object().Tag());
}

void PlayerManager::CountDown() {
    if (!countTo3 || paused_) return;  // a pause stops the countdown where it is
    if (display.RewardAnimating()) return;
    --countNo;
    if (countNo > 0) {
        display.ShowRewardNumber(countNo);
        return;
    }
    countTo3 = false;
    display.ShowRewardText("GO!");
    ResumeGame();
    ForEachRival([](racing::EnemyManager& rival) { rival.StartFlying(); });
    if (BatteryManager* battery = battery_.Get()) battery->StartTimer();
}

// --- Flight --------------------------------------------------------------------------------------

void PlayerManager::PlayerMove(float jautrumasIPrieki, float jautrumasAtgal, float jautrumasIKaire,
                               float jautrumasIDesne, float jautrumasKilimo,
                               float jautrumasLeidimosi, float jautrumasSukKaire,
                               float jautrumasSukDesne) {
    model.PlayerMove(jautrumasIPrieki, jautrumasAtgal, jautrumasIKaire, jautrumasIDesne,
                     jautrumasKilimo, jautrumasLeidimosi, jautrumasSukKaire, jautrumasSukDesne);
}

void PlayerManager::SetDroneProperties() {
    if (engine::RigidBody* body = body_.Get()) flight::SetDroneProperties(model, *body, Store());
}

// --- Pause, resume, restart ----------------------------------------------------------------------

void PlayerManager::PauseGame() {
    paused_ = true;
    timer.Stop(Now());
    if (ControlsSwitch* controls = controls_.Get()) controls->DisableControls();
    if (BatteryManager* battery = battery_.Get()) battery->PauseTime();
    ForEachRival([](racing::EnemyManager& rival) { rival.PauseEnemy(); });
}

void PlayerManager::ResumeGame() {
    paused_ = false;
    // During the start countdown the drone, its rivals and the battery stay held until "GO!":
    // leaving the pause panel must not give the player a flying start.
    if (countTo3) return;
    timer.Resume(Now());
    if (ControlsSwitch* controls = controls_.Get()) controls->EnableControls();
    if (engine::RigidBody* body = body_.Get()) body->freeze = engine::Freeze::None;
    ForEachRival([](racing::EnemyManager& rival) { rival.ResumeEnemy(); });
    if (BatteryManager* battery = battery_.Get()) battery->ResumeTime();
}

void PlayerManager::RestartGame() {
    paused_ = false;
    goldAll = Store().GetInt(keys::kGoldAll);
    display.ShowGold(goldAll);
    UnHideDrone();
    model.stabilizavimasActive = true;
    model.droneControlActive = true;
    audioFailPlayed = false;
    endView_ = 0;
    display.ResetRaceTime();
    if (ControlsSwitch* controls = controls_.Get()) controls->EnableControls();
    engine::RigidBody* body = body_.Get();
    if (body) {
        body->freeze = engine::Freeze::None;
        body->SetVelocity(engine::Vec3{0.0f});
        body->SetAngularVelocity(engine::Vec3{0.0f});
    }
    SetInitPlayerPos();
    if (typeLvl == static_cast<int>(GameMode::Race)) {
        track.currentCheckpoint = 1;
        track.DeaktyvuotiVisasTrasasIsskyrusCurrent();
        // Gate 1 was hidden when it was passed and the set-up above leaves it as it is: shown
        // again, so the race can be flown again from the start.
        track.AktyvuotiCheckpoint(kFirstGate);
        track.SetCheckpointStats();
    }
    if (PlayParticlesOnFail* particles = particles_.Get()) particles->StopParticles();
    UnHideDrone();
    model.rotationForwardActual = 0.0f;
    model.rotationRightActual = 0.0f;
    if (body) body->SetRotation(engine::kIdentity);
    GetTransform().SetRotation(engine::kIdentity);
    if (engine::AudioSource* rotors = rotorsAudio.Get()) rotors->Play();
    // An interstitial is offered here (ads: showInterstialOnce) when calibrated and both consent
    // answers are stored.
}

// --- Timer and gold ------------------------------------------------------------------------------

void PlayerManager::StartTimer() {
    timer.Start(Now());
}

void PlayerManager::StopTimer() {
    timer.Stop(Now());
}

void PlayerManager::ResumeTimer() {
    timer.Resume(Now());
}

void PlayerManager::AddGold(int gold) {
    goldSession += gold;
    goldAll += gold;
    track.currentCheckpoint += 1;
    track.SetCheckpointStats();
    display.ShowRewardNumber(track.currentCheckpoint - 1);  // the gate just passed
    ActivateShake();
}

// --- Crashes -------------------------------------------------------------------------------------

void PlayerManager::DroneCrash(int crashType, std::string_view tag) {
    const bool contact = crashType == static_cast<int>(CrashType::Trigger);
    if (!contact && crashType != static_cast<int>(CrashType::BatteryEmpty)) return;
    if (contact) {
        if (tag == kLandingPadTag || tag == kGateTag) return;
        const engine::RigidBody* body = body_.Get();
        const engine::Vec3 v = body ? body->Velocity() : engine::Vec3{0.0f};
        const bool fast = std::abs(v.x) > kCrashSpeed || std::abs(v.y) > kCrashSpeed ||
                          std::abs(v.z) > kCrashSpeed;
        if (!fast && tag != kWaterTag) return;
    }
    // A contact crash is silent with the sound off; an empty battery always sounds.
    if (!audioFailPlayed && (!contact || Store().GetInt(keys::kSoundEnabled) == 1)) {
        audioFailPlayed = true;
        const DroneManager* manager = dmanager_.Get();
        if (engine::AudioSource* sound = manager ? manager->audioLoose.Get() : nullptr)
            sound->Play();
    }
    model.stabilizavimasActive = false;
    model.droneControlActive = false;
    PauseGame();
    SetActiveCamera(static_cast<int>(CameraCode::Fail));
    display.ShowCrash(contact, crashText);
    CheckFailTimes();
    if (contact)
        if (PlayParticlesOnFail* particles = particles_.Get()) particles->ActivateParticles();
    StopRotorSound();
}

void PlayerManager::CheckFailTimes() {
    engine::SettingsStore& store = Store();
    if (store.GetInt(keys::kFailLvlType) == typeLvl &&
        store.GetInt(keys::kFailCurrentLvl) == track.currentTrasa) {
        store.SetInt(keys::kFailLvlTimes, store.GetInt(keys::kFailLvlTimes) + 1);
        return;
    }
    store.SetInt(keys::kFailLvlType, typeLvl);
    store.SetInt(keys::kFailCurrentLvl, track.currentTrasa);
    store.SetInt(keys::kFailLvlTimes, 0);
    store.Save();
}

void PlayerManager::StopRotorSound() {
    if (engine::AudioSource* rotors = rotorsAudio.Get()) rotors->Stop();
}

// --- The drone -----------------------------------------------------------------------------------

void PlayerManager::SetInitPlayerPos() {
    GetTransform().SetPosition(initPlayerPos);
}

void PlayerManager::HideDrone() {
    SetDroneHidden(true);
}

void PlayerManager::UnHideDrone() {
    SetDroneHidden(false);
}

void PlayerManager::SetDroneHidden(bool hidden) {
    for (engine::GameObject* child : Object().Children())
        if (auto* mesh = child->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(!hidden);
}

// --- Race ----------------------------------------------------------------------------------------

void PlayerManager::RotateTowards(const engine::Vec3& targetPos) {
    engine::Transform& transform = GetTransform();
    transform.SetRotation(racing::RotateTowards(transform.Rotation(), transform.Position(),
                                                targetPos, Platform().GetTime().DeltaTime()));
}

void PlayerManager::SetPlayerPlace() {
    const DroneManager* manager = dmanager_.Get();
    display.ShowPlace(manager ? manager->GetCurrentPosition() : kFirstPlace);
}

// --- Cameras -------------------------------------------------------------------------------------

void PlayerManager::SetActiveCamera(int cam) {
    // The success and fail views are the session's ends: nothing may resume it from there.
    if (cam == static_cast<int>(CameraCode::Success) || cam == static_cast<int>(CameraCode::Fail))
        endView_ = cam;
    cameras.SetActiveCamera(cam, GetScene(), Store());
}

void PlayerManager::ActivateShake() {
    cameras.ActivateShake(Now());
}

// --- Pause view ----------------------------------------------------------------------------------

bool PlayerManager::PauseViewShown() const {
    return cameras.activeCameraNo == static_cast<int>(CameraCode::Pause);
}

void PlayerManager::ShowPauseView() {
    if (PauseViewShown()) return;
    engine::RigidBody* body = body_.Get();
    freezeBeforePause_ = body ? body->freeze : engine::Freeze::None;
    SetActiveCamera(static_cast<int>(CameraCode::Pause));
    if (body) body->freeze = engine::Freeze::All;
    PauseGame();
}

void PlayerManager::LeavePauseView() {
    if (!SessionEnded()) {
        SetActiveCamera(GetCameraActive());
        ResumeGame();
        return;
    }
    // A finished race stays frozen on its completion screen; a crashed drone falls on.
    SetActiveCamera(endView_);
    if (engine::RigidBody* body = body_.Get()) body->freeze = freezeBeforePause_;
}

void PlayerManager::PauseForLostFocus() {
    if (paused_ || SessionEnded() || !quality.qsChecked) return;
    ShowPauseView();
}

}  // namespace velkor::flight
