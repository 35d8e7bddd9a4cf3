#pragma once
// The gameplay scene's text table: GameplayTranslate on "GameManager", which puts the rate
// prompt, the options panel's headers and the battery-empty message in the stored language at
// set-up, and the calibration's prompts handed from it to JoystickCalibrate on "Internal".
// Runs after the panels are built, so the calibration is there to receive them.

#include "engine/scene/scene.h"

namespace velkor::content {

void AddGameplayTranslate(engine::Scene& scene);

}  // namespace velkor::content
