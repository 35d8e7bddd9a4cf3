#pragma once
// The press handlers of the gameplay screens' buttons, on "Internal" and on "GameManager". The
// drone is the session (PlayerManager) of the object tagged "Player".
//
//   Camera and pause  OnCameraClick (chase → front → rear → chase), OnPauseClick, OnQuitNoClick,
//                     OnQuitYesClick (to the menu), OnRestartClick (the same race again)
//   Completion panel  OnClickClaim, OnClickClaimDouble; ShowSuccessButtons, HideSuccessButtons
//   Rate prompt       ShowDialogRate, HideDialogRate, OnClickRateYes
//   Button row        OnButtonArrowDownClick (folds it out), OnButtonArrowUpClick (folds it in)

#include <string>

#include "engine/scene/component.h"

namespace velkor::flight {
class PlayerManager;
}

namespace velkor::gameplay_ui {

class GameplayControls final : public engine::Component {
public:
    // --- Camera and pause -----------------------------------------------------------------------
    // Stored velkor_camera 0 → 5 → 6 → 0, and the drone's view follows; any other stored value
    // changes nothing.
    void OnCameraClick();
    // The pause view, the drone's body held still, the session paused, the pause panel's
    // scaling and hit-testing on.
    void OnPauseClick();
    // Back to the drone's flight view, the session resumed, the pause panel's input off.
    void OnQuitNoClick();
    void OnQuitYesClick();  // loads the menu scene
    // Loads the gameplay scene being played again, so the race restarts on the same map.
    void OnRestartClick();

    // --- Completion panel -----------------------------------------------------------------------
    // The claim stored, the gold total counting up, the claim buttons traded for restart and menu.
    void OnClickClaim();
    // Asks the rewarded-video placement for its video; the reward doubles the claim.
    void OnClickClaimDouble();
    void ShowSuccessButtons();  // restart and menu shown, the claim buttons hidden
    void HideSuccessButtons();  // the reverse

    // --- Rate prompt ----------------------------------------------------------------------------
    void ShowDialogRate();
    void HideDialogRate();
    // velkor_rated = 1, the store page opened, the prompt hidden.
    void OnClickRateYes();

    // --- Button row -----------------------------------------------------------------------------
    void OnButtonArrowDownClick();  // "CanvasButtons" shown, "MenuArrowDownButton" hidden
    void OnButtonArrowUpClick();    // the reverse

    // --- Fields ---------------------------------------------------------------------------------
    std::string appUrl;  // the game's store page, opened by the rate prompt's yes

private:
    flight::PlayerManager* Drone() const;
    void ShowClaimButtons(bool claim);
};

}  // namespace velkor::gameplay_ui
