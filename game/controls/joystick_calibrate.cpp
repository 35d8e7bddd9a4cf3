/*
 * Runs the four-step axis search as a small state machine driven by Update. One of four flags
 * marks the armed step, GetActiveAxis looks for a moved axis, and Finish records the result, shows
 * the next prompt and arms the next step. Reserved indexes carry over between steps so that one
 * axis can't answer twice. SetUp must come before any picture is moved, because every shift starts
 * from the positions it records.
 */
#include "game/controls/joystick_calibrate.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/controls.h"
#include "game/core/stored_keys.h"

namespace velkor::controls {
namespace {

using engine::Vec3;

constexpr Vec3 kStay{0.0f};

// Null when no image is set, so callers test the result before moving a picture.
engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    engine::Image* i = image.Get();
    return i ? i->Object().GetComponent<engine::RectTransform>() : nullptr;
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

// --- Steps --------------------------------------------------------------------------------------

void JoystickCalibrate::SetUp() {
    reservedAxisFirst = reservedAxisSecond = reservedAxisThird = -1;
    if (engine::RectTransform* left = RectOf(controllerLeftImage))
        controllerLeftPosInit = Vec3{left->AnchoredPosition(), 0.0f};
    if (engine::RectTransform* right = RectOf(controllerRightImage))
        controllerRightPosInit = Vec3{right->AnchoredPosition(), 0.0f};
}

void JoystickCalibrate::Update() {
    if (waitingForIdle) {
        // The frame that ends the pause still returns below; the armed step is looked at again
        // from the next frame.
        if (Now() - initTimeIdle > idleTime) waitingForIdle = false;
        return;
    }
    const int step = ArmedStep();
    if (step < 0) return;
    // The step's clock isn't stopped by the release pause. With the defaults, a 3 second pause
    // begun as a step is armed leaves about 2 of its 5 seconds for the push.
    if (Now() - initTime < waitTime) {
        const int axis = GetActiveAxis();
        if (axis >= 0) Finish(static_cast<Step>(step), axis);
    } else {
        // Time ran out: -1 makes Finish record "not found" and still move on to the next step.
        Finish(static_cast<Step>(step), -1);
    }
}

// --- Run ----------------------------------------------------------------------------------------

void JoystickCalibrate::StartCalibration() {
    reservedAxisFirst = reservedAxisSecond = reservedAxisThird = -1;
    // A restart in the middle of a run leaves exactly one step armed.
    joystickCheckLeftVertical = joystickCheckRightHorizontal = joystickCheckRightVertical = false;
    joystickCheckLeftHorizontal = true;
    // Without a fresh start time the first step would be measured from an earlier run and could
    // time out at once.
    initTime = Now();
    ShowPrompt(prompts.calibrateMessage1Text);
    PlacePictures(Vec3{-kPictureShift, 0.0f, 0.0f}, kStay);
}

// Names already found stay in their fields and labels; only the arming, the pause and the pictures
// are reset.
void JoystickCalibrate::StopCalibration() {
    joystickCheckLeftHorizontal = joystickCheckLeftVertical = false;
    joystickCheckRightHorizontal = joystickCheckRightVertical = false;
    waitingForIdle = false;
    PlacePictures(kStay, kStay);
}

void JoystickCalibrate::WaitForIdle() {
    waitingForIdle = true;
    initTimeIdle = Now();
    ShowPrompt(prompts.releaseMessage);
}

// --- Reading ------------------------------------------------------------------------------------

int JoystickCalibrate::GetActiveAxis() const {
    const engine::Input* input = Platform().GetInput();
    // With no input the armed step sees no axis and ends by its timeout.
    if (!input) return -1;
    for (int i = 0; i < static_cast<int>(arrayAxis.size()); ++i) {
        // A free slot holds -1, which no index equals, so it excludes nothing.
        if (i == reservedAxisFirst || i == reservedAxisSecond || i == reservedAxisThird) continue;
        // A value that is not a number fails the comparison and never counts.
        if (std::fabs(input->Axis(arrayAxis[i])) > dead) return i;
    }
    return -1;
}

bool JoystickCalibrate::Running() const {
    return ArmedStep() >= 0;
}

// --- The steps' ends ----------------------------------------------------------------------------

float JoystickCalibrate::Now() const {
    return Platform().GetTime().SinceStart();
}

int JoystickCalibrate::ArmedStep() const {
    if (joystickCheckLeftHorizontal) return static_cast<int>(Step::LeftHorizontal);
    if (joystickCheckLeftVertical) return static_cast<int>(Step::LeftVertical);
    if (joystickCheckRightHorizontal) return static_cast<int>(Step::RightHorizontal);
    if (joystickCheckRightVertical) return static_cast<int>(Step::RightVertical);
    return -1;
}

// Ends the armed step with an index into arrayAxis, or -1 for a timeout. For example, if step 1
// finds index 1, "Horizontal" is recorded and shown, index 1 is reserved, the left picture moves
// down and step 2 is armed.
void JoystickCalibrate::Finish(Step step, int axis) {
    const bool found = axis >= 0;
    // The two branches differ in type, so this makes a temporary string, which the reference keeps
    // alive until the function returns.
    const std::string& result = found ? arrayAxis[static_cast<std::size_t>(axis)] : kNotFound;
    const Vec3 left{-kPictureShift, 0.0f, 0.0f}, down{0.0f, -kPictureShift, 0.0f};
    switch (step) {
        case Step::LeftHorizontal:
            joystickLeftHorizontal = result;
            SetLabel(joystickLeftHorizontalText, result);
            if (found) reservedAxisFirst = axis;
            PlacePictures(down, kStay);
            ShowPrompt(prompts.calibrateMessage2Text);
            joystickCheckLeftHorizontal = false;
            joystickCheckLeftVertical = true;
            break;
        case Step::LeftVertical:
            joystickLeftVertical = result;
            SetLabel(joystickLeftVerticalText, result);
            if (found) reservedAxisSecond = axis;
            PlacePictures(kStay, left);
            ShowPrompt(prompts.calibrateMessage3Text);
            joystickCheckLeftVertical = false;
            joystickCheckRightHorizontal = true;
            break;
        case Step::RightHorizontal:
            joystickRightHorizontal = result;
            SetLabel(joystickRightHorizontalText, result);
            if (found) reservedAxisThird = axis;
            PlacePictures(kStay, down);
            ShowPrompt(prompts.calibrateMessage4Text);
            joystickCheckRightHorizontal = false;
            joystickCheckRightVertical = true;
            break;
        case Step::RightVertical:
            joystickRightVertical = result;
            SetLabel(joystickRightVerticalText, result);
            PlacePictures(kStay, kStay);
            ShowPrompt(prompts.completeMessage);
            joystickCheckRightVertical = false;
            // Only the last step decides whether the run is stored, so a run whose step 4 times
            // out leaves the store as it was, whatever the earlier steps found.
            if (found) StoreResults();
            return;
    }
    // Steps 1 to 3 end here, giving the newly armed step its full waitTime; step 4 has returned
    // already.
    initTime = Now();
}

void JoystickCalibrate::StoreResults() {
    engine::SettingsStore& store = Platform().Store();
    // The right stick's vertical axis goes under "mouseX" and its horizontal one under "mouseY":
    // the sticks read those two keys crosswise.
    const std::pair<std::string_view, const std::string*> rows[] = {
        {keys::kAxisVerticalName, &joystickLeftVertical},
        {keys::kAxisHorizontalName, &joystickLeftHorizontal},
        {keys::kMouseXName, &joystickRightVertical},
        {keys::kMouseYName, &joystickRightHorizontal},
    };
    // A step that timed out writes nothing, so its key keeps the name from before. If only step 2
    // failed, three keys change and the left vertical one stays.
    for (const auto& [key, name] : rows)
        if (*name != kNotFound && !name->empty()) store.SetString(key, *name);
    // Comes after the writes because UpdateJoystickAxis reads the names back from the store.
    if (engine::GameObject* manager = GetScene().Find("GameManager"))
        if (auto* sticks = manager->GetComponent<Controls>()) sticks->UpdateJoystickAxis();
}

void JoystickCalibrate::ShowPrompt(const std::string& text) {
    SetLabel(instructionText, text);
}

// Each picture at its recorded position plus its shift.
void JoystickCalibrate::PlacePictures(Vec3 leftShift, Vec3 rightShift) {
    // The shift is added to the recorded position, not the current one, so repeated prompts don't
    // add up: a picture recorded at x = 100 goes to 50 on every push to the left.
    if (engine::RectTransform* left = RectOf(controllerLeftImage))
        left->SetAnchoredPosition(engine::Vec2{controllerLeftPosInit + leftShift});
    if (engine::RectTransform* right = RectOf(controllerRightImage))
        right->SetAnchoredPosition(engine::Vec2{controllerRightPosInit + rightShift});
}

}  // namespace velkor::controls
