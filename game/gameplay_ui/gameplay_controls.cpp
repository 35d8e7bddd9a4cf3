#include "game/gameplay_ui/gameplay_controls.h"

#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"
#include "game/flight/session_cameras.h"
#include "game/gameplay_ui/complete_text_animation.h"
#include "game/gameplay_ui/widget_visibility.h"

namespace velkor::gameplay_ui {
namespace {

constexpr int kChaseCamera = 0;
constexpr int kFrontCamera = 5;
constexpr int kRearCamera = 6;

}  // namespace

flight::PlayerManager* GameplayControls::Drone() const {
    engine::GameObject* player = GetScene().FindWithTag("Player");
    return player ? player->GetComponent<flight::PlayerManager>() : nullptr;
}

// --- Camera and pause ----------------------------------------------------------------------------

void GameplayControls::OnCameraClick() {
    engine::SettingsStore& store = Platform().Store();
    int next = 0;
    switch (store.GetInt(keys::kCamera)) {
        case kChaseCamera:
            next = kFrontCamera;
            break;
        case kFrontCamera:
            next = kRearCamera;
            break;
        case kRearCamera:
            next = kChaseCamera;
            break;
        default:
            return;
    }
    store.SetInt(keys::kCamera, next);
    if (flight::PlayerManager* drone = Drone()) drone->SetActiveCamera(next);
}

void GameplayControls::OnPauseClick() {
    if (flight::PlayerManager* drone = Drone()) drone->ShowPauseView();
    ShowPanelInput(GetScene(), "CanvasPause", true);
}

void GameplayControls::OnQuitNoClick() {
    flight::PlayerManager* drone = Drone();
    if (drone) drone->LeavePauseView();
    // The view left to shows its own panel's input (a fail or completion view's own).
    if (!drone || !drone->SessionEnded()) ShowPanelInput(GetScene(), "CanvasPause", false);
}

void GameplayControls::OnQuitYesClick() {
    GetScene().RequestLoad(kMenuScene);
}

void GameplayControls::OnRestartClick() {
    // The scene being played, not always scene 1: the stored map still names this map, so the
    // best times of the next finish go under the right one.
    engine::Scene& scene = GetScene();
    const int index = scene.Index();
    const bool gameplay = index == GameplaySceneOf(Map::A) || index == GameplaySceneOf(Map::B);
    scene.RequestLoad(
        gameplay ? index
                 : GameplaySceneOf(MapFromStored(Platform().Store().GetInt(keys::kCurrentMap))));
}

// --- Completion panel ----------------------------------------------------------------------------

void GameplayControls::OnClickClaim() {
    engine::GameObject* manager = GetScene().Find("GameManager");
    if (auto* completion = manager ? manager->GetComponent<CompleteTextAnimation>() : nullptr) {
        completion->SaveGold();
        completion->goldSessionAnimActive = true;
    }
    ShowSuccessButtons();
}

void GameplayControls::OnClickClaimDouble() {
    // Seam: ShowRewardedAd of the rewarded-video placement on "Internal" joins here; its reward
    // doubles and saves the claim and shows the success buttons. Until then the button is never
    // pressable and nothing happens.
}

void GameplayControls::ShowClaimButtons(bool claim) {
    const engine::Scene& scene = GetScene();
    ShowWidget(scene, "ButtonRestartSuccess", !claim);
    ShowWidget(scene, "ButtonMenuSuccess", !claim);
    for (const char* name :
         {"ButtonClaimDefault", "ButtonClaimDouble", "TextClaimDefault", "TextClaimDouble",
          "TextClaimDoubleAd", "ImageCoinsClaimDefault", "ImageCoinsClaimDouble"})
        ShowWidget(scene, name, claim);
}

void GameplayControls::ShowSuccessButtons() {
    ShowClaimButtons(false);
}

void GameplayControls::HideSuccessButtons() {
    ShowClaimButtons(true);
}

// --- Rate prompt ---------------------------------------------------------------------------------

void GameplayControls::ShowDialogRate() {
    for (const char* name : {"DialogRate", "TextRate", "ButtonRateNo", "ButtonRateYes"})
        ShowWidget(GetScene(), name, true);
}

void GameplayControls::HideDialogRate() {
    for (const char* name : {"DialogRate", "TextRate", "ButtonRateNo", "ButtonRateYes"})
        ShowWidget(GetScene(), name, false);
}

void GameplayControls::OnClickRateYes() {
    Platform().Store().SetInt(keys::kRated, 1);
    // Seam: the platform's link opener joins here (it opens only http and https links, with no
    // shell in between); until the engine has one, the link is only logged.
    engine::Log(engine::LogLevel::Info, "rate prompt: the store page is %s", appUrl.c_str());
    HideDialogRate();
}

// --- Back key ------------------------------------------------------------------------------------

bool GameplayControls::CloseTopPanel() {
    const engine::Scene& scene = GetScene();
    if (flight::CanvasShown(scene.Find("CanvasCalibrate"))) {
        OnCancelCalibrateClick();
        return true;
    }
    if (flight::CanvasShown(scene.Find("CanvasDroneProperties"))) {
        OnClickCancelProperties();
        return true;
    }
    if (flight::CanvasShown(scene.Find("CanvasSuccess")) && WidgetShown(scene, "DialogRate")) {
        HideDialogRate();
        return true;
    }
    return false;
}

// --- Button row ----------------------------------------------------------------------------------

void GameplayControls::OnButtonArrowDownClick() {
    flight::ShowCanvas(GetScene().Find("CanvasButtons"), true);
    ShowWidget(GetScene(), "MenuArrowDownButton", false);
}

void GameplayControls::OnButtonArrowUpClick() {
    flight::ShowCanvas(GetScene().Find("CanvasButtons"), false);
    ShowWidget(GetScene(), "MenuArrowDownButton", true);
}

}  // namespace velkor::gameplay_ui
