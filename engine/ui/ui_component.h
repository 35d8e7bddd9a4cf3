#pragma once
// The base of every user-interface component: a change counter that the UI system compares
// each frame (so nothing is laid out or drawn again unless something changed), and the pointer
// hooks the UI system calls on widgets.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class UiSystem;

// What a change of a component asks the UI system to redo.
enum class UiChange : std::uint8_t {
    Content,  // draw again (colours, sprites, strings)
    Layout,   // place every rect again, then draw again
};

class UiComponent;

// Where components report their changes: the UI system that laid them out reads and clears it
// once a frame, so an unchanged interface costs nothing to check, and a changed one redoes only
// the objects concerned. Shared, so that either side may go first.
struct UiChangeSink {
    static constexpr std::size_t kMaxQueued = 1024;  // beyond this, everything is redone

    bool everything = false;           // lay out and draw every canvas again
    bool structure = false;            // objects or UI components appeared or went
    std::vector<UiComponent*> queued;  // changed since the last refresh (rects and graphics)
    std::uint32_t generation = 1;      // bumps at each refresh

    void Mark(UiComponent& component);
    void MarkEverything() { everything = true; }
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

    // A component added to an object the UI system already lays out tells it so here (widgets
    // that override SetUp call this first).
    void SetUp() override;
    // Whether a change of this component moves rects only within its own object's subtree (a
    // RectTransform), so that only that subtree is laid out again.
    virtual bool ChangesOwnSubtreeOnly() const { return false; }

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
    void Changed() {
        ++version_;
        if (sink_) sink_->Mark(*this);
    }

private:
    friend class UiSystem;
    friend struct UiChangeSink;
    std::uint32_t version_ = 1;
    std::shared_ptr<UiChangeSink> sink_;
    std::uint32_t queuedIn_ = 0;  // the sink generation it was queued in
    int node_ = -1;               // its node in the UI system's tree
};

}  // namespace engine
