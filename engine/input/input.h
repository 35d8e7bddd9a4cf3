#pragma once
// What the player is doing this frame: touches, keys and named controller axes.
//
// `Input` is plain state with no tie to SDL. A backend (engine/input/sdl_input.h, driven by the
// window) feeds it from the platform's events; headless runs and the automation driver feed it
// through the same injection calls. Once a frame the frame loop calls BeginFrame() (its place:
// "The frame" in docs/architecture.md), which ages the edges: "went down" becomes "held", a
// lifted touch goes.
//
//   Touches   positions in screen pixels, origin at the BOTTOM-LEFT corner, (0, 0) to (W, H);
//             kept in the order they went down: a touch keeps its place while others lift, a
//             new one goes last. On desktop the left mouse button is one more touch.
//   Wheel     how far the mouse wheel turned this frame, in notches (positive away from the
//             player: scroll up), and where the pointer was when it turned
//   Keys      held; went down this frame; went up this frame. Escape is also the phone's back
//             key; Home is also the phone's home key. Keys are read by their place on the
//             keyboard, so W A S D sit under the same fingers on every layout.
//   Devices   whether the machine has a touch screen, and how many controllers are plugged in
//             (the backend says; headless runs have neither unless told)
//   Focus     whether the window has the player's attention, and whether it lost it this
//             frame: another window took the focus, or it was minimised or sent to the
//             background
//   Axes      "Vertical", "Horizontal", "joystick3rdAxis" ... "joystick10thAxis", each −1 … 1,
//             read from a game-controller axis through a table (kDefaultAxisDefinitions below).
//             The keyboard never drives them: the game reads W A S D and the arrows as their own
//             input type, and the calibration looks for the first named axis that moves, so a
//             key feeding an axis would be taken for a stick.
//
// Nothing here allocates after construction; a frame's input costs no heap.

#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// --- Keys --------------------------------------------------------------------------------------
// clang-format off
enum class Key : std::uint8_t {
    Escape,  // also the phone's back key
    Home,    // also the phone's home key
    Enter,   // either Enter key
    Space,
    Alt,     // either Alt key
    Up, Down, Left, Right,
    F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Count
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

const char* KeyName(Key key);                           // "Escape", "W", "Digit7", ...
std::optional<Key> KeyFromName(std::string_view name);  // the reverse; nullopt when unknown

// --- Touches -----------------------------------------------------------------------------------
enum class TouchPhase : std::uint8_t {
    Began,       // went down this frame
    Moved,       // moved this frame
    Stationary,  // down, and did not move this frame
    Ended,       // lifted this frame; gone next frame
};

using TouchId = std::int64_t;
// The mouse acting as a touch.
inline constexpr TouchId kMouseTouchId = std::numeric_limits<TouchId>::min();

struct Touch {
    TouchId id = 0;
    Vec2 position{0.0f, 0.0f};  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// --- Controller axes ---------------------------------------------------------------------------
// The physical axes of SDL's standard game-controller layout. Sticks read −1 … 1 with x positive
// to the right and y positive DOWN (as the controller reports them); triggers read 0 … 1; the
// D-pad reads as two axes, −1, 0 or 1, with the same directions as the sticks.
// clang-format off
enum class ControllerAxis : std::uint8_t {
    None,  // reads 0
    LeftStickX, LeftStickY,
    RightStickX, RightStickY,
    LeftTrigger, RightTrigger,
    DpadX, DpadY,
    Count
};
// clang-format on
inline constexpr int kControllerAxisCount = static_cast<int>(ControllerAxis::Count);

// One named axis: which physical axis it reads, which way round, and how much of the travel
// near rest it ignores. Inside the dead zone the axis reads 0; beyond it the rest of the travel
// is stretched back over 0 … 1, so the value grows from 0 without a step and full deflection
// still reads ±1.
struct AxisDefinition {
    std::string_view name;
    ControllerAxis source = ControllerAxis::None;
    float sign = 1.0f;      // +1 keeps the controller's direction, −1 turns it round
    float deadZone = 0.0f;  // fraction of the travel, [0, 1)
};

// The shipped table, fitted to the names the game stores on first run: the left stick is
// "Horizontal"/"Vertical" (up positive), the right stick "joystick4thAxis" (x) and
// "joystick6thAxis" (y, down positive, as the game's right-stick table expects), the triggers
// "joystick3rdAxis" and "joystick5thAxis", the D-pad "joystick7thAxis" (x) and "joystick8thAxis"
// (y, up positive). "joystick9thAxis" and "joystick10thAxis" have no axis on the standard layout
// and read 0. Each physical axis has one name, so the calibration cannot find one axis twice.
inline constexpr float kStickDeadZone = 0.2f;
inline constexpr float kTriggerDeadZone = 0.1f;
inline constexpr std::array<AxisDefinition, 10> kDefaultAxisDefinitions{{
    {"Vertical", ControllerAxis::LeftStickY, -1.0f, kStickDeadZone},
    {"Horizontal", ControllerAxis::LeftStickX, 1.0f, kStickDeadZone},
    {"joystick3rdAxis", ControllerAxis::LeftTrigger, 1.0f, kTriggerDeadZone},
    {"joystick4thAxis", ControllerAxis::RightStickX, 1.0f, kStickDeadZone},
    {"joystick5thAxis", ControllerAxis::RightTrigger, 1.0f, kTriggerDeadZone},
    {"joystick6thAxis", ControllerAxis::RightStickY, 1.0f, kStickDeadZone},
    {"joystick7thAxis", ControllerAxis::DpadX, 1.0f, 0.0f},
    {"joystick8thAxis", ControllerAxis::DpadY, -1.0f, 0.0f},
    {"joystick9thAxis", ControllerAxis::None, 1.0f, 0.0f},
    {"joystick10thAxis", ControllerAxis::None, 1.0f, 0.0f},
}};

// The dead-zone and sign rule of one definition applied to a physical value.
float ApplyAxisDefinition(const AxisDefinition& definition, float physicalValue);

// --- This frame's input ------------------------------------------------------------------------
class Input {
public:
    static constexpr int kMaxTouches = 10;  // further fingers are ignored until one lifts

