/*
 * Reaches the scene and its services through the owning object, so object_ must be set before
 * these calls, and reports enabled changes to the scene's observers.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
Scene& Component::GetScene() const {
    return object_->GetScene();
}
Services& Component::Platform() const {
    return object_->GetScene().Platform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Makes the next RunSetUps look through the pending components again.
    if (enabled && !setUpDone_) object_->GetScene().setUpsMayBeDue_ = true;
    for (SceneObserver* observer : object_->GetScene().observers_)
        observer->OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_->ActiveInHierarchy();
}

}  // namespace engine
