/*
 * Sets up a complete flight session that tests can step frame by frame. One SessionOptions feeds
 * both StoreSession and BuildSessionScene, so the drone named in the store is also the one placed
 * at the start position. SessionStage fills its store first, then builds the scene, and its Frame
 * passes run the frame loop that lets the assembler create the PlayerManager; Session() therefore
 * needs at least one Frame before it. SessionScene only points at objects the scene owns, and the
 * two probes record what the session asks of the controls and of the centre message.
 */
#pragma once
// A small gameplay scene for the session: the ten drone models, "GameManager" with the
// assembler, the battery, the crash effects and stand-in controls, the three cameras, the four
// panels, the texts, needles, rotor sound and particle effects the session drives. The
// assembler makes drone n the player and adds its PlayerManager at the first frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/drone_materials.h"
#include "content/art/game_clips.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/frame/frame.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets.h"
#include "game/core/drone_catalogue.h"
#include "game/core/sound_clips.h"
#include "game/core/stored_keys.h"
#include "game/flight/battery_manager.h"
#include "game/flight/camera_follow.h"
#include "game/flight/controls_switch.h"
#include "game/flight/drone_manager.h"
#include "game/flight/play_particles_on_fail.h"
#include "game/flight/player_manager.h"
#include "game/flight/reward_animation.h"

