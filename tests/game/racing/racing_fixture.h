/*
 * RaceStage builds the whole scene in its constructor and keeps raw pointers into it, so a test
 * sets state directly and moves on with Frame. Enter hands the player's collider straight to a
 * gate's trigger handler, without waiting for physics to find the contact. What the gate then
 * calls lands in the probes, which log it in vectors and counters for the test to compare.
 * SessionProbe also passes the showing and hiding of gates to a real RaceTrack bound to the same
 * scene, so those calls act on the stage's own objects.
 */
#pragma once
// A small race stage for the racing subsystem: three tracks of twenty gates, their drawn
// courses and containers, the race-progress display, the path arrow, and stand-ins for what the
// racing code calls above it: the player's session on "drone1" (tagged "Player"), the race
// sounds and the completion panel on "GameManager". Gate c of track t stands at
// (40 c, 60 t, 0), facing along +x.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/art/game_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/frame/frame.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets.h"
#include "game/core/shared_types.h"
#include "game/core/sound_clips.h"
#include "game/core/stored_keys.h"
#include "game/racing/path_arrow_manager.h"
#include "game/racing/race_completion.h"
#include "game/racing/race_session.h"
#include "game/racing/race_sounds.h"
#include "game/racing/race_track.h"
#include "game/racing/taikinys.h"

namespace racing_test {

using engine::Vec3;
namespace keys = velkor::keys;

// The number of tracks that have objects in the scene. SessionProbe's GetMaxTrasu answers
// velkor::kLastTrack instead, which is higher, so loops over gates must stop at kTracks.
inline constexpr int kTracks = 3;

// Gate 5 of track 2 stands at (200, 120, 0). Neighbouring gates are 40 apart along x and tracks 60
// apart in height, which keeps the 6 x 16 x 16 trigger boxes clear of each other.
inline Vec3 GatePosition(int track, int gate) {
    return {40.0f * static_cast<float>(gate), 60.0f * static_cast<float>(track), 0.0f};
}

// The session as a gate sees it: the gate count, the gold, and every call a gate makes.
class SessionProbe : public engine::Component, public velkor::racing::RaceSession {
public:
    int GetCurrentCheckPoint() const override { return currentCheckpoint; }
    int GetCheckpointMax() const override { return velkor::kLastGate; }
    int GetCurrentTrasa() const override { return track; }
    int GetMaxTrasu() const override { return velkor::kLastTrack; }
    // Gates pass only their number; the track comes from the probe, so the track field must match
    // the course under test.
    void AktyvuotiCheckpoint(int c) override { raceTrack.AktyvuotiCheckpoint(track, c); }
    void DeaktyvuotiCheckpoint(int c) override { raceTrack.DeaktyvuotiCheckpoint(track, c); }
    // Paying is also what moves the race on: the next gate's number goes up here and nowhere else
    // in the probe. Whatever a gate asks for after paying therefore sees the new count and the new
    // total, for example gate 2 and 5 gold after gate 1.
    void AddGold(int gold) override {
        golds.push_back(gold);
        goldSession += gold;
        ++currentCheckpoint;
    }
    void SetPlayerPlace() override { ++places; }
    void StartTimer() override { timerStarts.push_back(currentCheckpoint); }
    void PauseGame() override { ++pauses; }
    void SetActiveCamera(int cam) override { cameras.push_back(cam); }
    float GetTime() const override { return time; }
    int GetGoldSession() const override { return goldSession; }

    // Needs Bind before use; RaceStage does that once the scene is filled.
    velkor::racing::RaceTrack raceTrack;
    int track = 1;
    int currentCheckpoint = 1;
    int goldSession = 0;
    float time = 0.0f;
    std::vector<int> golds;        // each AddGold
    std::vector<int> timerStarts;  // the next gate at each StartTimer
    std::vector<int> cameras;
    int places = 0;
    int pauses = 0;
};

class CompletionProbe : public engine::Component, public velkor::racing::RaceCompletion {
public:
    void ActivateAnimation(int t, int coins, int precise) override {
        calls.push_back({t, coins, precise});
    }
    // The fields stand in the order of ActivateAnimation's parameters, because the call is stored
    // by plain brace initialisation.
    struct Call {
        int time, coins, precise;
    };
    std::vector<Call> calls;
};

// Both pointers stay null until RaceStage fills them in, after it has made the audio sources.
class SoundsProbe : public engine::Component, public velkor::racing::RaceSounds {
public:
    engine::AudioSource* CheckpointSound() const override { return checkpoint; }
    engine::AudioSource* SuccessSound() const override { return success; }
    engine::AudioSource* checkpoint = nullptr;
    engine::AudioSource* success = nullptr;
};

class RaceStage {
public:
    // Mode 0 is a race and mode 1 free flight. The track is written to the store and to the
    // session alike, so both agree from the start; it should lie in 1 to kTracks for the session's
    // track to have gates.
    explicit RaceStage(int mode = 0, int track = 1) {
        // The clips are registered before the audio sources further down look theirs up.
        velkor::content::RegisterGameClips(clips);
        services.SetClips(&clips);
        // The settings go in before any object exists, so component set-ups find them already
        // stored.
        store->SetInt(keys::kGameMode, mode);
        store->SetInt(keys::kCurrentDrone, 1);
        store->SetInt(keys::kCurrentLvlType0MapA, track);
        store->SetInt(keys::kSoundEnabled, 1);
        for (int t = 1; t <= kTracks; ++t) {
            engine::GameObject& container = scene.CreateObject("Trasa" + std::to_string(t));
            container.SetTag("Trasa");
            // Both ends are included. Gates, course line and landing pad are made as children of
            // the track's container.
            for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c) {
                engine::GameObject& gate =
                    scene.CreateObject(velkor::GateObjectName(t, c), &container);
                gate.SetTag("Taikinys");
                gate.GetTransform().SetPosition(GatePosition(t, c));
                gate.AddComponent<engine::MeshRenderer>();
                // A trigger reports contact without blocking the drone.
                gate.AddComponent<engine::BoxCollider>(Vec3{6.0f, 16.0f, 16.0f}).isTrigger = true;
                gate.AddComponent<velkor::racing::Taikinys>();
            }
            engine::GameObject& line =
                scene.CreateObject("TrackLine" + std::to_string(t), &container);
            line.SetTag("trackLine");
            line.AddComponent<engine::LineRenderer>();
            engine::GameObject& pad =
                scene.CreateObject("Nusileidimas" + std::to_string(t), &container);
            pad.SetTag("Nusileidimas");
        }

