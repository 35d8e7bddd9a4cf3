#pragma once
// The loaded scene: every object of the game's current stage, the lookups by name and tag, and
// the steps of the frame. One Scene lives for the whole run; loading a scene by index empties it
// (tearing down every component) and fills it again from that index's builder.
//
// The frame loop (engine/frame/frame.h) calls the steps below in the order of "The frame" in
// docs/architecture.md.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_observer.h"
#include "engine/scene/services.h"
#include "engine/scene/transform.h"

namespace engine {

// Fills an empty scene with its objects and components.
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
public:
    explicit Scene(Services& services);
    ~Scene();  // tears down every component
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Services& Platform() const { return services_; }

    // --- Objects -----------------------------------------------------------------------------
    GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
    // Copies an object with its children, their transforms, tags, active flags and every
    // copyable component (uncopyable ones are left out). The copy is named after the original
    // with "(Clone)" appended (its children keep their names) and goes under `parent`, or under
    // the original's parent when `parent` is nullptr, with the original's local placement.
    GameObject& Clone(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Clone(const GameObject& original, const Vec3& position, const Quat& rotation);
    // Destroys the object and its children at the end of the frame. Until then it is found and
    // alive but no longer stepped. Whatever is put under it meanwhile goes with it, and a child
    // moved out from under it is destroyed all the same.
    void Destroy(GameObject& object);
    GameObject* Get(ObjectHandle handle) const;  // nullptr once destroyed
    std::size_t ObjectCount() const { return liveObjects_; }

    // --- Lookups among objects active in the hierarchy (first = earliest created) -------------
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;  // appends
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    void FindAllNamed(std::string_view name, std::vector<GameObject*>& out) const;  // appends
    // Every object of the scene, active or not (for scene-wide sweeps such as a detail change).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    // --- Components by type (see component_list.h) ---------------------------------------------
    // Every T on the scene's objects, active or not, in scene order. The first call for a type
    // starts its list (and allocates); later calls only find it, whatever the scene's size.
    template <class T>
    ComponentList<T> ComponentsOfType() const {
        return ComponentList<T>(ListOf(ComponentKind::Of<T>()));
    }

    // --- Loading -----------------------------------------------------------------------------
    void SetBuilders(std::unordered_map<int, SceneBuilder> builders);
    bool HasBuilder(int index) const;
    int Index() const { return index_; }  // -1 before the first load
    // Asks for scene `index` at the end of this frame; false (and nothing happens) when there is
    // no such scene. The last request of a frame wins.
    bool RequestLoad(int index);
    bool LoadNow(int index);  // between frames only: empties the scene and builds `index`

    // --- The frame ---------------------------------------------------------------------------
    void RunSetUps();
    void RunPhysicsStep();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame();
    // Calls the trigger handler of every enabled, set-up component of an active object (the
    // physics world reports each new overlap through this, once per object involved); stops
    // when a handler destroys or hides the object.
    void DeliverTrigger(GameObject& receiver, Collider& other);

    // --- Observers (systems that mirror the scene, see scene_observer.h) ---------------------
    void AddObserver(SceneObserver& observer) { observers_.push_back(&observer); }
    void RemoveObserver(SceneObserver& observer) { std::erase(observers_, &observer); }

private:
    friend class GameObject;
    friend class Component;
    friend GameObject* Resolve(const Scene&, ObjectHandle);

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct NameIndex;
    struct StepList;
    struct TypeLists;

    GameObject& NewObject(std::string_view name, GameObject* parent);
    GameObject& CloneTree(const GameObject& original, GameObject* parent);
    void OnComponentAttached(Component& component, std::uint8_t steps, const ComponentKind& type);
    void OnRenamed(GameObject& object, std::string_view oldName);
    void OnRetagged(GameObject& object, std::string_view oldTag);
    void MarkDestroy(GameObject& object);
    void ReleaseObject(GameObject& object);
    void Clear();
    const std::vector<Component*>& ListOf(const ComponentKind& kind) const;
    void RunStep(StepList& list, void (Component::*step)());

    Services& services_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t nextComponentId_ = 1;
    std::unique_ptr<NameIndex> names_;
    std::unique_ptr<NameIndex> tags_;
    std::unique_ptr<StepList> physicsSteppers_;
    std::unique_ptr<StepList> updaters_;
    std::unique_ptr<StepList> lateUpdaters_;
    // A cache of what the objects hold, so a const scene may start a type's list.
    mutable std::unique_ptr<TypeLists> typeLists_;
    std::vector<Component*> pendingSetUps_;  // waiting for an active object or an enable
    std::vector<Component*> setUpBatch_;
    bool setUpsMayBeDue_ = false;  // something was added, enabled or activated since the last pass
    std::vector<GameObject*> pendingDestroys_;
    std::unordered_map<int, SceneBuilder> builders_;
    int index_ = -1;
    int requestedLoad_ = -1;
    std::vector<SceneObserver*> observers_;
};

}  // namespace engine
