#pragma once
// The gameplay session, on the player's drone: one stay in a gameplay scene from its load to the
// next scene load. The drone assembler adds it to the drone and hands it its cameras, panels and
// sounds before it sets up. It owns the flight model (FlightModel, forwarded below), the
// session's cameras (SessionCameras) and the graphics quality (GraphicsQuality); it runs the start
// countdown, the race timer, the gauges, gold and gate counting, crashes and the fail counter, and
// pause, resume and restart.
//
//   Steps       SetUp, Update (the frame's order below), PhysicsStep (the tilt and impulses),
//               OnTriggerEnter (a trigger volume entered: DroneCrash, type 0)
//   Flight      PlayerMove (all eight commands) and the one-command operations; GetRotorPitch,
//               GetActualAngle; SetDroneProperties (drag and sensitivities from the store)
//   Session     PauseGame, ResumeGame, RestartGame; StartTimer, StopTimer, ResumeTimer, GetTime;
//               AddGold, GetGoldSession; DroneCrash, CheckFailTimes; SetInitPlayerPos, HideDrone,
//               UnHideDrone
//   Pause view  ShowPauseView, LeavePauseView, PauseForLostFocus; PauseViewShown, Paused,
//               SessionEnded
//   Track       the racing subsystem's track operations (RaceTrack, forwarded below with the
//               session's track): DeaktyvuotiVisasTrasasIsskyrusCurrent,
//               DeaktyvuotiVisusCheckpoint, AktyvuotiCheckpoint, DeaktyvuotiCheckpoint,
//               GetCheckpointPos, GetCheckpointMax, SetCheckpointStats, ShowCheckpointStats,
//               RotateTowards, DeaktyvuotiVisasTrasas, DeaktyvuotiVisusNusileidimusIsskyrusCurrent,
//               DeaktyvuotiVisusNusileidimus; GetCurrentTrasa, GetCurrentCheckPoint, GetMaxTrasu;
//               SetPlayerPlace
//   Cameras     SetActiveCamera, GetCameraActive, ActivateShake
//   Quality     the graphics quality's operations (GraphicsQuality, forwarded below):
//               SetQsFastest … SetQsFantastic, SetQsCustom, SetQsDetailVeryLow … SetQsDetailHigh,
//               ReplaceEgles, EnableAmbientOcclusion … EnableGrain, ActivateFpsCalculation,
//               DeactivateFpsCalculation, CalculateFps, SetQsAfterCalculation, SetQuality
//
// The frame (Update): 1–2 the graphics calibration (first run only: its stages and sampling), 3
// commands into forces, 4 the race timer's text, 5 the speed and altitude gauges, 6 the force cap,
// 7 the on-board camera's floating and shake, 8 the start countdown.
//
// Lithuanian names are the game's own: Trasa is a track, Taikinys a gate, Nusileidimas a landing
// pad.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_text.h"
#include "game/core/shared_types.h"
#include "game/flight/controls_switch.h"
#include "game/flight/flight_model.h"
#include "game/flight/interface_ref.h"
#include "game/flight/reward_animation.h"
#include "game/flight/session_cameras.h"
#include "game/flight/session_display.h"
#include "game/flight/session_gauges.h"
#include "game/flight/session_interface.h"
#include "game/flight/session_timer.h"
#include "game/quality/graphics_quality.h"
#include "game/quality/quality_session.h"
#include "game/racing/race_session.h"
#include "game/racing/race_track.h"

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

    // --- Flight (the flight model's commands) ---------------------------------------------------
    // Forward, back, left, right, climb, descend, yaw left, yaw right: 0 or more is on with that
    // strength, a negative value off. The controls call it every frame.
    void PlayerMove(float jautrumasIPrieki, float jautrumasAtgal, float jautrumasIKaire,
                    float jautrumasIDesne, float jautrumasKilimo, float jautrumasLeidimosi,
                    float jautrumasSukKaire, float jautrumasSukDesne);
    void PlayerMove(const FlightCommands& commands);
    void PlayerMoveForward(float jautrumoKoeficientJudPrInput);
    void PlayerMoveBackward(float jautrumoKoeficientJudPrInput);
    void PlayerMoveLeft(float jautrumoKoeficientJudSonInput);
    void PlayerMoveRight(float jautrumoKoeficientJudSonInput);
    void PlayerTakeOff(float jautrumoKoeficientKilInput);
    void PlayerLand(float jautrumoKoeficientKilInput);
    void PlayerRotateLeft(float jautrumoKoeficientSukInput);
    void PlayerRotateRight(float jautrumoKoeficientSukInput);
    void PlayerNotMoveForward();
    void PlayerNotMoveBackward();
    void PlayerNotMoveLeft();
    void PlayerNotMoveRight();
    void PlayerNotTakeOff();
    void PlayerNotLand();
    void PlayerNotRotateLeft();
    void PlayerNotRotateRight();
    float GetRotorPitch() const;
    static float GetActualAngle(float actualRotation);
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
    // The race timer's (SessionTimer) at the platform's time now.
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

    // --- Track (the gates and displays of the session's track) ---------------------------------
    int GetCurrentTrasa() const override { return currentTrasa; }
    int GetCurrentCheckPoint() const override { return currentCheckpoint; }
    int GetCheckpointMax() const override { return kLastGate; }
    int GetMaxTrasu() const override { return maxTrasu; }
    // Race set-up of the gates and courses: only this track's, gate 1 as the scene has it.
    void DeaktyvuotiVisasTrasasIsskyrusCurrent();
    void DeaktyvuotiVisusCheckpoint();  // free flight: no gate anywhere
    void AktyvuotiCheckpoint(int checkpointNr) override;
    void DeaktyvuotiCheckpoint(int checkpointNr) override;
    engine::Vec3 GetCheckpointPos(int checkpointNr) const;
    // The progress display ("passed/20" and the bar), and the path arrow at the next gate.
    void SetCheckpointStats();
    void ShowCheckpointStats(bool show);
    void RotateTowards(const engine::Vec3& targetPos);  // the drone turns level towards it
    void DeaktyvuotiVisasTrasas();
    void DeaktyvuotiVisusNusileidimusIsskyrusCurrent();
    void DeaktyvuotiVisusNusileidimus();
    // "1st", "2nd" or "3rd" in the place text, from the rivals' progress.
    void SetPlayerPlace() override;

    // --- Cameras --------------------------------------------------------------------------------
    // A flight camera takes the stored effects and the detail level's draw distance.
    void SetActiveCamera(int cam) override;
    int GetCameraActive() const override { return cameras.GetCameraActive(); }
    void ActivateShake();

    // --- Quality (the graphics quality's levels, detail, effects and calibration) ---------------
    void SetQsFastest() { quality.SetQsFastest(); }
    void SetQsFast() { quality.SetQsFast(); }
    void SetQsSimple() { quality.SetQsSimple(); }
    void SetQsGood() { quality.SetQsGood(); }
    void SetQsBeautiful() { quality.SetQsBeautiful(); }
    void SetQsFantastic() { quality.SetQsFantastic(); }
    void SetQsCustom() { quality.SetQsCustom(); }
    void SetQsDetailVeryLow() { quality.SetQsDetailVeryLow(); }
    void SetQsDetailLow() { quality.SetQsDetailLow(); }
    void SetQsDetailMedium() { quality.SetQsDetailMedium(); }
    void SetQsDetailHigh() { quality.SetQsDetailHigh(); }
    void ReplaceEgles() { quality.ReplaceEgles(); }
    void EnableAmbientOcclusion(bool enable, std::string_view cam) {
        quality.EnableAmbientOcclusion(enable, cam);
    }
    void EnableBloom(bool enable, std::string_view cam) { quality.EnableBloom(enable, cam); }
    void EnableDepthOfField(bool enable, std::string_view cam) {
        quality.EnableDepthOfField(enable, cam);
    }
    void EnableMotionBlur(bool enable, std::string_view cam) {
        quality.EnableMotionBlur(enable, cam);
    }
    void EnableGrain(bool enable, std::string_view cam) { quality.EnableGrain(enable, cam); }
    void ActivateFpsCalculation() { quality.ActivateFpsCalculation(); }
    void DeactivateFpsCalculation() { quality.DeactivateFpsCalculation(); }
    int CalculateFps() const { return quality.CalculateFps(); }
    void SetQsAfterCalculation() { quality.SetQsAfterCalculation(); }
    void SetQuality() { quality.SetQuality(); }
    quality::GraphicsQuality& Quality() override { return quality; }

    // --- Parts ----------------------------------------------------------------------------------
    FlightModel model;        // the flight model; its flags are the session's control switches
    SessionCameras cameras;   // the cameras, panels and on-board camera motion
    racing::RaceTrack track;  // the gates, courses, progress display and arrow
    quality::GraphicsQuality quality;  // levels, detail, effects and the first-run calibration
    SessionTimer timer;                // the race time
    SessionDisplay display;            // the texts: race time, gold, cover, centre message, place
    SessionGauges gauges;              // the speed and altitude dials

    // --- Handed over by the drone assembler before set-up ---------------------------------------
    engine::Ref<engine::AudioSource> rotorsAudio;  // the rotor hum ("DroneRotors")
    // (and the place text, display.playerPositionText)

    // --- Session fields -------------------------------------------------------------------------
    int typeLvl = 0;                   // the game mode of the session: 0 race, 1 free flight
    bool countTo3 = false;             // the start countdown runs
    int countNo = 5;                   // counts down; shown from 4
    int goldSession = 0;               // gold earned in this session
    int goldAll = 0;                   // the player's gold as shown: stored total + session gold
    engine::Vec3 initPlayerPos{0.0f};  // the drone's position at set-up
    bool audioFailPlayed = false;      // the game-over sound has played in this session
    std::string crashText;             // the crash message after a contact crash (empty)

    // --- Track state (the racing subsystem's; kept here for the session) -----------------------
    int currentTrasa = 0;       // the session's track, velkor_currentLvlType0_MapA
    int currentCheckpoint = 1;  // the next gate to pass, 1 … 21
    int maxCheckpoint = 0;      // 20 once a race is set up
    int maxTrasu = kLastTrack;  // the last track

    static constexpr float kStartBehindGate = 17.0f;  // the race start, behind gate 1
    static constexpr float kCrashSpeed = 20.0f;       // on any axis, faster crashes

private:
    float Now() const;
    engine::SettingsStore& Store() const;
    void FindSceneParts();
    void SetUpTrack();
    void CountDown();
    void SetDroneHidden(bool hidden);
    void StopRotorSound();
    void PlaceAtStart();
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
