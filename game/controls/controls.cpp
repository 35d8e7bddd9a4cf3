#include "game/controls/controls.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/core/stored_keys.h"

namespace velkor::controls {
namespace {

constexpr const char* kModeText = "ModeText";

void SetLabel(engine::Scene& scene, const char* name, std::string_view text) {
    if (engine::GameObject* o = scene.Find(name))
        if (auto* label = o->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

// --- Steps --------------------------------------------------------------------------------------

void Controls::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    // The game's interface, unless a test gave its own.
    if (!touches_.HasInterface()) touches_.SetInterface(Platform().Ui());
    UpdateJoystickAxis();
    player = nullptr;
    panels_ = flight::InterfaceRef<OpenPanels>(GetScene().Find("Internal"));
    if (engine::GameObject* drone =
            GetScene().Find(DroneObjectName(store.GetInt(keys::kCurrentDrone))))
        player = drone->GetComponent<flight::PlayerManager>();
    controlsMode = store.GetInt(keys::kMode);
    SetMode(controlsMode);
    controlsActive = true;

    sticks.Bind(GetScene(), *this);
    SetControllersBottom(store.GetInt(keys::kControllerBottom) == 1);
    SetInputType(store.GetInt(keys::kInputType), store.GetInt(keys::kControler));
}

// The frame:
//   1. nothing without a flown drone
//   2. a changed screen is laid out again
//   3. the back key (whether or not the controls are active), and a window that lost the focus
//   4. on a machine without touch, a flight key or a stick takes over the input type
//   5–6. this frame's input of the chosen type flags commands with their raw strengths, and the
//        response mapping shapes them (the touches the interface owns left out)
//   7. knobs of sticks that nothing touches go back to rest
//   8. the eight values to the drone
void Controls::Update() {
    if (!player) return;
    if (ResolutionChange())
        SetControllersBottom(Platform().Store().GetInt(keys::kControllerBottom) == 1);
    engine::Input* input = Platform().GetInput();
    if (input && input->KeyWentDown(engine::Key::Escape)) OnBackKey();
    if (input && input->FocusLost())
        if (flight::PlayerManager* session = player.Get()) session->PauseForLostFocus();
    if (input) TakeOverInput(*input);

    // The touches' owners are kept up to date whatever the input type, so a switch to the
    // sticks mid-press knows whose touches are whose.
    const std::span<const engine::Touch> stickTouches =
        input ? touches_.StickTouches(*input) : std::span<const engine::Touch>{};
    if (input && (inputType == static_cast<int>(InputType::ControllerAxes) ||
                  inputType == static_cast<int>(InputType::KeyboardKeys)))
        jautrumoKoef = jautrumoKoefSukimo = jautrumoKoefKilimo = jautrumoKoefISonus = 1.0f;
    commands = reader.Read(input, stickTouches, sticks.geometry, Choice());
    sticks.PlaceKnobs(*this, reader.Knobs(), reader.Flags(), controlsMode);
    Send();
}

InputChoice Controls::Choice() const {
    return InputChoice{inputType,          controlsMode, controlsActive, axisVerticalName,
                       axisHorizontalName, mouseXName,   mouseYName};
}

// As a phone's back key goes back one step: out of the topmost panel, out of the pause view (as
// its "no" does), else into it. Toggling the pause this way is what a desktop player expects of
// Escape; pausing twice would also stop the timer twice.
void Controls::OnBackKey() {
    if (OpenPanels* panels = panels_.Get(); panels && panels->CloseTopPanel()) return;
    flight::PlayerManager* session = player.Get();
    if (!session) return;
    if (session->PauseViewShown())
        session->LeavePauseView();
    else
        session->ShowPauseView();
}

void Controls::Send() {
    if (flight::PlayerManager* session = player.Get()) session->PlayerMove(commands);
}

// --- Choices ------------------------------------------------------------------------------------

void Controls::SetMode(int mode) {
    if (!IsStickMode(mode)) return;
    const bool one = mode == 1;
    sticks.ShowMode(*this, one);
    SetLabel(GetScene(), kModeText, one ? "MODE 1" : "MODE 2");
    controlsMode = mode;
}

void Controls::SetInputType(int type, int controllerType) {
    inputType = type;
    sticks.ShowInputType(*this, type, controllerType);
}

bool Controls::TakeOverInput(const engine::Input& input) {
    const std::optional<int> wanted = InputTypeTakingOver(input, Choice());
    if (!wanted) return false;
    engine::SettingsStore& store = Platform().Store();
    store.SetInt(keys::kInputType, *wanted);
    SetInputType(*wanted, store.GetInt(keys::kControler));
    return true;
}

void Controls::UpdateJoystickAxis() {
    engine::SettingsStore& store = Platform().Store();
    // The right stick's keys are crossed against the field names: the calibration stores its
    // vertical axis under "mouseX" and its horizontal one under "mouseY".
    struct Row {
        std::string_view key;
        std::string* field;
        const char* label;
    };
    const Row rows[] = {
        {keys::kAxisVerticalName, &axisVerticalName, "JoystickLeftVerticalText"},
        {keys::kAxisHorizontalName, &axisHorizontalName, "JoystickLeftHorizontalText"},
        {keys::kMouseYName, &mouseXName, "JoystickRightHorizontalText"},
        {keys::kMouseXName, &mouseYName, "JoystickRightVerticalText"},
    };
    for (const Row& row : rows) {
        if (!store.HasKey(row.key)) continue;
        std::string name = store.GetString(row.key);
        if (name.empty()) continue;  // not a name (or not a string): the one we have stays
        *row.field = std::move(name);
        SetLabel(GetScene(), row.label, *row.field);
    }
}

}  // namespace velkor::controls
