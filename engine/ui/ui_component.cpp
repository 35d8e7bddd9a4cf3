/*
 * Gathers changes in a shared sink, as queued components or as one flag asking for a full redo.
 */
#include "engine/ui/ui_component.h"

#include "engine/scene/game_object.h"

namespace engine {

void UiChangeSink::Mark(UiComponent& component) {
    if (everything || structure) return;
    if (component.ChangeKind() == UiChange::Layout && !component.ChangesOwnSubtreeOnly()) {
        everything = true;
        return;
    }
    // Already queued since the last refresh, so repeated changes take one slot.
    if (component.queuedIn_ == generation) return;
    component.queuedIn_ = generation;
    if (queued.size() >= kMaxQueued) {
        everything = true;
        return;
    }
    queued.push_back(&component);
}

void UiComponent::SetUp() {
    if (sink_) return;
    // With no sibling holding a sink, sink_ stays null and Changed only bumps the version.
    for (const auto& c : Object().Components()) {
        const auto* sibling = dynamic_cast<const UiComponent*>(c.get());
        if (sibling && sibling->sink_) {
            sink_ = sibling->sink_;
            sink_->structure = true;
            return;
        }
    }
}

}  // namespace engine
