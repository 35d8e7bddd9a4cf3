#pragma once
// The gameplay session, on the player's drone: one stay in a gameplay scene from its load to the
// next scene load. The drone assembler adds it to the drone and hands it its cameras, panels and
// sounds before it sets up. The component sets the session up, keeps the frame's order and runs
// the session's states (the start countdown, flying, paused and the pause view, finished or
// crashed, restarted); its parts do the rest, each in its own file:
//
//   model     FlightModel       the eight commands into forces, tilt and impulses
//   cameras   SessionCameras    which camera and panel show, the on-board camera's motion
//   track     SessionTrack      the session's track and next gate, and the track operations
//   quality   GraphicsQuality   levels, detail, effects and the first-run calibration
//   timer     SessionTimer      the race time
//   display   SessionDisplay    the interface's texts: race time, gold, cover, centre message,
//                               place, fail panel
//   gauges    SessionGauges     the speed and altitude dials
//
// The operations below are the ones other parts of the game call on the session by name; the
// parts' own operations are called on the parts (session.track.GetCheckpointPos(…),
// session.quality.SetQsFastest(), session.model.PlayerMoveForward(…)).
//
//   Steps       SetUp, Update (the frame's order below), PhysicsStep (the tilt and impulses),
//               OnTriggerEnter (a trigger volume entered: DroneCrash, type 0)
//   Flight      PlayerMove (the controls' commands, every frame); GetRotorPitch, GetActualAngle;
//               SetDroneProperties (drag and sensitivities from the store)
//   Session     PauseGame, ResumeGame, RestartGame; StartTimer, StopTimer, ResumeTimer, GetTime;
//               AddGold, GetGoldSession; DroneCrash, CheckFailTimes; SetInitPlayerPos, HideDrone,
//               UnHideDrone
//   Pause view  ShowPauseView, LeavePauseView, PauseForLostFocus; PauseViewShown, Paused,
//               SessionEnded
//   Race        what a gate asks (racing::RaceSession): GetCurrentTrasa, GetCurrentCheckPoint,
//               GetCheckpointMax, GetMaxTrasu, AktyvuotiCheckpoint, DeaktyvuotiCheckpoint,
//               SetPlayerPlace; RotateTowards (the drone turns towards a point)
//   Cameras     SetActiveCamera, GetCameraActive, ActivateShake; Quality (for the calibration)
//
// The frame (Update): 1–2 the graphics calibration (first run only: its stages and sampling), 3
// commands into forces, 4 the race timer's text, 5 the speed and altitude gauges, 6 the force cap,
// 7 the on-board camera's floating and shake, 8 the start countdown.
//
// Lithuanian names are the game's own: Trasa is a track, Taikinys a gate, Nusileidimas a landing
// pad.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/shared_types.h"
#include "game/flight/controls_switch.h"
#include "game/flight/flight_model.h"
#include "game/flight/interface_ref.h"
#include "game/flight/session_cameras.h"
#include "game/flight/session_display.h"
#include "game/flight/session_gauges.h"
#include "game/flight/session_interface.h"
#include "game/flight/session_timer.h"
#include "game/flight/session_track.h"
#include "game/quality/graphics_quality.h"
#include "game/quality/quality_session.h"
#include "game/racing/race_session.h"

