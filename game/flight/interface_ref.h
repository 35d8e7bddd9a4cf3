#pragma once
// A component of another subsystem kept across frames through an interface it implements (the
// controls, the reward message). Like engine::Ref, it resolves to nothing once the component's
// object is gone.

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace velkor::flight {

template <class Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    // The first component of `object` that implements the interface, or nothing.
    explicit InterfaceRef(engine::GameObject* object)
        : object_(object), target_(object ? object->GetComponent<Interface>() : nullptr) {}
    Interface* Get() const { return object_.Get() ? target_ : nullptr; }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::ObjectRef object_;
    Interface* target_ = nullptr;
};

}  // namespace velkor::flight