    // Copies the table; a definition with an empty name or a repeated name is dropped with a
    // warning, a dead zone outside [0, 1) is clamped into it.
    explicit Input(std::span<const AxisDefinition> axes = kDefaultAxisDefinitions);

    // --- Frame ---------------------------------------------------------------------------
    void BeginFrame();  // ages what the last frame saw; the frame loop calls it

    // --- Reading ---------------------------------------------------------------------------
    std::span<const Touch> Touches() const;  // in the order they went down
    int TouchCount() const { return touchCount_; }

    bool KeyHeld(Key key) const;      // down now
    bool KeyWentDown(Key key) const;  // went down this frame
    bool KeyWentUp(Key key) const;    // went up this frame

    float Axis(std::string_view name) const;  // −1 … 1; an unknown name reads 0
    bool HasAxis(std::string_view name) const;

    float Wheel() const { return wheel_; }  // notches this frame; 0 when it did not turn
    Vec2 WheelPosition() const { return wheelPosition_; }

    bool TouchScreenPresent() const { return touchScreen_; }
    int ControllerCount() const { return controllers_; }
    bool Focused() const { return focused_; }
    bool FocusLost() const { return focusLost_; }  // this frame

    // --- Feeding (backends, headless scripts, the automation driver) ------------------------
    // A touch that is not down is ignored by TouchMove and TouchUp; TouchDown of a touch that is
    // already down moves it.
    void TouchDown(TouchId id, Vec2 position);
    void TouchMove(TouchId id, Vec2 position);
    void TouchUp(TouchId id, Vec2 position);

    void SetKey(Key key, bool down);  // a repeated "down" while held changes nothing

    // Adds `notches` to this frame's wheel, turned with the pointer at `position`.
    void TurnWheel(float notches, Vec2 position);

    // Holds the named axis at `value` (clamped to −1 … 1, no dead zone) whatever the controller
    // says, until set again; 0 hands the axis back to the controller. False for unknown names.
    bool SetAxis(std::string_view name, float value);
    // A physical axis as the controller reports it (clamped to its range).
    void SetControllerAxis(ControllerAxis axis, float value);
    float ControllerAxisValue(ControllerAxis axis) const;

    void SetTouchScreenPresent(bool present) { touchScreen_ = present; }
    void SetControllerCount(int count) { controllers_ = count < 0 ? 0 : count; }
    // Losing the focus also releases everything held (ReleaseAll): the releases now go to
    // another window. Gaining it again changes nothing else.
    void SetFocused(bool focused);

    // Lifts every touch and releases every key (each with its "went up" this frame) and centres
    // every controller axis: for when the game stops receiving input, so nothing stays stuck.
    void ReleaseAll();

private:
    struct NamedAxis {
        std::string name;
        AxisDefinition definition;  // with an empty name: `name` owns it
        float injected = 0.0f;
    };

    int FindActiveTouch(TouchId id) const;
    int FindAxis(std::string_view name) const;  // index into axes_, or −1

    std::array<Touch, kMaxTouches> touches_{};
    int touchCount_ = 0;
    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> wentDown_;
    std::bitset<kKeyCount> wentUp_;
    float wheel_ = 0.0f;
    Vec2 wheelPosition_{0.0f};
    std::vector<NamedAxis> axes_;
    std::array<float, kControllerAxisCount> controller_{};
    bool touchScreen_ = false;
    int controllers_ = 0;
    bool focused_ = true;
    bool focusLost_ = false;
};

}  // namespace engine
