/*
 * Splits the touches by remembering, for each touch id, who owned it when it was first seen. The
 * memory is rebuilt on each call from the touches present, so a lifted id drops out and is tested
 * afresh if it returns. It should run every frame, since a new touch is tested where it stands at
 * that call.
 */
#include "game/controls/touch_ownership.h"

#include <cstddef>

namespace velkor::controls {

std::span<const engine::Touch> TouchOwnership::StickTouches(const engine::Input& input) {
    std::array<KnownTouch, engine::Input::kMaxTouches> seen{};
    int seenCount = 0, kept = 0;
    for (const engine::Touch& touch : input.Touches()) {
        // A touch keeps the owner it had when it went down: the interface, or the sticks.
        bool onInterface = false;
        bool known = false;
        for (int i = 0; i < knownCount_; ++i)
            if (known_[static_cast<std::size_t>(i)].id == touch.id) {
                onInterface = known_[static_cast<std::size_t>(i)].onInterface;
                known = true;
                break;
            }
        if (!known) onInterface = ui_ && ui_->Raycast(touch.position) != nullptr;
        if (seenCount < engine::Input::kMaxTouches)
            seen[static_cast<std::size_t>(seenCount++)] = KnownTouch{touch.id, onInterface};
        if (!onInterface && kept < engine::Input::kMaxTouches)
            stickTouches_[static_cast<std::size_t>(kept++)] = touch;
    }
    // Replaced only after the loop, which still looks up owners in the previous call's list.
    known_ = seen;
    knownCount_ = seenCount;
    return std::span<const engine::Touch>(stickTouches_.data(), static_cast<std::size_t>(kept));
}

}  // namespace velkor::controls
