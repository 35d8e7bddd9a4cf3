#include "content/scenes/gameplay_translate_wiring.h"

#include "engine/scene/game_object.h"
#include "game/controls/joystick_calibrate.h"
#include "game/i18n/gameplay_translate.h"

namespace velkor::content {

void AddGameplayTranslate(engine::Scene& scene) {
    engine::GameObject* manager = scene.Find("GameManager");
    if (!manager) return;
    const auto& translate = manager->AddComponent<i18n::GameplayTranslate>();

    // The prompts are the same in every language, so handing them over once, before any set-up,
    // gives the calibration what the table holds.
    engine::GameObject* internal = scene.Find("Internal");
    auto* calibrate = internal ? internal->GetComponent<controls::JoystickCalibrate>() : nullptr;
    if (!calibrate) return;
    controls::CalibrationPrompts& prompts = calibrate->prompts;
    prompts.calibrateMessage1Text = translate.calibrateMessage1Text;
    prompts.calibrateMessage2Text = translate.calibrateMessage2Text;
    prompts.calibrateMessage3Text = translate.calibrateMessage3Text;
    prompts.calibrateMessage4Text = translate.calibrateMessage4Text;
    prompts.completeMessage = translate.completeMessage;
    prompts.releaseMessage = translate.releaseMessage;
}

}  // namespace velkor::content
