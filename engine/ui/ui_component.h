#pragma once
// The base of every user-interface component: a change counter that the UI system compares
// each frame (so nothing is laid out or drawn again unless something changed), and the pointer
// hooks the UI system calls on widgets.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class UiSystem;

// What a change of a component asks the UI system to redo.
enum class UiChange : std::uint8_t {
    Content,  // draw again (colours, sprites, strings)
    Layout,   // place every rect again, then draw again
};

// One pointer (a finger or the mouse) as the UI system reports it to a widget.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0.0f};       // screen pixels, origin bottom-left
    Vec2 pressPosition{0.0f};  // where this press went down
    Vec2 delta{0.0f};          // since this pointer's previous event
    UiSystem* system = nullptr;
};

class UiComponent : public Component {
public:
    std::uint32_t Version() const { return version_; }  // bumps on every change
    virtual UiChange ChangeKind() const { return UiChange::Content; }

    // --- Pointer hooks -------------------------------------------------------------------------
    // A press goes to the nearest enabled component (from the touched graphic up through its
    // ancestors) whose TakesPress() is true, a drag to the nearest whose TakesDrag() is true.
    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnClick(const PointerEventData& /*event*/) {}  // released over the same target
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    virtual void OnSelect() {}    // became the currently selected object
    virtual void OnDeselect() {}  // another object (or none) became selected

protected:
    UiComponent() = default;
    UiComponent(const UiComponent&) = default;
    UiComponent& operator=(const UiComponent&) = default;
    void Changed() { ++version_; }

private:
    std::uint32_t version_ = 1;
};

}  // namespace engine
