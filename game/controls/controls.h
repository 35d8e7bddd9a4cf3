#pragma once
// The player's controls, on the gameplay scene's "GameManager": every frame the input of the
// chosen type (two on-screen touch sticks, four named controller axes, or keys) becomes the
// eight flight commands handed to the flown drone's PlayerManager. The component keeps the
// player's choices (stick mode, input type, layout, axis names), handles the back key and a
// window that loses the focus, and runs the frame; its parts do the rest, each in its own file:
//
//   reader    CommandReader    this frame's input into the eight command values
//   sticks    StickPictures    the sticks' layout, squares and knobs, and which pictures show
//   touches_  TouchOwnership   which touches belong to the interface (its buttons and panels)
//
// The back key (Escape, the controller's B) closes the topmost panel open over the flight; else
// leaves the pause view as its "no" does; else pauses. Losing the window's focus pauses a flying
// session. On a machine without a touch screen, a flight key or a controller stick takes over
// from another input type (and is stored), so a player is never left with controls that do
// nothing; the sticks are drawn only for touch input.
//
//   Steps        SetUp, Update (the frame's order in controls.cpp)
//   Choices      SetMode, SetInputType, SetControllersBottom, UpdateJoystickAxis;
//                TakeOverInput (a key or a stick on a machine without touch)
//   Layout       SetUpControllers, ResolutionChange, SetLeftControlPos, SetRightControlPos
//   Session      EnableControls, DisableControls (the session's switch)
//   Interface    SetInterface: presses that start on a button never reach the sticks
//
// The arithmetic lives beside it: stick_layout.h (squares, triangles, knob bounds),
// input_mapping.h (what each touch, axis and key selects in each mode), response_mapping.h
// (dead zone and curve). Lithuanian names are the game's own: "jautrumas" is a command's
// strength, "jautrumo koeficientas" a sensitivity coefficient.

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_system.h"
#include "game/controls/command_reader.h"
#include "game/controls/open_panels.h"
#include "game/controls/stick_pictures.h"
#include "game/controls/touch_ownership.h"
#include "game/core/shared_types.h"
#include "game/flight/controls_switch.h"
#include "game/flight/interface_ref.h"
#include "game/flight/player_manager.h"

namespace velkor::controls {

// The stick pictures configured with the scene (ImageCtrL, …, controlSimRightSprite) are the
// controls' own fields, from StickImages.
class Controls final : public engine::Component, public flight::ControlsSwitch, public StickImages {
public:
    // --- Steps ----------------------------------------------------------------------------------
    // Axis names, the flown drone, the stored mode, layout and input type.
    void SetUp() override;
    // Re-lays a changed screen; the back key pauses; the input of the chosen type becomes the
    // eight commands, sent to the drone every frame (−1 for each command that is off).
    void Update() override;
    // Before every other Update, so the session flies this frame on this frame's sticks.
    int UpdateOrder() const override { return kUpdateOrder; }
    static constexpr int kUpdateOrder = -100;

    // --- Choices --------------------------------------------------------------------------------
    // 1 or 2: the stick pictures and "ModeText" ("MODE 1", "MODE 2"); any other value changes
    // nothing.
    void SetMode(int mode);
    // 0 touch sticks (controllerType 1: the sim knobs, otherwise the arcade pads, each in its
    // frame), 1 controller axes, 2 keys (both hide the sticks whole, frames too).
    void SetInputType(int type, int controllerType);
    // Without a touch screen: a flight key that went down this frame makes the keys the input,
    // a controller stick pushed past half way the controller; the choice is stored as the
    // options panel stores it. True when the input type changed.
    bool TakeOverInput(const engine::Input& input);
    // Both sticks at the bottom of the screen or at mid-height; then SetUpControllers.
    void SetControllersBottom(bool isBottom) { sticks.SetControllersBottom(isBottom); }
    // The four axis names from the store, each only when its key is present, shown on the
    // calibration labels.
    void UpdateJoystickAxis();

    // --- Layout (the sticks') -------------------------------------------------------------------
    // The squares' size, triangles and knob bounds from the screen and the frame; the knobs'
    // rest positions from the knob holders.
    void SetUpControllers() { sticks.SetUpControllers(); }
    // True once after the screen size changed since it was last laid out for.
    bool ResolutionChange() { return sticks.ResolutionChange(); }
    // A knob moved to the touch, kept controlPosOffset inside its square.
    void SetLeftControlPos(float posX, float posY) { sticks.SetLeftControlPos(*this, posX, posY); }
    void SetRightControlPos(float posX, float posY) {
        sticks.SetRightControlPos(*this, posX, posY);
    }

    // --- Session --------------------------------------------------------------------------------
    // While disabled no input selects anything: every command is −1 and the knobs rest.
    void EnableControls() override { controlsActive = true; }
    void DisableControls() override { controlsActive = false; }

    // --- Interface ------------------------------------------------------------------------------
    // The UI system over the scene; without one every touch reaches the sticks. Set-up takes the
    // scene's own (Platform().Ui()) when none was given.
    void SetInterface(engine::UiSystem* ui) { touches_.SetInterface(ui); }

    // --- Parts ----------------------------------------------------------------------------------
    CommandReader reader;
    StickPictures sticks;

    // --- Command values -------------------------------------------------------------------------
    FlightCommands commands;  // the eight values last sent to the drone, every one off at first

    // --- State ----------------------------------------------------------------------------------
    bool controlsActive = true;  // false: no input sets any command
    int controlsMode = 0;        // stick mode 1 or 2 (from the store at set-up)
    int inputType = 0;           // 0 touch sticks, 1 controller axes, 2 keys
    // The controller axes: the left stick's, then the right stick's horizontal and vertical.
    std::string axisVerticalName = "Vertical";
    std::string axisHorizontalName = "Horizontal";
    std::string mouseXName = "joystick6thAxis";
    std::string mouseYName = "joystick4thAxis";
    // Strengths of a pressed key, set to 1 every frame for axes and keys.
    float jautrumoKoef = 1.0f, jautrumoKoefSukimo = 1.0f, jautrumoKoefKilimo = 1.0f,
          jautrumoKoefISonus = 1.0f;

    engine::Ref<flight::PlayerManager> player;  // the flown drone's session

private:
    InputChoice Choice() const;
    void OnBackKey();
    void Send();

    flight::InterfaceRef<OpenPanels> panels_;  // on "Internal"
    TouchOwnership touches_;
};

}  // namespace velkor::controls
