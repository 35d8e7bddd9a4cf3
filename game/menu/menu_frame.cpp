// The menu's frame: the back key, the home key and the sliding garage camera. A frame with no key
// going down and no slide under way does nothing, and allocates nothing.

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/services.h"
#include "game/menu/menu_controls.h"
#include "game/menu/menu_manager.h"

namespace velkor::menu {

void MenuManager::Update() {
    if (const engine::Input* input = Platform().GetInput()) {
        if (input->KeyWentDown(engine::Key::Escape)) OnBackKey();
        if (input->KeyWentDown(engine::Key::Home)) OnHomeKey();
    }
    SlideGarageCamera();
}

// The phone's back key (Escape on a keyboard) closes what is open, or asks to quit when nothing
// is.
void MenuManager::OnBackKey() {
    MenuControls* controls = Controls();
    if (!controls) return;
    if (!AnyDialogOpen()) {
        controls->ShowQuitDialog();
    } else if (!droneDialogActive && !languageDialogActive && !prizeDialogActive) {
        controls->HideDialogLogin();
        controls->HideDialogNotEnought();
        controls->HideDialogRate();
        controls->HideDialogSaverInfo();
        controls->HideDialogSettings();
        controls->HideDialogShop();
        controls->HideDialogTranslate();
        controls->HideDialogUnlockDrone();
        controls->HideQuality();
        if (quitDialogActive) controls->HideQuitDialog();
    } else if (droneDialogActive) {
        if (notEnoughtDialogActive || unlockDialogActive) {
            controls->HideDialogNotEnought();
            controls->HideDialogUnlockDrone();
        } else {
            controls->OnClickBackDrone();
        }
    } else if (languageDialogActive) {
        controls->HideDialogTranslate();
    } else {
        controls->HideWheelDialog();
    }
}

// The phone's home key closes the dialogs, leaves the garage if it may and asks to quit.
void MenuManager::OnHomeKey() {
    MenuControls* controls = Controls();
    if (!controls) return;
    controls->HideDialogLogin();
    controls->HideDialogNotEnought();
    controls->HideDialogRate();
    controls->HideDialogSaverInfo();
    controls->HideDialogSettings();
    controls->HideDialogShop();
    controls->HideDialogTranslate();
    controls->HideDialogUnlockDrone();
    controls->HideQuitDialog();
    controls->OnClickBackDrone();
    controls->ShowQuitDialog();
    controls->HideQuality();
}

// The camera moves a step at a time along its own x axis and stops when the next step would
// reach the target: less than a step short, never snapped onto it.
void MenuManager::SlideGarageCamera() {
    if (!droneCameraActive) return;
    engine::GameObject* camera = garageCamera_.Get();
    if (!camera) return;
    engine::Transform& transform = camera->GetTransform();
    const float step = droneCameraMovementStep * Platform().GetTime().DeltaTime();
    const float x = transform.Position().x;
    if (droneCameraMoveRight) {
        if (droneCameraPosXTarget > x + step)
            transform.Translate({step, 0.0f, 0.0f}, engine::Space::Self);
        else
            droneCameraActive = false;
    } else {
        if (droneCameraPosXTarget < x - step)
            transform.Translate({-step, 0.0f, 0.0f}, engine::Space::Self);
        else
            droneCameraActive = false;
    }
}

}  // namespace velkor::menu
