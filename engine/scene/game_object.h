#pragma once
// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform and its
// components. Objects are made, cloned and destroyed only through their Scene.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_list.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class GameObject {
public:
    // --- Identity ----------------------------------------------------------------------------
    const std::string& Name() const { return name_; }
    const std::string& Tag() const { return tag_; }  // "Untagged" until set
    void SetName(std::string_view name);
    void SetTag(std::string_view tag);
    ObjectHandle Handle() const { return handle_; }
    Scene& GetScene() const { return *scene_; }
    bool IsDestroyPending() const { return destroyPending_; }

    // --- Activity ----------------------------------------------------------------------------
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;  // itself and every ancestor active
    void SetActive(bool active);

    // --- Hierarchy ---------------------------------------------------------------------------
    GameObject* Parent() const { return parent_; }
    std::span<GameObject* const> Children() const { return children_; }
    GameObject* FindChild(std::string_view name) const;  // a direct child, active or not
    // Moves the object under `parent` (nullptr: the scene root). With worldPositionStays the
    // object keeps its place in the world; otherwise it keeps its local values. Refuses to make
    // an object its own ancestor.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // --- Components --------------------------------------------------------------------------
    // Attaches a new T. Its SetUp runs before its first step (in this frame's or the next
    // set-up pass). Clones copy it with T's copy constructor when T has one.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;  // the first T (or subclass of T), or nullptr
    template <class T>
    void GetComponents(std::vector<T*>& out) const;  // appends every T
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // this object first
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, ObjectHandle handle, std::uint64_t serial, std::string name);

    // Which steps a component type overrides; the scene keeps a list per step.
    enum StepBits : std::uint8_t {
        kPhysicsStep = 1,
        kUpdate = 2,
        kLateUpdate = 4,
    };
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    struct ComponentTraits {
        std::uint8_t steps = 0;
        Cloner clone = nullptr;
        const ComponentKind* type = nullptr;  // the component's own type
    };
    template <class T>
    static ComponentTraits TraitsOf();
    Component& Attach(std::unique_ptr<Component> component, ComponentTraits traits);

    Scene* scene_;
    ObjectHandle handle_;
    std::uint64_t serial_;  // creation order: the scene order of lookups and set-ups
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<ComponentTraits> componentTraits_;  // parallel to components_
};

// --- Template definitions ----------------------------------------------------------------------

template <class T>
GameObject::ComponentTraits GameObject::TraitsOf() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    ComponentTraits traits;
    traits.type = &ComponentKind::Of<T>();
    if constexpr (!std::is_same_v<decltype(&T::PhysicsStep), void (Component::*)()>)
        traits.steps |= kPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        traits.steps |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        traits.steps |= kLateUpdate;
    if constexpr (std::is_copy_constructible_v<T>) {
        traits.clone = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    return traits;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), TraitsOf<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace engine
