#pragma once
// The press handlers of the gameplay screens' buttons, on "Internal" and on "GameManager". The
// drone is the session (PlayerManager) of the object tagged "Player".
//
//   Camera and pause  OnCameraClick (chase → front → rear → chase), OnPauseClick, OnQuitNoClick,
//                     OnQuitYesClick (to the menu), OnRestartClick (the same race again)
//   Completion panel  OnClickClaim, OnClickClaimDouble; ShowSuccessButtons, HideSuccessButtons
//   Rate prompt       ShowDialogRate, HideDialogRate, OnClickRateYes
//   Button row        OnButtonArrowDownClick (folds it out), OnButtonArrowUpClick (folds it in)
//   Options panel     OnClickProperties (opens it, pausing the session), OnClickCancelProperties
//                     (stores the sliders, applies them, resumes); pages OnClickControls,
//                     OnClickGraphics; OnClickDefaultProperties (the four sliders to 0.8)
//   Stick choices     OnClickControl (sim or arcade pictures), OnModeClick1, OnModeClick2,
//                     OnClickControllerBottom, OnClickControllerMiddle; CheckModeButtonColor,
//                     CheckModeControllerBottom (the chosen one's text in orangeColor)
//   Calibration       OnCalibrateClick, OnCancelCalibrateClick (show and hide "CanvasCalibrate"),
//                     OnStartCalibrateClick (JoystickCalibrate of "Internal")
//   Back key          CloseTopPanel: the calibration panel, the options panel or the rate prompt,
//                     whichever is on top, closed as its own button closes it
//
// The sticks are the Controls of "GameManager". The options panel's objects are named in
// options_names.h.

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/controls/open_panels.h"

namespace velkor::flight {
class PlayerManager;
}
namespace velkor::controls {
class Controls;
class JoystickCalibrate;
}  // namespace velkor::controls

namespace velkor::gameplay_ui {

class GameplayControls final : public engine::Component, public controls::OpenPanels {
public:
    // --- Camera and pause -----------------------------------------------------------------------
    // Stored velkor_camera 0 → 5 → 6 → 0, and the drone's view follows; any other stored value
    // changes nothing.
    void OnCameraClick();
    // The pause view, the drone's body held still, the session paused, the pause panel's
    // scaling and hit-testing on.
    void OnPauseClick();
    // Back to the drone's flight view, the session resumed, the pause panel's input off; a
    // session that has ended (finished or crashed) goes back to its own view and stays stopped.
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

    // --- Options panel --------------------------------------------------------------------------
    // Shows the panel and its value labels, colours the stick choices, reads the sliders,
    // toggles and drop-downs from the store, opens the controls page and pauses the session.
    // Stored values outside a drop-down's options leave it as it is.
    void OnClickProperties();
    // Stores the four sliders, hands them to the flight model, hides the panel and both pages
    // and resumes the session. There is no discard: closing always keeps the sliders.
    void OnClickCancelProperties();
    void OnClickControls();           // the controls page shown, its title highlighted
    void OnClickGraphics();           // the graphics page shown, its title highlighted
    void OnClickDefaultProperties();  // the four sliders to 0.8, stored when the panel closes

    // --- Stick choices --------------------------------------------------------------------------
    // velkor_Controler flips between 1 (the sim knobs) and 0 (the arcade pads); the sticks
    // redraw with the stored input type.
    void OnClickControl();
    void OnModeClick1();  // velkor_mode = 1, the sticks' mode, the mode texts recoloured
    void OnModeClick2();
    void CheckModeButtonColor();  // "Mode1Text" highlighted exactly when velkor_mode is 1
    // velkor_controllerBottom = 1 or 0, the sticks laid out again at once, the texts recoloured.
    void OnClickControllerBottom();
    void OnClickControllerMiddle();
    // "BottomPositionText" highlighted exactly when velkor_controllerBottom is 1.
    void CheckModeControllerBottom();

    // --- Calibration --------------------------------------------------------------------------
    void OnCalibrateClick();  // the calibration panel shown
    // The calibration panel hidden; a run still going is abandoned with it, so that a panel
    // nobody sees stores no axes.
    void OnCancelCalibrateClick();
    void OnStartCalibrateClick();  // a calibration run from its first step

    // --- Back key -------------------------------------------------------------------------------
    bool CloseTopPanel() override;

    // --- Fields ---------------------------------------------------------------------------------
    std::string appUrl;  // the game's store page, opened by the rate prompt's yes
    engine::Color orangeColor{0.81f, 0.38f, 0.78f, 1.0f};  // the chosen choice's text
    engine::Color blackColor{0.3f, 0.3f, 0.3f, 1.0f};      // the other choices' texts

    static constexpr float kDefaultSensitivity = 0.8f;

private:
    flight::PlayerManager* Drone() const;
    controls::Controls* Sticks() const;
    controls::JoystickCalibrate* Calibration() const;
    void SetMode(int mode);
    void SetControllersBottom(bool bottom);
    void Highlight(const char* chosen, const char* other) const;
    void ShowPage(bool controlsPage) const;
    void ReadGraphicsChoices() const;
    void ReadInputType() const;
    void ShowClaimButtons(bool claim);
};

}  // namespace velkor::gameplay_ui
