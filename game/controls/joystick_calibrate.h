#pragma once
// The controller calibration, on the gameplay scene's "Internal": controllers number their axes
// differently, so the player pushes each stick in a prompted direction and the first of ten
// known axis names that moves is taken for it. Four steps, each waiting up to waitTime:
//
//   1 left stick, horizontal    2 left stick, vertical
//   3 right stick, horizontal   4 right stick, vertical
//
// An axis found by steps 1-3 is reserved and never reported again in the same run. When step 4
// finds an axis, the found names are stored and the sticks (Controls of "GameManager") reload
// them; when step 4 times out, nothing of the run is stored.
//
//   Steps      SetUp, Update (runs the armed step)
//   Run        StartCalibration, StopCalibration, WaitForIdle
//   Reading    GetActiveAxis
//
// The panel that shows it is "CanvasCalibrate" (content/calibration_panel.h).

#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace velkor::controls {

// The calibration's prompts. They are English in every language; the gameplay scene's text
// table (GameplayTranslate on "GameManager") owns them and the scene hands them over when it is
// built (content/gameplay_translate_wiring.h). A calibration without the table keeps these.
struct CalibrationPrompts {
    std::string calibrateMessage1Text = "Move left stick to the left(left)";
    std::string calibrateMessage2Text = "Move left stick down(bacward)";
    std::string calibrateMessage3Text = "Move right stick to the left(rotate)";
    std::string calibrateMessage4Text = "Move right stick down(descend)";
    std::string completeMessage = "Complete";
    std::string releaseMessage = "Release stick";
};

class JoystickCalibrate final : public engine::Component {
public:
    // --- Steps ----------------------------------------------------------------------------------
    // Clears the reserved axes and records where both stick pictures stand.
    void SetUp() override;
    // During the release pause only the pause's end is watched; otherwise the armed step looks
    // for a moved axis until its waitTime runs out, then reports "not found".
    void Update() override;

    // --- Run ------------------------------------------------------------------------------------
    // Step 1 from scratch: no axis reserved, only step 1 armed, the left picture pushed left.
    void StartCalibration();
    // Abandons a run: no step armed, pictures back, nothing stored. For the panel's close button.
    void StopCalibration();
    // Suspends the steps for idleTime so the player can let go of the sticks; the armed step's
    // own waitTime keeps running meanwhile.
    void WaitForIdle();

    // --- Reading --------------------------------------------------------------------------------
    // The index in arrayAxis of the first axis that reads beyond `dead` either way and is not
    // reserved, or -1.
    int GetActiveAxis() const;

    // Whether any step is armed.
    bool Running() const;

    static constexpr const char* kNotFound = "not found";

    // --- Axes -----------------------------------------------------------------------------------
    // Scan order: an axis earlier here wins when two move at once.
    std::array<std::string, 10> arrayAxis{"Vertical",        "Horizontal",      "joystick6thAxis",
                                          "joystick4thAxis", "joystick3rdAxis", "joystick5thAxis",
                                          "joystick7thAxis", "joystick8thAxis", "joystick9thAxis",
                                          "joystick10thAxis"};
    float dead = 0.19f;  // an axis counts as moved beyond this, either way

    // --- Steps: the armed one (at most one), and what each found --------------------------------
    bool joystickCheckLeftHorizontal = false;
    bool joystickCheckLeftVertical = false;
    bool joystickCheckRightHorizontal = false;
    bool joystickCheckRightVertical = false;
    std::string joystickLeftHorizontal;  // an axis name, or kNotFound
    std::string joystickLeftVertical;
    std::string joystickRightHorizontal;
    std::string joystickRightVertical;

    float waitTime = 5.0f;  // seconds a step waits for an axis
    float initTime = 0.0f;  // when the armed step began
    // Indexes into arrayAxis taken by steps 1-3, -1 while free.
    int reservedAxisFirst = -1;
    int reservedAxisSecond = -1;
    int reservedAxisThird = -1;

    // --- Release pause --------------------------------------------------------------------------
    float idleTime = 3.0f;
    float initTimeIdle = 0.0f;
    bool waitingForIdle = false;

    CalibrationPrompts prompts;

    // --- Configured with the scene --------------------------------------------------------------
    engine::Ref<engine::Text> instructionText;  // the prompt
    engine::Ref<engine::Text> joystickLeftHorizontalText, joystickLeftVerticalText;
    engine::Ref<engine::Text> joystickRightHorizontalText, joystickRightVerticalText;
    engine::Ref<engine::Image> controllerLeftImage, controllerRightImage;  // the stick pictures

    // The pictures' positions relative to their parents (anchored positions, canvas units) at
    // set-up; a prompt pushes a picture kPictureShift units from there the way the player should
    // push the stick.
    engine::Vec3 controllerLeftPosInit{0.0f}, controllerRightPosInit{0.0f};
    static constexpr float kPictureShift = 50.0f;

private:
    enum class Step { LeftHorizontal, LeftVertical, RightHorizontal, RightVertical };

    float Now() const;
    int ArmedStep() const;  // the Step armed, or -1
    void Finish(Step step, int axis);
    void StoreResults();
    void ShowPrompt(const std::string& text);
    void PlacePictures(engine::Vec3 leftShift, engine::Vec3 rightShift);
};

}  // namespace velkor::controls
