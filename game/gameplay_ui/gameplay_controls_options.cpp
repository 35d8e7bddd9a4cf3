// GameplayControls: the options panel and the stick choices. The race's buttons are in
// gameplay_controls.cpp.

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"
#include "game/controls/controls.h"
#include "game/controls/joystick_calibrate.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"
#include "game/flight/session_cameras.h"
#include "game/flight/update_properties.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "game/gameplay_ui/options_names.h"
#include "game/gameplay_ui/widget_visibility.h"

namespace velkor::gameplay_ui {
namespace {

// The stored input type for which ReadInputType shows the calibrate button and its caption; the
// other accepted values hide them.
constexpr int kControllerAxes = 1;
// The two values OnClickControl switches between.
constexpr int kSimKnobs = 1;
constexpr int kArcadePads = 0;

// Null both when the scene lacks the object and when the object lacks the component, so a caller
// has one pointer to test.
template <class T>
T* Find(const engine::Scene& scene, std::string_view name) {
    engine::GameObject* object = scene.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// A damaged save's sensitivity that is not a number shows as the default, so that closing the
// panel stores a value the player can see rather than the slider's minimum.
float StoredSensitivity(const engine::SettingsStore& store, std::string_view key) {
    const float value = store.GetFloat(key);
    return std::isfinite(value) ? value : GameplayControls::kDefaultSensitivity;
}

// OnClickProperties switches this on and OnClickCancelProperties off, each beside the panel's own
// canvas.
void ShowValueLabels(const engine::Scene& scene, bool on) {
    if (auto* labels = Find<flight::UpdateProperties>(scene, options::kPanel))
        labels->SetEnabled(on);
}

}  // namespace

// Looked up afresh at each call and null in a scene without it; the setters below therefore write
// the store first, so a choice is kept even when there are no sticks to receive it.
controls::Controls* GameplayControls::Sticks() const {
    return Find<controls::Controls>(GetScene(), "GameManager");
}

// Colouring both texts in one call keeps a pair consistent, one orange and one black. Each is
// looked up by itself, so a missing text doesn't stop the other from being coloured.
void GameplayControls::Highlight(const char* chosen, const char* other) const {
    if (auto* text = Find<engine::Text>(GetScene(), chosen)) text->SetColor(orangeColor);
    if (auto* text = Find<engine::Text>(GetScene(), other)) text->SetColor(blackColor);
}

// --- Options panel -------------------------------------------------------------------------------

void GameplayControls::OnClickProperties() {
    const engine::Scene& scene = GetScene();
    const engine::SettingsStore& store = Platform().Store();
    flight::ShowCanvas(scene.Find(options::kPanel), true);
    ShowValueLabels(scene, true);
    // Both checks colour from the stored choices, so the texts are right however the panel was
    // last left.
    CheckModeButtonColor();
    CheckModeControllerBottom();
    for (const options::StoredWidget& slider : options::kSliders)
        if (auto* widget = Find<engine::Slider>(scene, slider.name))
            widget->SetValue(StoredSensitivity(store, slider.key));
    // The panel opens on the controls page, whichever page was up when it was closed.
    OnClickControls();
    // Without a drone only the pause is skipped; the panel still opens and the remaining widgets
    // are still read.
    if (flight::PlayerManager* drone = Drone()) drone->PauseGame();
    ReadGraphicsChoices();
    ReadInputType();
}

// Setting a widget runs its change handler, which applies the same stored value again.
void GameplayControls::ReadGraphicsChoices() const {
    const engine::Scene& scene = GetScene();
    const engine::SettingsStore& store = Platform().Store();
    for (const options::StoredWidget& toggle : options::kToggles)
        if (auto* widget = Find<engine::Toggle>(scene, toggle.name))
            widget->SetIsOn(store.GetInt(toggle.key) == 1);
    for (const options::StoredChoice& choice :
         {options::kQualityDropdown, options::kDetailDropdown}) {
        // An out-of-range value leaves the drop-down as it stands. For the quality list, with six
        // storable choices, 0 to 5 are taken, while 6 (Custom) and -1 are ignored.
        const int stored = store.GetInt(choice.key);
        auto* widget = Find<engine::Dropdown>(scene, choice.name);
        if (widget && stored >= 0 && stored < choice.storedChoices) widget->SetValue(stored);
    }
}

void GameplayControls::ReadInputType() const {
    const engine::Scene& scene = GetScene();
    // Read once, before SetValue can run the change handler, so that the drop-down and the
    // calibrate entry below follow the same value. An out-of-range value returns early and leaves
    // all three widgets untouched.
    const int stored = Platform().Store().GetInt(options::kInputDropdown.key);
    if (stored < 0 || stored >= options::kInputDropdown.storedChoices) return;
    if (auto* widget = Find<engine::Dropdown>(scene, options::kInputDropdown.name))
        widget->SetValue(stored);
    // Outside the test for the drop-down, so the calibrate entry follows the stored type even in a
    // scene without that list.
    ShowWidget(scene, options::kCalibrateButton, stored == kControllerAxes);
    ShowWidget(scene, options::kCalibrateText, stored == kControllerAxes);
}

// Closes the panel and keeps the sliders' values: nothing is put back to what it was at opening.
void GameplayControls::OnClickCancelProperties() {
    const engine::Scene& scene = GetScene();
    engine::SettingsStore& store = Platform().Store();
    // A slider missing from the scene leaves its stored sensitivity as it was.
    for (const options::StoredWidget& slider : options::kSliders)
        if (auto* widget = Find<engine::Slider>(scene, slider.name))
            store.SetFloat(slider.key, widget->Value());
    flight::PlayerManager* drone = Drone();
    // Must stay after the loop: a drone that takes its sensitivities from the store would
    // otherwise get the values from before this closing.
    if (drone) drone->SetDroneProperties();
    flight::ShowCanvas(scene.Find(options::kPanel), false);
    ShowValueLabels(scene, false);
    // The pages are canvases with names of their own and either may be up, so both are hidden
    // along with the panel.
    flight::ShowCanvas(scene.Find(options::kControlsPage), false);
    flight::ShowCanvas(scene.Find(options::kGraphicsPage), false);
    // Flight resumes last, once the new sensitivities are stored and the panel is hidden.
    if (drone) drone->ResumeGame();
}

// One flag drives both pages and both titles, so that exactly one page is asked to show and its
// title is the orange one.
void GameplayControls::ShowPage(bool controlsPage) const {
    const engine::Scene& scene = GetScene();
    if (controlsPage)
        Highlight(options::kControlsTitle, options::kGraphicsTitle);
    else
        Highlight(options::kGraphicsTitle, options::kControlsTitle);
    flight::ShowCanvas(scene.Find(options::kControlsPage), controlsPage);
    flight::ShowCanvas(scene.Find(options::kGraphicsPage), !controlsPage);
}

void GameplayControls::OnClickControls() {
    ShowPage(true);
}

void GameplayControls::OnClickGraphics() {
    ShowPage(false);
}

// Moves the sliders only; this method itself stores nothing. OnClickCancelProperties writes
// whatever the sliders hold when the panel closes.
void GameplayControls::OnClickDefaultProperties() {
    for (const options::StoredWidget& slider : options::kSliders)
        if (auto* widget = Find<engine::Slider>(GetScene(), slider.name))
            widget->SetValue(kDefaultSensitivity);
}

// --- Stick choices -------------------------------------------------------------------------------

void GameplayControls::OnClickControl() {
    engine::SettingsStore& store = Platform().Store();
    // A stored 0 becomes 1, and anything else becomes 0, so an unexpected value such as 5 is back
    // in range after one click.
    const int pictures = store.GetInt(keys::kControler) == kArcadePads ? kSimKnobs : kArcadePads;
    store.SetInt(keys::kControler, pictures);
    // SetInputType takes the input type and the pictures together, so the stored type is passed
    // along unchanged.
    if (controls::Controls* sticks = Sticks())
        sticks->SetInputType(store.GetInt(keys::kInputType), pictures);
}

// The store is written first because CheckModeButtonColor reads the mode back from it.
void GameplayControls::SetMode(int mode) {
    Platform().Store().SetInt(keys::kMode, mode);
    if (controls::Controls* sticks = Sticks()) sticks->SetMode(mode);
    CheckModeButtonColor();
}

void GameplayControls::OnModeClick1() {
    SetMode(1);
}

void GameplayControls::OnModeClick2() {
    SetMode(2);
}

// Any stored value other than 1 highlights mode 2, so one of the two texts is marked whatever the
// store holds.
void GameplayControls::CheckModeButtonColor() {
    if (Platform().Store().GetInt(keys::kMode) == 1)
        Highlight(options::kMode1Text, options::kMode2Text);
    else
        Highlight(options::kMode2Text, options::kMode1Text);
}

// Stored as 1 or 0 to suit CheckModeControllerBottom, which takes 1 alone as the bottom and must
// run after the write.
void GameplayControls::SetControllersBottom(bool bottom) {
    Platform().Store().SetInt(keys::kControllerBottom, bottom ? 1 : 0);
    if (controls::Controls* sticks = Sticks()) sticks->SetControllersBottom(bottom);
    CheckModeControllerBottom();
}

void GameplayControls::OnClickControllerBottom() {
    SetControllersBottom(true);
}

void GameplayControls::OnClickControllerMiddle() {
    SetControllersBottom(false);
}

void GameplayControls::CheckModeControllerBottom() {
    if (Platform().Store().GetInt(keys::kControllerBottom) == 1)
        Highlight(options::kBottomText, options::kMiddleText);
    else
        Highlight(options::kMiddleText, options::kBottomText);
}

// --- Calibration ---------------------------------------------------------------------------------

controls::JoystickCalibrate* GameplayControls::Calibration() const {
    // The calibration sits on a different object from the sticks, which Sticks finds on
    // "GameManager".
    return Find<controls::JoystickCalibrate>(GetScene(), "Internal");
}

// Only shows the panel; calibrating begins with OnStartCalibrateClick.
void GameplayControls::OnCalibrateClick() {
    flight::ShowCanvas(GetScene().Find(options::kCalibratePanel), true);
}

void GameplayControls::OnCancelCalibrateClick() {
    // Stopped before the panel goes, so that a calibration isn't left running with its panel
    // hidden. The panel is hidden even when the scene has no calibration.
    if (controls::JoystickCalibrate* calibration = Calibration()) calibration->StopCalibration();
    flight::ShowCanvas(GetScene().Find(options::kCalibratePanel), false);
}

void GameplayControls::OnStartCalibrateClick() {
    if (controls::JoystickCalibrate* calibration = Calibration()) calibration->StartCalibration();
}

}  // namespace velkor::gameplay_ui
