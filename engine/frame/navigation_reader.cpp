/*
 * Turns keys, pad and stick into at most one interface move per frame, plus a submit flag. Read
 * compares the current direction with the one remembered from the last call: a new one moves at
 * once, and a held one repeats on a timer.
 */
#include "engine/frame/navigation_reader.h"

#include <cmath>

namespace engine {
namespace {

// The direction of a push (y up), the stronger axis winning; None below `threshold`.
NavigationMove DirectionOf(Vec2 push, float threshold) {
    // A tie goes to the vertical axis: a push of (1, 1) gives Up.
    if (std::abs(push.y) >= std::abs(push.x)) {
        if (std::abs(push.y) <= threshold) return NavigationMove::None;
        return push.y > 0.0f ? NavigationMove::Up : NavigationMove::Down;
    }
    if (std::abs(push.x) <= threshold) return NavigationMove::None;
    return push.x > 0.0f ? NavigationMove::Right : NavigationMove::Left;
}

float KeyPair(const Input& input, Key positive, Key negative) {
    // Opposite keys held together cancel to 0.
    return static_cast<float>(input.KeyHeld(positive)) -
           static_cast<float>(input.KeyHeld(negative));
}

constexpr Key kArrowKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
constexpr NavigationMove kArrowMoves[] = {NavigationMove::Up, NavigationMove::Down,
                                          NavigationMove::Left, NavigationMove::Right};

}  // namespace

// Keys outrank the pad, and the pad the stick: a source counts only if those before it gave None.
NavigationMove NavigationReader::HeldDirection(const Input& input) const {
    const Vec2 keys{KeyPair(input, Key::Right, Key::Left), KeyPair(input, Key::Up, Key::Down)};
    if (const NavigationMove move = DirectionOf(keys, 0.0f); move != NavigationMove::None)
        return move;
    const Vec2 pad{input.Axis("joystick7thAxis"), input.Axis("joystick8thAxis")};
    if (const NavigationMove move = DirectionOf(pad, 0.5f); move != NavigationMove::None)
        return move;
    return DirectionOf(Vec2{input.Axis("Horizontal"), input.Axis("Vertical")}, stickThreshold);
}

NavigationInput NavigationReader::Read(const Input& input, float seconds) {
    NavigationInput out;
    // Alt+Enter is the window's full-screen switch, not a press.
    out.submit = (input.KeyWentDown(Key::Enter) && !input.KeyHeld(Key::Alt)) ||
                 input.KeyWentDown(Key::Space);
    NavigationMove pressed = NavigationMove::None;
    for (int i = 0; i < 4 && pressed == NavigationMove::None; ++i)
        if (input.KeyWentDown(kArrowKeys[i])) pressed = kArrowMoves[i];
    const NavigationMove held = HeldDirection(input);

    // A fresh key press counts even if the direction is unchanged, so quick taps each move once. A
    // release also lands here and stores None.
    if (pressed != NavigationMove::None || held != held_) {
        held_ = pressed != NavigationMove::None ? pressed : held;
        untilRepeat_ = firstRepeat;
        heldBack_ = false;
        out.move = held_;
    } else if (held != NavigationMove::None && !heldBack_) {
        untilRepeat_ -= seconds;
        if (untilRepeat_ <= 1e-4f) {  // a little slack for the frames' sum of 1/60 s
            out.move = held;
            // Adding keeps the overshoot: a repeat 0.01 s late makes the next wait 0.01 s shorter.
            untilRepeat_ += repeat;
            if (untilRepeat_ <= 0.0f) untilRepeat_ = repeat;  // a long frame: one step, not a burst
        }
    }
    return out;
}

// Repeats stay off until a key press or a change of direction, so a panel shown while a key is
// still held does not start moving by itself.
void NavigationReader::Unheard() {
    heldBack_ = held_ != NavigationMove::None;
}

}  // namespace engine
