#pragma once
// The flight session's components on a built gameplay scene: what makes the scene playable.
//
//   "Internal"      StorePreparation (a scene started without the menu before it)
//   "GameManager"   DroneManager (the three cameras), BatteryManager (the indicator's pictures),
//                   PlayParticlesOnFail, Controls (the sticks' images and pictures)
//   "Main Camera"   CameraFollow (behind and above the drone)
//   "EndCamera"     CameraStop
//   "RewardText"    RewardTextAnimator
//   each drone      RotateRotor on its four rotors, two diagonal ones turning the other way
//
// Built apart from the world so a scene can be looked over without a session (the free camera).

#include "engine/scene/scene.h"

namespace velkor::content {

void WireFlightSession(engine::Scene& scene);

}  // namespace velkor::content
