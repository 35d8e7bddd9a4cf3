/*
 * Keeps the state behind one frame's input and turns raw feeds into levels and edges. Feeding
 * calls write the touch array, the key bitsets, the wheel and the axis values; the reading calls
 * only look at them. BeginFrame wipes the edges, so it has to run before a frame's events are fed,
 * and the reads come after both. Losing the focus goes through ReleaseAll, which reuses SetKey so
 * that released keys leave their edges.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// A NaN would pass straight through std::clamp, so non-finite values become 0 first. Triggers have
// no negative half: −0.3 becomes 0 for a trigger but stays −0.3 for a stick.
float ClampAxis(float value, ControllerAxis axis) {
    if (!std::isfinite(value)) return 0.0f;
    const bool trigger =
        axis == ControllerAxis::LeftTrigger || axis == ControllerAxis::RightTrigger;
    return std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

bool ValidKey(Key key) {
    return key < Key::Count;
}
std::size_t KeyIndex(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

// With sign −1 and dead zone 0.2, a physical 0.6 becomes −0.6, its magnitude stretches to (0.6 −
// 0.2) / 0.8 = 0.5, and the result is −0.5.
float ApplyAxisDefinition(const AxisDefinition& definition, float physicalValue) {
    if (definition.source == ControllerAxis::None || !std::isfinite(physicalValue)) return 0.0f;
    const float value = std::clamp(physicalValue * definition.sign, -1.0f, 1.0f);
    const float deadZone = definition.deadZone;
    const float magnitude = std::fabs(value);
    if (magnitude <= deadZone) return 0.0f;
    // The constructor caps dead zones at 0.99, so for its axes this divisor is at least 0.01.
    const float stretched = std::min((magnitude - deadZone) / (1.0f - deadZone), 1.0f);
    return value < 0.0f ? -stretched : stretched;
}

Input::Input(std::span<const AxisDefinition> axes) {
    axes_.reserve(axes.size());
    for (const AxisDefinition& axis : axes) {
        if (axis.name.empty()) {
            Log(LogLevel::Warning, "input: an axis definition without a name was dropped");
            continue;
        }
        if (FindAxis(axis.name) >= 0) {
            Log(LogLevel::Warning, "input: the axis \"%.*s\" is defined twice; the first counts",
                static_cast<int>(axis.name.size()), axis.name.data());
            continue;
        }
        NamedAxis named{std::string(axis.name), axis, 0.0f};
        // The view points into the caller's table, which may be gone by the time the axis is read.
        named.definition.name = {};
        float& deadZone = named.definition.deadZone;
        deadZone = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.99f) : 0.0f;
        if (!std::isfinite(named.definition.sign)) named.definition.sign = 1.0f;
        axes_.push_back(std::move(named));
    }
}

void Input::BeginFrame() {
    // Compacts in place: `kept` never passes `i`, so no unread touch is overwritten and the order
    // holds. Ended, Moved, Began becomes two Stationary touches.
    int kept = 0;
    for (int i = 0; i < touchCount_; ++i) {
        if (touches_[i].phase == TouchPhase::Ended) continue;
        touches_[kept] = touches_[i];
        touches_[kept].phase = TouchPhase::Stationary;
        ++kept;
    }
    touchCount_ = kept;
    wentDown_.reset();
    wentUp_.reset();
    wheel_ = 0.0f;
    focusLost_ = false;
}

void Input::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (focused) return;
    focusLost_ = true;
    ReleaseAll();
}

std::span<const Touch> Input::Touches() const {
    return {touches_.data(), static_cast<std::size_t>(touchCount_)};
}

// Ended touches are skipped, so an id that lifts and lands again within one frame gets a second
// entry.
int Input::FindActiveTouch(TouchId id) const {
    for (int i = 0; i < touchCount_; ++i)
        if (touches_[i].id == id && touches_[i].phase != TouchPhase::Ended) return i;
    return -1;
}

void Input::TouchDown(TouchId id, Vec2 position) {
    if (FindActiveTouch(id) >= 0) {
        TouchMove(id, position);
        return;
    }
    if (touchCount_ == kMaxTouches) return;
    touches_[touchCount_++] = Touch{id, position, TouchPhase::Began};
}

void Input::TouchMove(TouchId id, Vec2 position) {
    const int index = FindActiveTouch(id);
    if (index < 0) return;
    Touch& touch = touches_[index];
    touch.position = position;
    // A touch that lands and moves in the same frame stays Began, or readers would miss the press.
    if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
}

void Input::TouchUp(TouchId id, Vec2 position) {
    const int index = FindActiveTouch(id);
    if (index < 0) return;
    touches_[index].position = position;
    touches_[index].phase = TouchPhase::Ended;
}

bool Input::KeyHeld(Key key) const {
    return ValidKey(key) && held_[KeyIndex(key)];
}
bool Input::KeyWentDown(Key key) const {
    return ValidKey(key) && wentDown_[KeyIndex(key)];
}
bool Input::KeyWentUp(Key key) const {
    return ValidKey(key) && wentUp_[KeyIndex(key)];
}

void Input::SetKey(Key key, bool down) {
    if (!ValidKey(key)) return;
    const std::size_t index = KeyIndex(key);
    // Edges come only from a real change. A key pressed and let go between two frames ends with
    // both edge bits set and `held_` false.
    if (down == held_[index]) return;
    held_[index] = down;
    (down ? wentDown_ : wentUp_)[index] = true;
}

void Input::TurnWheel(float notches, Vec2 position) {
    if (!std::isfinite(notches) || notches == 0.0f) return;
    wheel_ += notches;
    wheelPosition_ = position;
}

int Input::FindAxis(std::string_view name) const {
    // Ten names: a scan beats any index here.
    for (std::size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Input::HasAxis(std::string_view name) const {
    return FindAxis(name) >= 0;
}

float Input::Axis(std::string_view name) const {
    const int index = FindAxis(name);
    if (index < 0) return 0.0f;
    const NamedAxis& axis = axes_[static_cast<std::size_t>(index)];
    // Zero doubles as "nothing injected", which is why setting 0 hands the axis back.
    if (axis.injected != 0.0f) return axis.injected;
    return ApplyAxisDefinition(axis.definition, ControllerAxisValue(axis.definition.source));
}

bool Input::SetAxis(std::string_view name, float value) {
    const int index = FindAxis(name);
    if (index < 0) return false;
    axes_[static_cast<std::size_t>(index)].injected =
        std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    return true;
}

void Input::SetControllerAxis(ControllerAxis axis, float value) {
    if (axis == ControllerAxis::None || axis >= ControllerAxis::Count) return;
    controller_[static_cast<std::size_t>(axis)] = ClampAxis(value, axis);
}

float Input::ControllerAxisValue(ControllerAxis axis) const {
    if (axis == ControllerAxis::None || axis >= ControllerAxis::Count) return 0.0f;
    return controller_[static_cast<std::size_t>(axis)];
}

// The lifted touches stay listed as Ended until the next BeginFrame, so readers still see them go.
// Values injected by SetAxis are left alone.
void Input::ReleaseAll() {
    for (int i = 0; i < touchCount_; ++i)
        touches_[i].phase = TouchPhase::Ended;
    for (int k = 0; k < kKeyCount; ++k)
        SetKey(static_cast<Key>(k), false);
    controller_.fill(0.0f);
}

}  // namespace engine
