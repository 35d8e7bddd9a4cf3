#pragma once
// References that survive their target. A handle names a slot of the scene and the generation
// the slot had when it was taken; once the object is destroyed (or its scene unloaded) the slot's
// generation moves on and the handle resolves to nothing. Keep these, not raw pointers, across
// frames and in anything that outlives a scene.

#include <cstdint>

namespace engine {

class GameObject;
class Scene;

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued: a default handle is null
    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

GameObject* Resolve(const Scene& scene, ObjectHandle handle);  // nullptr once destroyed

// An object kept across frames.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT: a pointer converts naturally
    GameObject* Get() const { return scene_ ? Resolve(*scene_, handle_) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return Get(); }

private:
    const Scene* scene_ = nullptr;
    ObjectHandle handle_;
};

// A component kept across frames. Components live exactly as long as their object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component)  // NOLINT: a pointer converts naturally
        : object_(component ? &component->Object() : nullptr), component_(component) {}
    T* Get() const { return object_.Get() ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace engine
