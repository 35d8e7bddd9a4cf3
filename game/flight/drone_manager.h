#pragma once
// The drone assembler of a gameplay scene, on "GameManager". Every gameplay scene holds all ten
// drone models ("drone1" … "drone10"); at set-up, before any other component's, the assembler
// keeps the stored drone as the player's, turns it into the player (tag, cameras, session,
// materials, sounds), clones two rivals in a race and destroys the other drone models.
//
//   SetUp                 loads the propeller and skin materials, then AssignDrone
//   AssignDrone           the assembly, in order
//   SetDronePropelerMat   the four rotors of drone n wear propeller colour k
//   SetDroneMat           the body of drone n wears its skin k
//   GetCurrentPosition    the player's place now (after a gate), 1 … 3
//   GetCurrentPositionFinish  the player's place at the finish, 1 … 3
//   CheckpointSound, SuccessSound  the race's sounds, for the gates

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/shared_types.h"
#include "game/racing/race_sounds.h"

namespace velkor::flight {

class DroneManager : public engine::Component, public racing::RaceSounds {
public:
    // --- Steps and operations -------------------------------------------------------------------
    int SetUpOrder() const override { return kSetUpOrder; }  // before anything looks for the player
    void SetUp() override;
    void AssignDrone();
    // Out-of-range drone numbers, colours and skins change nothing.
    void SetDronePropelerMat(int droneNo, int matNo);
    void SetDroneMat(int droneNo, int matNo);

    // The ten skins of drone n (1 … 10) in skin order; the empty list outside 1 … 10.
    const std::array<engine::SharedMaterial, kSkinCount>& DroneMaterials(int drone) const;

    // --- The race -------------------------------------------------------------------------------
    // 1 + each rival that has entered the gate the player just passed.
    int GetCurrentPosition() const;
    // 1 + each rival that completed the track.
    int GetCurrentPositionFinish() const;
    engine::AudioSource* CheckpointSound() const override { return audioCheckpoint.Get(); }
    engine::AudioSource* SuccessSound() const override { return audioSuccess.Get(); }

    // --- Fields ---------------------------------------------------------------------------------
    int droneCount = kDroneCount;
    std::array<engine::SharedMaterial, kPropellerColorCount> propelerMaterials{};
    // The skins of drone n at index n − 1.
    std::array<std::array<engine::SharedMaterial, kSkinCount>, kDroneCount> droneMaterials{};
    // The chase camera, the on-board camera and the first-person camera handed to the player's
    // session [configured with the scene].
    engine::Ref<engine::Camera> cam0, cam2, camFPV;
    // Added to the player's drone at set-up: race finished, game over, gate passed.
    engine::Ref<engine::AudioSource> audioSuccess, audioLoose, audioCheckpoint;
    engine::ObjectRef enemy1, enemy2;  // the two rivals of a race
    engine::ObjectRef currentDrone;    // the player's drone

    static constexpr int kSetUpOrder = -100;
    // Where the rivals are created, and how far from the player's drone the chase camera starts.
    static constexpr engine::Vec3 kRival1Start{100.0f, 200.0f, 100.0f};
    static constexpr engine::Vec3 kRival2Start{100.0f, 200.0f, 0.0f};
    static constexpr engine::Vec3 kChaseCameraOffset{30.0f, 0.0f, 30.0f};

private:
    void LoadMaterials();
    engine::GameObject* CreateRival(int playerDrone, const engine::Vec3& position, float rivalSpeed,
                                    bool enemyDesne);
    void PlaceCameras(engine::GameObject& drone);
    void AddSounds(engine::GameObject& drone);

    // Adds the session (PlayerManager) to the player's drone and hands it the cameras, the
    // canvases "Canvas", "CanvasSuccess", "CanvasPause" and "CanvasFail", the sound of
    // "DroneRotors", the post-processing volumes of the cameras tagged "MainCamera" and "Cam2"
    // and the text "TextPlayerPlace".
    void AttachSession(engine::GameObject& drone);
    // The chase camera's follower (CameraFollow on "MainCamera") follows the drone's body.
    void FollowWithChaseCamera(engine::GameObject& mainCamera, engine::GameObject& drone);
    // The rival's pilot (EnemyManager, with its speed and side).
    void AttachRivalPilot(engine::GameObject& rival, float speed, bool enemyDesne);
};

}  // namespace velkor::flight
