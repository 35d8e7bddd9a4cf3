#pragma once
// Which touches belong to the interface and which to the sticks, a part of the controls: a touch
// that goes down on one of the interface's raycast targets (a button, a panel) belongs to it
// until it is lifted, even when it slides over a stick; every other touch is the sticks'.
//
//   SetInterface   the UI system over the scene; without one every touch is the sticks'
//   StickTouches   this frame's touches that belong to the sticks, in the platform's order
//
// It remembers at most engine::Input::kMaxTouches touches and never allocates.

#include <array>
#include <span>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace velkor::controls {

class TouchOwnership {
public:
    // The UI system must outlive the scene's components (the application owns both).
    void SetInterface(engine::UiSystem* ui) { ui_ = ui; }
    bool HasInterface() const { return ui_ != nullptr; }
    // Valid until the next call.
    std::span<const engine::Touch> StickTouches(const engine::Input& input);

private:
    struct KnownTouch {
        engine::TouchId id = 0;
        bool onInterface = false;
    };

    engine::UiSystem* ui_ = nullptr;
    std::array<KnownTouch, engine::Input::kMaxTouches> known_{};
    int knownCount_ = 0;
    std::array<engine::Touch, engine::Input::kMaxTouches> stickTouches_{};
};

}  // namespace velkor::controls