namespace velkor::flight {

class BatteryManager;
class DroneManager;
class PlayParticlesOnFail;

class PlayerManager final : public engine::Component,
                            public CrashReceiver,
                            public racing::RaceSession,
                            public quality::QualitySession {
public:
    PlayerManager() = default;
    PlayerManager(const PlayerManager&) = delete;  // one session per scene: clones leave it out
    PlayerManager& operator=(const PlayerManager&) = delete;

    // --- Steps ----------------------------------------------------------------------------------
    void SetUp() override;
    void Update() override;
    void PhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // --- Flight ---------------------------------------------------------------------------------
    // Forward, back, left, right, climb, descend, yaw left, yaw right: 0 or more is on with that
    // strength, a negative value off. The controls send all eight every frame as one value.
    void PlayerMove(const FlightCommands& commands) { model.PlayerMove(commands); }
    void PlayerMove(float jautrumasIPrieki, float jautrumasAtgal, float jautrumasIKaire,
                    float jautrumasIDesne, float jautrumasKilimo, float jautrumasLeidimosi,
                    float jautrumasSukKaire, float jautrumasSukDesne);
    float GetRotorPitch() const { return model.GetRotorPitch(); }
    static float GetActualAngle(float actualRotation) {
        return FlightModel::GetActualAngle(actualRotation);
    }
    // The body's drag and angular drag and the four sensitivities from the store (set-up, and
    // the flight-properties panel when it closes).
    void SetDroneProperties();

    // --- Session --------------------------------------------------------------------------------
    // Stops the race timer (once started), the controls, the battery and the rivals. Does not
    // freeze the drone: callers that want it still freeze its body first.
    void PauseGame() override;
    // Resumes the timer (once started), the controls, the battery and the rivals, and releases
    // every freeze of the drone's body. During the start countdown it only ends the pause: the
    // countdown goes on and "GO!" releases everything.
    void ResumeGame();
    // Back to flying at the set-up position: gold shown as stored, flight restored, timer text
    // 00:00, gates from 1 again in a race, crash effects off. The camera and panels stay.
    void RestartGame();
    // The race timer's operations (SessionTimer) at the platform's time now.
    void StartTimer() override;
    void StopTimer();
    void ResumeTimer();
    float GetTime() const override { return timer.Time(); }
    // A gate passed: its gold to the session and the shown total, the next gate, the gate's
    // number in the middle of the screen, a shake. Nothing is stored.
    void AddGold(int gold) override;
    int GetGoldSession() const override { return goldSession; }
    // Type 0: a trigger volume with tag `tag` (gates and landing pads never crash; others when
    // the drone is faster than 20 on an axis; water always). Type 1: the battery is empty.
    void DroneCrash(int crashType, std::string_view tag) override;
    // One more failure on this mode and track, or a fresh count (saved at once) on another.
    void CheckFailTimes();
    void SetInitPlayerPos();  // the drone back at its set-up position
    void HideDrone();         // the meshes of the drone's direct children off
    void UnHideDrone();       // … on

    // --- Pause view (the pause panel and its quit question) -------------------------------------
    // The pause button, the back key and a window losing focus all pause this way: the pause
    // view (the end camera and the pause panel), the drone's body held still, the session
    // paused. Asked for again while it shows, nothing changes.
    void ShowPauseView();
    // The quit question's "no": back to the flight view and flying; or, once the session has
    // ended (finished or crashed), back to that end's own view, which stays stopped, with the
    // body as it was before the pause.
    void LeavePauseView();
    // The window lost the player's attention (another window took the focus, or it was
    // minimised): a flying session (or one counting down) pauses as the pause button does; one
    // already paused, ended, or still measuring the device behind the loading cover is left.
    void PauseForLostFocus();
    bool PauseViewShown() const;
    bool Paused() const { return paused_; }  // by the player, a panel or the finish
    // Finished (the completion screen) or crashed (the fail view), until a restart.
    bool SessionEnded() const { return endView_ != 0; }

    // --- Race (what a gate asks of the session) -------------------------------------------------
    int GetCurrentTrasa() const override { return track.currentTrasa; }
    int GetCurrentCheckPoint() const override { return track.currentCheckpoint; }
    int GetCheckpointMax() const override { return kLastGate; }
    int GetMaxTrasu() const override { return track.maxTrasu; }
    void AktyvuotiCheckpoint(int checkpointNr) override { track.AktyvuotiCheckpoint(checkpointNr); }
    void DeaktyvuotiCheckpoint(int checkpointNr) override {
        track.DeaktyvuotiCheckpoint(checkpointNr);
    }
    // "1st", "2nd" or "3rd" in the place text, from the rivals' progress.
    void SetPlayerPlace() override;
    void RotateTowards(const engine::Vec3& targetPos);  // the drone turns level towards it

    // --- Cameras --------------------------------------------------------------------------------
    // A flight camera takes the stored effects and the detail level's draw distance.
    void SetActiveCamera(int cam) override;
    int GetCameraActive() const override { return cameras.GetCameraActive(); }
    void ActivateShake();
    quality::GraphicsQuality& Quality() override { return quality; }

    // --- Parts ----------------------------------------------------------------------------------
    FlightModel model;  // its flags droneControlActive and stabilizavimasActive are the session's
    SessionCameras cameras;
    SessionTrack track;
    quality::GraphicsQuality quality;
    SessionTimer timer;
    SessionDisplay display;
    SessionGauges gauges;

    // --- Handed over by the drone assembler before set-up ---------------------------------------
    // (and the cameras' views, cameras.views, and the place text, display.playerPositionText)
    engine::Ref<engine::AudioSource> rotorsAudio;  // the rotor hum ("DroneRotors")

    // --- Session fields -------------------------------------------------------------------------
    int typeLvl = 0;                   // the game mode of the session: 0 race, 1 free flight
    bool countTo3 = false;             // the start countdown runs
    int countNo = 5;                   // counts down; shown from 4
    int goldSession = 0;               // gold earned in this session
    int goldAll = 0;                   // the player's gold as shown: stored total + session gold
    engine::Vec3 initPlayerPos{0.0f};  // the drone's position at set-up
    bool audioFailPlayed = false;      // the game-over sound has played in this session
    std::string crashText;             // the crash message after a contact crash (empty)

    static constexpr float kStartBehindGate = 17.0f;  // the race start, behind gate 1
    static constexpr float kCrashSpeed = 20.0f;       // on any axis, faster crashes

private:
    float Now() const;
    engine::SettingsStore& Store() const;
    void FindSceneParts();
    void SetUpTrack();
    void PlaceAtStart();
    void CountDown();
    void SetDroneHidden(bool hidden);
    void StopRotorSound();
    template <class Step>
    void ForEachRival(Step step);

    bool paused_ = false;  // paused by the player (pause panel, options, back key) or a finish
    int endView_ = 0;      // the success or fail view once the session has ended, else 0
    engine::Freeze freezeBeforePause_ = engine::Freeze::None;  // the body's, under the pause view
    engine::Ref<engine::RigidBody> body_;
    engine::Ref<DroneManager> dmanager_;          // on "GameManager": the game-over sound
    engine::Ref<BatteryManager> battery_;         // on "GameManager"
    engine::Ref<PlayParticlesOnFail> particles_;  // on "GameManager"
    InterfaceRef<ControlsSwitch> controls_;       // on "GameManager"
    std::vector<engine::GameObject*> rivals_;     // reused by ForEachRival
};

}  // namespace velkor::flight