namespace session_test {

// The controls as the session sees them: switched on and off, and counted.
class ControlsProbe : public engine::Component, public velkor::flight::ControlsSwitch {
public:
    // The counter rises even when the controls are already on, so a test can tell repeated calls
    // from a single one.
    void EnableControls() override {
        enabled = true;
        ++enables;
    }
    void DisableControls() override {
        enabled = false;
        ++disables;
    }
    // Starts as on, so the flag alone does not prove that EnableControls was called; the counters
    // do.
    bool enabled = true;
    int enables = 0;
    int disables = 0;
};

// A centre message that animates for `seconds` after each start and remembers what it showed.
class MessageProbe : public engine::Component, public velkor::flight::RewardAnimation {
public:
    // A second start while the message is still running begins the time again and adds another
    // entry to `shown`. The text is read at this moment, so it has to be set before the animation
    // is started.
    void ActivateAnimation() override {
        started = Platform().GetTime().SinceStart();
        active = true;
        const auto* text = Object().GetComponent<engine::Text>();
        // A probe on an object without a Text records a marker, so the start is still counted.
        shown.push_back(text ? text->GetText() : "<no text>");
    }
    bool IsAnimActive() const override { return active; }
    // The end is noticed only here, so IsAnimActive stays true until the first Update at or after
    // the set time. Started at 2.0 s with the default length, it ends with the first update from
    // 3.0 s on.
    void Update() override {
        if (active && Platform().GetTime().SinceStart() - started >= seconds) active = false;
    }
    float seconds = 1.0f;
    float started = 0.0f;
    bool active = false;
    std::vector<std::string> shown;  // the text at each start
};

// The defaults describe a calibrated player in free flight with drone 1, so a test names only what
// it changes.
struct SessionOptions {
    // Counted from 1 to 10; the matching entry of SessionScene::drones is at drone - 1.
    int drone = 1;
    int mode = 1;            // 0 race, 1 free flight
    bool calibrated = true;  // with the level and detail a headless calibration stores
    int quality = 4;         // velkor_qsLevel and velkor_qsLevelMax once calibrated
    int detail = 3;          // velkor_detail once calibrated
    bool sound = true;
    int camera = 0;
    int track = 3;
    int gold = 1000;
    engine::Vec3 start{0.0f, 50.0f, 0.0f};  // where the player's drone stands
    bool messageProbe = true;               // the centre message animates as a MessageProbe
};

// The store values of a player who has played before.
inline void StoreSession(engine::SettingsStore& store, const SessionOptions& o) {
    namespace keys = velkor::keys;
    store.SetInt(keys::kCurrentDrone, o.drone);
    store.SetInt(keys::kGameMode, o.mode);
    store.SetInt(keys::kQualityTested, o.calibrated ? 1 : 0);
    // Without calibration the level and detail keys are not written at all, so `quality` and
    // `detail` then have no effect.
    if (o.calibrated) {
        store.SetInt(keys::kQsLevel, o.quality);
        store.SetInt(keys::kQsLevelMax, o.quality);
        store.SetInt(keys::kDetail, o.detail);
    }
    store.SetInt(keys::kSoundEnabled, o.sound ? 1 : 0);
    store.SetInt(keys::kCamera, o.camera);
    store.SetInt(keys::kCurrentLvlType0MapA, o.track);
    store.SetInt(keys::kGoldAll, o.gold);
    // The ten drones get the same values, so choosing another drone does not change the stored
    // figures it flies with.
    for (int d = 1; d <= 10; ++d) {
        store.SetInt(keys::DroneSpeed(d), 1);
        store.SetInt(keys::DroneAcceleration(d), 1);
        store.SetInt(keys::DroneAltitude(d), 1);
        store.SetInt(keys::DroneBattery(d), 1);
    }
    store.SetFloat(keys::kDrag, 1.0f);
    store.SetFloat(keys::kDragAng, 5.0f);
    for (std::string_view sens : {keys::kUpSens, keys::kDownSens, keys::kMovSens, keys::kYawSens})
        store.SetFloat(sens, 1.0f);
}

// The objects of a gameplay scene the session needs, in `scene`.
struct SessionScene {
    // These pointers do not own anything and hold only as long as the scene keeps the objects.
    engine::GameObject* mainCamera = nullptr;  // tagged "MainCamera": chase camera
    engine::GameObject* onBoard = nullptr;     // tagged "Cam2": on-board camera
    engine::GameObject* endCamera = nullptr;   // the panels' camera
    engine::GameObject* gameManager = nullptr;
    engine::Canvas* gameplay = nullptr;
    engine::Canvas* success = nullptr;
    engine::Canvas* pause = nullptr;
    engine::Canvas* fail = nullptr;
    engine::Text* reward = nullptr;
    // Stays null when SessionOptions::messageProbe is false.
    MessageProbe* message = nullptr;
    engine::Text* timer = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* goldSuccess = nullptr;
    engine::Text* crash = nullptr;
    engine::Text* place = nullptr;
    engine::GameObject* speedNeedle = nullptr;
    engine::GameObject* altitudeNeedle = nullptr;
    engine::AudioSource* rotors = nullptr;
    engine::ParticleSystem* spark = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    engine::ParticleSystem* explosion = nullptr;
    ControlsProbe* controls = nullptr;
    velkor::flight::DroneManager* assembler = nullptr;
    velkor::flight::BatteryManager* battery = nullptr;
    velkor::flight::PlayParticlesOnFail* particles = nullptr;
    std::vector<engine::GameObject*> drones;  // "drone1" … "drone10"
};

// The tag doubles as the object's name. Particles live a fixed 0.2 s without variation, so the
// effects made here differ only in name and in `seconds`.
inline engine::ParticleSystem* Effect(engine::Scene& scene, std::string_view tag, float seconds) {
    engine::GameObject& object = scene.CreateObject(std::string(tag));
    object.SetTag(tag);
    engine::ParticleSystemDefinition look;
    look.duration = seconds;
    look.lifetime = 0.2f;
    look.lifetimeVariation = 0.0f;
    look.rate = 40.0f;
    return &object.AddComponent<engine::ParticleSystem>(look);
}

// `clips` may be null; the rotor sound then gets an empty clip. Nothing here runs a frame, so on
// return the drones are still without a PlayerManager.
inline SessionScene BuildSessionScene(engine::Scene& scene, const SessionOptions& o,
                                      engine::ClipLibrary* clips) {
    using engine::GameObject;
    using engine::Vec3;
    SessionScene s;
    for (int d = 1; d <= 10; ++d) {
        GameObject& drone = scene.CreateObject(velkor::DroneObjectName(d));
        // The drones not chosen stand in a row far up and away, 20 units apart, so that they
        // neither touch each other nor get in the way; drone 3, for example, waits at (60, 500,
        // 300).
        drone.GetTransform().SetPosition(d == o.drone ? o.start : Vec3{20.0f * d, 500.0f, 300.0f});
        drone.AddComponent<engine::BoxCollider>(Vec3{1.0f, 0.3f, 1.0f});
        drone.AddComponent<engine::RigidBody>();
        // The catalogue must know all of the numbers 1 to 10, as the result of FindDrone is used
        // unchecked.
        GameObject& body = scene.CreateObject(velkor::FindDrone(d)->bodyObject, &drone);
        body.SetTag("droneBody");
        body.AddComponent<engine::MeshRenderer>();
        GameObject& propeller = scene.CreateObject("Propellers", &drone);
        propeller.SetTag("dronePropeler");
        propeller.AddComponent<engine::MeshRenderer>();
        // Added in order of number, which is what makes drones[d - 1] the drone d.
        s.drones.push_back(&drone);
    }

    s.mainCamera = &scene.CreateObject("MainCamera");
    s.mainCamera->SetTag("MainCamera");
    auto& cam0 = s.mainCamera->AddComponent<engine::Camera>();
    s.mainCamera->AddComponent<velkor::flight::CameraFollow>();
    s.mainCamera->AddComponent<engine::PostProcessVolume>();
    s.mainCamera->AddComponent<engine::AudioListener>();
    s.onBoard = &scene.CreateObject("OnBoardCamera");
    s.onBoard->SetTag("Cam2");
    auto& camFPV = s.onBoard->AddComponent<engine::Camera>();
    s.onBoard->AddComponent<engine::PostProcessVolume>();
    s.onBoard->AddComponent<engine::AudioListener>();
    s.endCamera = &scene.CreateObject("EndCamera");
    auto& cam2 = s.endCamera->AddComponent<engine::Camera>();
    s.endCamera->AddComponent<velkor::flight::CameraStop>();

    s.gameplay = &engine::CreateCanvas(scene, "Canvas");
    s.success = &engine::CreateCanvas(scene, "CanvasSuccess");
    s.pause = &engine::CreateCanvas(scene, "CanvasPause");
    s.fail = &engine::CreateCanvas(scene, "CanvasFail");
    // The texts share one rectangle and overlap; tests read their contents, not their layout.
    const auto at = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 60.0f});
    GameObject& gameplay = s.gameplay->Object();
    s.reward = &engine::CreateText(scene, gameplay, "RewardMessage", at, "");
    s.reward->Object().SetTag("RewardText");
    // The probe has to sit on the same object as the Text, because it reads the message from
    // there.
    if (o.messageProbe) s.message = &s.reward->Object().AddComponent<MessageProbe>();
    s.timer = &engine::CreateText(scene, gameplay, "TimeText", at, "--:--");
    s.timer->Object().SetTag("Timer");
    s.gold = &engine::CreateText(scene, gameplay, "GoldText", at, "");
    s.gold->Object().SetTag("Gold");
    s.goldSuccess = &engine::CreateText(scene, s.success->Object(), "GoldTextSuccess", at, "");
    // Begins with a text of its own, so a message written over it can be told from one left alone.
    s.crash = &engine::CreateText(scene, s.fail->Object(), "TextCrash", at, "Battery empty");
    s.place = &engine::CreateText(scene, gameplay, "TextPlayerPlace", at, "");
    s.speedNeedle = &scene.CreateObject("SpeedArrowCurrent", &gameplay);
    s.altitudeNeedle = &scene.CreateObject("AltitudeArrowCurrent", &gameplay);

    // The clip is looked up now, so the library must be filled before the scene is built.
    s.rotors = &scene.CreateObject("DroneRotors")
                    .AddComponent<engine::AudioSource>(clips ? clips->Find(velkor::kRotorClip)
                                                             : engine::SharedClip{});
    s.rotors->loop = true;
    s.rotors->playOnStart = true;
    s.spark = Effect(scene, "ParticleSpark", 0.3f);
    s.smoke = Effect(scene, "ParticleSmoke", 5.0f);
    s.explosion = Effect(scene, "ParticleExplosion", 0.5f);

    s.gameManager = &scene.CreateObject("GameManager");
    s.assembler = &s.gameManager->AddComponent<velkor::flight::DroneManager>();
    // The assembler is handed its three cameras directly, under the names the View flags in the
    // camera tests use.
    s.assembler->cam0 = &cam0;
    s.assembler->cam2 = &cam2;
    s.assembler->camFPV = &camFPV;
    s.battery = &s.gameManager->AddComponent<velkor::flight::BatteryManager>();
    s.particles = &s.gameManager->AddComponent<velkor::flight::PlayParticlesOnFail>();
    s.controls = &s.gameManager->AddComponent<ControlsProbe>();
    return s;
}

