/*
 * Reacts to something entering a gate: anything but the player's drone at the session's current
 * gate is ignored, an accepted entry is paid and sounded, and then either the following gate is
 * opened or the race is ended. Prepare looks up the drone, the manager and the gate's number and
 * gold, which the entry handling depends on. The race state itself lives in the session found on
 * the drone.
 */
#include "game/racing/taikinys.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/racing/race_completion.h"
#include "game/racing/race_session.h"
#include "game/racing/race_sounds.h"
#include "game/racing/track_names.h"

namespace velkor::racing {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kGameManager = "GameManager";

void Play(engine::AudioSource* sound) {
    if (sound) sound->Play();
}

}  // namespace

// With a stored maximum of 3, finishing track 3 announces track 4 and raises the maximum to 4.
// Finishing track 1 instead only makes track 2 current, since 2 is below 3.
bool StoreTrackProgress(engine::SettingsStore& store, int finishedTrack, int lastTrack) {
    if (finishedTrack == lastTrack) return false;
    const int next = finishedTrack + 1;
    // Read before any write, because both tests below compare with the maximum as it was before
    // this race.
    const int unlocked = store.GetInt(keys::kMaxLvlType0MapA);
    if (finishedTrack == unlocked) {
        store.SetInt(keys::kNewLvlUnlocked, 1);
        store.SetInt(keys::kNewLvlUnlockedNo, next);
    }
    if (next >= unlocked) store.SetInt(keys::kMaxLvlType0MapA, next);
    store.SetInt(keys::kCurrentLvlType0MapA, next);
    store.Save();
    return true;
}

void Taikinys::SetUp() {
    Prepare();
}

// Done at set-up; a gate switched on during a step may be entered before its own set-up runs.
void Taikinys::Prepare() {
    prepared_ = true;
    const engine::SettingsStore& store = Platform().Store();
    player = GetScene().Find(DroneObjectName(store.GetInt(keys::kCurrentDrone)));
    droneMngmt = GetScene().Find(kGameManager);
    // The game mode is read here once, so a later change of mode does not alter the gate's gold
    // until Prepare runs again.
    goldRewardActual = store.GetInt(keys::kGameMode) == static_cast<int>(GameMode::Race)
                           ? goldRewardCheckpointTrasa1
                           : 0;
    checkpointNo = GateNumber(Object().Name());
}

void Taikinys::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Tag() != kPlayerTag) return;
    // Must come before the lookups below: without it the player reference would be unset and the
    // gate number still 0.
    if (!prepared_) Prepare();
    const engine::GameObject* drone = player.Get();
    RaceSession* session = drone ? drone->GetComponent<RaceSession>() : nullptr;
    if (!session || session->GetCurrentCheckPoint() != checkpointNo) return;

    session->AddGold(goldRewardActual);
    session->SetPlayerPlace();
    const engine::GameObject* manager = droneMngmt.Get();
    const RaceSounds* sounds = manager ? manager->GetComponent<RaceSounds>() : nullptr;
    if (sounds) Play(sounds->CheckpointSound());
    if (checkpointNo == kFirstGate) session->StartTimer();
    // With a maximum of 8, gate 7 hides its own mesh, opens gate 8 and returns; gate 8 falls
    // through to the finish.
    if (checkpointNo != session->GetCheckpointMax()) {
        if (auto* mesh = Object().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
        session->AktyvuotiCheckpoint(checkpointNo + 1);
        return;
    }
    FinishRace(*session);
}

// Runs after OnTriggerEnter has paid the last gate's gold and set the place, so the result is read
// once both are done.
void Taikinys::FinishRace(RaceSession& session) {
    session.DeaktyvuotiCheckpoint(session.GetCheckpointMax());
    if (engine::GameObject* flown = GetScene().FindWithTag(kPlayerTag))
        if (auto* body = flown->GetComponent<engine::RigidBody>())
            body->freeze = engine::Freeze::All;
    session.PauseGame();
    session.SetActiveCamera(static_cast<int>(CameraCode::Success));

    const engine::GameObject* manager = droneMngmt.Get();
    // The time is cut to a whole number, so 83.9 is handed over as 83.
    if (auto* panel = manager ? manager->GetComponent<RaceCompletion>() : nullptr)
        panel->ActivateAnimation(static_cast<int>(session.GetTime()), session.GetGoldSession(), -1);
    engine::SettingsStore& store = Platform().Store();
    if (store.GetInt(keys::kSoundEnabled) == 1)
        if (const auto* sounds = manager ? manager->GetComponent<RaceSounds>() : nullptr)
            Play(sounds->SuccessSound());
    StoreTrackProgress(store, session.GetCurrentTrasa(), session.GetMaxTrasu());
}

}  // namespace velkor::racing
