#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, ObjectHandle handle, std::uint64_t serial, std::string name)
    : scene_(&scene), handle_(handle), serial_(serial), name_(std::move(name)) {
    transform_.object_ = this;
}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string_view name) {
    if (name == name_) return;
    const std::string old = std::move(name_);
    name_ = name;
    scene_->OnRenamed(*this, old);
}

void GameObject::SetTag(std::string_view tag) {
    if (tag == tag_) return;
    const std::string old = std::move(tag_);
    tag_ = tag;
    scene_->OnRetagged(*this, old);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) scene_->setUpsMayBeDue_ = true;
    for (SceneObserver* observer : scene_->observers_)
        observer->OnActiveChanged(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (const GameObject* a = parent; a; a = a->parent_)
        if (a == this) return;  // would make the object its own ancestor

    const bool wasActive = ActiveInHierarchy();
    const std::uint32_t version = transform_.Version();
    const Vec3 position = transform_.Position();
    const Quat rotation = transform_.Rotation();
    const Vec3 scale = transform_.LossyScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->transform_.LossyScale() : Vec3{1.0f};
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
    // Version() adds up the chain, and the new chain's sum may equal the old one's; set this
    // object's count so the move always shows as exactly one change, for it and its children.
    transform_.version_ += version + 1 - transform_.Version();

    // Leaving an inactive parent may wake components still waiting for their set-up.
    scene_->setUpsMayBeDue_ = true;
    // Joining a dying family means dying with it. Leaving one does not save the object: it has
    // already stopped being stepped, so it is destroyed on its own.
    if (parent_ && parent_->destroyPending_) {
        scene_->Destroy(*this);
    } else if (destroyPending_ &&
               std::find(scene_->pendingDestroys_.begin(), scene_->pendingDestroys_.end(), this) ==
                   scene_->pendingDestroys_.end()) {
        scene_->pendingDestroys_.push_back(this);
    }
    if (!destroyPending_ && ActiveInHierarchy() != wasActive)
        for (SceneObserver* observer : scene_->observers_)
            observer->OnActiveChanged(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, ComponentTraits traits) {
    Component& added = *component;
    added.object_ = this;
    added.setUpDone_ = false;
    added.tornDown_ = false;
    components_.push_back(std::move(component));
    componentTraits_.push_back(traits);
    scene_->OnComponentAttached(added, traits.steps, *traits.type);
    return added;
}

}  // namespace engine