        engine::GameObject& hud = engine::CreateCanvas(scene, "Canvas").Object();
        // One rectangle serves all the widgets, since the tests check their state and not their
        // layout.
        const auto at = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f});
        progressText = &engine::CreateText(scene, hud, "Progress", at, "");
        progressText->Object().SetTag("CheckPCurrText");
        progressFill =
            &engine::CreateImage(scene, hud, "Fill", at, "", {}, engine::ImageType::Filled);
        progressFill->Object().SetTag("CheckPCurrImage");
        progressPanel = &engine::CreateImage(scene, hud, "CheckpointsStats", at);
        progressIcon = &engine::CreateImage(scene, hud, "ImageCheckpointCurrent", at);
        placePanel = &engine::CreateImage(scene, hud, "PlayerPlace", at);
        // Starts with a text so that a test can see it being cleared.
        placeText = &engine::CreateText(scene, hud, "TextPlayerPlace", at, "2nd");

        engine::GameObject& arrowObject = scene.CreateObject("ArrowObject");
        arrowObject.SetTag("Arrow");
        arrowObject.AddComponent<engine::MeshRenderer>();
        arrow = &arrowObject.AddComponent<velkor::racing::PathArrowManager>();

        player = &scene.CreateObject("drone1");
        player->SetTag("Player");
        playerCollider = &player->AddComponent<engine::BoxCollider>(Vec3{1.0f});
        body = &player->AddComponent<engine::RigidBody>();
        session = &player->AddComponent<SessionProbe>();
        session->track = track;
        // Bound only now, when the gates, the display and the arrow are all in the scene to be
        // found.
        session->raceTrack.Bind(scene);

        engine::GameObject& manager = scene.CreateObject("GameManager");
        completion = &manager.AddComponent<CompletionProbe>();
        sounds = &manager.AddComponent<SoundsProbe>();
        // Both sources sit on the same object, where a lookup by component type could not tell
        // them apart, so the probe keeps a pointer to each.
        sounds->checkpoint =
            &manager.AddComponent<engine::AudioSource>(clips.Find(velkor::kCheckpointClip));
        sounds->success =
            &manager.AddComponent<engine::AudioSource>(clips.Find(velkor::kSuccessClip));
        // A collider with another tag, for checking that a gate ignores whatever is not the
        // player.
        other = &scene.CreateObject("Rock");
        other->SetTag("Obstacle");
        otherCollider = &other->AddComponent<engine::BoxCollider>(Vec3{1.0f});
    }

    // Tests need at least one frame for component set-ups, and one more after a destroy before the
    // object is gone.
    void Frame(float seconds = kFrame) { frameLoop.Run(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // Null when the scene has no such gate, as after its track was cleared away.
    engine::GameObject* Gate(int track, int c) const {
        return scene.Find(velkor::GateObjectName(track, c));
    }
    velkor::racing::Taikinys* Behaviour(int track, int c) const {
        engine::GameObject* gate = Gate(track, c);
        return gate ? gate->GetComponent<velkor::racing::Taikinys>() : nullptr;
    }
    // False for a missing gate as well as for a hidden one; check Gate too where the difference
    // matters.
    bool MeshShown(int track, int c) const {
        engine::GameObject* gate = Gate(track, c);
        return gate && gate->GetComponent<engine::MeshRenderer>()->Enabled();
    }
    // The player's drone enters gate c of the session's track.
    void Enter(int c) { Behaviour(session->track, c)->OnTriggerEnter(*playerCollider); }

    static constexpr float kFrame = 1.0f / 60.0f;

    // The order of these members matters. Services holds on to the time, random source and store,
    // the scene is built on the services, and the physics world and frame loop on the scene.
    // Members are constructed from the top down and destroyed from the bottom up, so each one
    // outlives those that use it.
    engine::Time time;
    // A fixed seed makes runs repeatable.
    engine::Random random{5};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::ClipLibrary clips;
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};
    engine::FrameLoop frameLoop{scene, {.physics = &world}};

    // From here on the pointers do not own anything: the objects belong to the scene, and a
    // pointer must not be used once its object has been destroyed.
    engine::Text* progressText = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Image* progressPanel = nullptr;
    engine::Image* progressIcon = nullptr;
    engine::Image* placePanel = nullptr;
    engine::Text* placeText = nullptr;
    velkor::racing::PathArrowManager* arrow = nullptr;
    engine::GameObject* player = nullptr;
    engine::BoxCollider* playerCollider = nullptr;
    engine::RigidBody* body = nullptr;
    SessionProbe* session = nullptr;
    CompletionProbe* completion = nullptr;
    SoundsProbe* sounds = nullptr;
    engine::GameObject* other = nullptr;
    engine::BoxCollider* otherCollider = nullptr;
};

}  // namespace racing_test