// The scene on its own stage: a clock, a seeded random source, a store (in memory, or a file),
// the game's clips and materials and a physics world, run by the game's frame loop.
class SessionStage {
public:
    // Without a store of its own the stage uses one in memory. A store passed in is taken over,
    // and the keys that StoreSession writes are replaced in it.
    explicit SessionStage(const SessionOptions& o = {},
                          std::unique_ptr<engine::SettingsStore> own = nullptr)
        : options(o), store(own ? std::move(own) : engine::SettingsStore::InMemory()) {
        // Materials and clips come first, because building the scene already looks up the rotor
        // clip.
        velkor::content::RegisterDroneMaterials(materials);
        velkor::content::RegisterGameClips(clips);
        services.SetMaterials(&materials);
        services.SetClips(&clips);
        StoreSession(*store, o);
        parts = BuildSessionScene(scene, o, &clips);
    }

    void Frame(float seconds = kFrame) { frameLoop.Run(seconds); }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Adding a half rounds to the nearest whole frame. 18 s at 1/60 s should be 1080 frames, but a
    // quotient just below that would lose one if it were simply cut off.
    void RunFor(float total, float seconds = kFrame) {
        Frames(static_cast<int>(total / seconds + 0.5f), seconds);
    }
    float Now() const { return time.SinceStart(); }

    engine::GameObject& Drone() const { return *parts.drones[options.drone - 1]; }
    engine::RigidBody& Body() const { return *Drone().GetComponent<engine::RigidBody>(); }
    velkor::flight::PlayerManager& Session() const {
        auto* session = Drone().GetComponent<velkor::flight::PlayerManager>();
        EXPECT_NE(session, nullptr);
        return *session;
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    // The order of the members matters: services refers to time, random and store, scene to
    // services, and the physics world and frame loop to the scene. They are built from top to
    // bottom and destroyed in reverse, so none outlives what it refers to.
    SessionOptions options;
    engine::Time time;
    // A fixed seed gives the same random sequence in each run.
    engine::Random random{11};
    std::unique_ptr<engine::SettingsStore> store;
    engine::MaterialLibrary materials;
    engine::ClipLibrary clips;
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};
    engine::FrameLoop frameLoop{scene, {.physics = &world}};
    SessionScene parts;
};

}  // namespace session_test
