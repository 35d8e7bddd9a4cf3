// Input as a player gives it: touch, key, axis, wheel. Everything goes into the same
// engine::Input the window feeds, between frames, so the next frame reads it as it would a
// finger, a key, a stick or the mouse wheel.

#include <array>
#include <string>

#include "engine/automation/commands.h"

namespace engine {
namespace {

constexpr std::int64_t kMostTouchId = 1000;
// The order matters: Choice returns the index into this array, and the switch in RunTouch reads 0
// as down, 1 as move and the rest as up.
constexpr std::array<std::string_view, 3> kPhases{"down", "move", "up"};

// Matching the id alone is not enough, because an ended touch can still be in the list. Such a
// touch counts as not down, so a second "up" for it within the same frame is refused.
bool TouchIsDown(const Input& input, TouchId id) {
    for (const Touch& touch : input.Touches())
        if (touch.id == id && touch.phase != TouchPhase::Ended) return true;
    return false;
}

}  // namespace

// Reads and checks all fields before it changes the input, so a refused request leaves no
// half-made touch. The position is required for "up" as well. Both edges are allowed: on a screen
// 1280 pixels wide, x may be anything from 0 to 1280.
void RunTouch(Session& session, const Request& request, Answer&) {
    const TouchId id = request.Integer("id", 0, kMostTouchId);
    const std::size_t phase = request.Choice("phase", kPhases);
    const PixelSize screen = session.app.ScreenSize();
    const Vec2 position{request.Number("x", 0.0f, static_cast<float>(screen.width)),
                        request.Number("y", 0.0f, static_cast<float>(screen.height))};
    Input& input = session.app.GetInput();
    const std::string touch = "touch: touch " + std::to_string(id);
    const bool down = TouchIsDown(input, id);
    switch (phase) {
        case 0:
            if (down) throw CommandError(touch + " is already down (send \"move\" or \"up\")");
            // A lifted touch stays listed until the next frame; it must make room first.
            if (input.TouchCount() >= Input::kMaxTouches)
                throw CommandError("touch: " + std::to_string(Input::kMaxTouches) +
                                   " touches are down already (or lifted this frame)");
            input.TouchDown(id, position);
            break;
        case 1:
            if (!down) throw CommandError(touch + " is not down (send \"down\" first)");
            input.TouchMove(id, position);
            break;
        default:
            if (!down) throw CommandError(touch + " is not down (send \"down\" first)");
            input.TouchUp(id, position);
            break;
    }
}

// Sets one state per request, so a full key press takes two: "down" true, then "down" false, with
// a frame between them if the game is to see the key held.
void RunKey(Session& session, const Request& request, Answer&) {
    const std::string& name = request.Text("key");
    std::optional<Key> key = KeyFromName(name);
    // Tried only when the name itself is unknown. "7" is looked up again as "Digit7", while "12"
    // fails the length test and ends in the error below.
    if (!key && name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        key = KeyFromName("Digit" + name);
    if (!key)
        throw CommandError("key: unknown key \"" + name +
                           "\" (keys: A to Z, 0 to 9, Up, Down, Left, Right, Escape, Home, Space, "
                           "Enter, Alt, F11, F12)");
    session.app.GetInput().SetKey(*key, request.Boolean("down"));
}

// The axis name is checked before the value is read, so a request wrong in both hears about the
// name first. A value such as 1.5 is refused, not clamped to 1.
void RunAxis(Session& session, const Request& request, Answer&) {
    const std::string& name = request.Text("name");
    Input& input = session.app.GetInput();
    if (!input.HasAxis(name))
        throw CommandError("axis: unknown axis \"" + name +
                           "\" (axes: Vertical, Horizontal, joystick3rdAxis to joystick10thAxis)");
    input.SetAxis(name, request.Number("value", -1.0f, 1.0f));
}

void RunWheel(Session& session, const Request& request, Answer&) {
    const PixelSize screen = session.app.ScreenSize();
    const Vec2 position{request.Number("x", 0.0f, static_cast<float>(screen.width)),
                        request.Number("y", 0.0f, static_cast<float>(screen.height))};
    // Notches carry a sign for the direction and may be fractional, such as 0.5, because Number
    // accepts any finite JSON number in the range.
    session.app.GetInput().TurnWheel(request.Number("notches", -100.0f, 100.0f), position);
}

// Goes to the application itself and not to Input, unlike the other commands here.
void RunFocus(Session& session, const Request& request, Answer&) {
    session.app.SetFocused(request.Boolean("focused"));
}

}  // namespace engine
