#pragma once
// The scene's lists of components by type, for systems that visit every component of a few types
// each frame (the renderer's cameras and mesh renderers, the sound system's sources) without
// walking every object of a map.
//
// A system asks the scene for the components of a type (Scene::ComponentsOfType<T>()). The first
// ask starts that type's list from what the scene holds; from then on the scene keeps it as
// components are attached, cloned and destroyed and as scenes are loaded. A list holds every T,
// or subclass of T, on every object not yet freed, active or not and enabled or not: the system
// skips what it must as it always did. Its order is the scene order: objects by creation, and
// each object's components in the order they were attached. A destroyed object's components stay
// listed until the end of the frame frees them, as the object itself stays findable.

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Names a component type: a unique address per type, and the test of whether a component is
// one (or of a subclass).
struct ComponentKind {
    bool (*matches)(const Component&);

    template <class T>
    static const ComponentKind& Of() {
        static const ComponentKind kind{
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
        return kind;
    }
};

// A view of one type's list; valid, and kept up to date, for as long as its scene lives.
template <class T>
class ComponentList {
public:
    explicit ComponentList(const std::vector<Component*>& components) : components_(&components) {}
    std::size_t Size() const { return components_->size(); }
    T& operator[](std::size_t index) const { return static_cast<T&>(*(*components_)[index]); }

private:
    const std::vector<Component*>* components_;
};

}  // namespace engine
