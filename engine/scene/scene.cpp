#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

// --- Indexes -----------------------------------------------------------------------------------

// Objects by name (or by tag), each bucket in creation order so "the first" is stable.
struct Scene::NameIndex {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> buckets;

    const std::vector<GameObject*>* Bucket(std::string_view key) const {
        auto it = buckets.find(key);
        return it == buckets.end() ? nullptr : &it->second;
    }
    void Add(std::string_view key, GameObject* object) {
        auto it = buckets.find(key);
        if (it == buckets.end())
            it = buckets.emplace(std::string{key}, std::vector<GameObject*>{}).first;
        auto& bucket = it->second;
        auto at =
            std::upper_bound(bucket.begin(), bucket.end(), object,
                             [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; });
        bucket.insert(at, object);
    }
    void Remove(std::string_view key, GameObject* object) {
        auto it = buckets.find(key);
        if (it == buckets.end()) return;
        std::erase(it->second, object);
        if (it->second.empty()) buckets.erase(it);
    }
    GameObject* FirstActive(std::string_view key) const {
        if (const auto* bucket = Bucket(key))
            for (GameObject* o : *bucket)
                if (o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    void AllActive(std::string_view key, std::vector<GameObject*>& out) const {
        if (const auto* bucket = Bucket(key))
            for (GameObject* o : *bucket)
                if (o->ActiveInHierarchy()) out.push_back(o);
    }
};

// The components that override one step, lower order first, each order's in the order they
// were attached. The order is read once, at attachment. Attachments while the list is walked
// wait aside (they are not stepped before their set-up anyway), so the walk's places hold.
struct Scene::StepList {
    struct Entry {
        Component* component;
        int order;
    };
    std::vector<Entry> entries;
    std::vector<Entry> arrivals;
    bool walking = false;

    void Add(Component& component, int order) {
        if (walking) {
            arrivals.push_back({&component, order});
        } else {
            Insert({&component, order});
        }
    }
    // Most components keep the usual order and belong at the end.
    void Insert(const Entry& entry) {
        if (entries.empty() || entries.back().order <= entry.order) {
            entries.push_back(entry);
            return;
        }
        entries.insert(
            std::upper_bound(entries.begin(), entries.end(), entry,
                             [](const Entry& a, const Entry& b) { return a.order < b.order; }),
            entry);
    }
    void EndWalk() {
        walking = false;
        for (const Entry& entry : arrivals)
            Insert(entry);
        arrivals.clear();
    }
    template <class Gone>
    void RemoveIf(Gone gone) {
        std::erase_if(entries, [&gone](const Entry& e) { return gone(e.component); });
    }
    void Clear() {
        entries.clear();
        arrivals.clear();
    }
};

// The components of each type a system asked for, in scene order (see component_list.h).
struct Scene::TypeLists {
    struct List {
        const ComponentKind* kind;
        std::vector<Component*> components;
    };
    std::vector<std::unique_ptr<List>> lists;  // by pointer: a view holds its list's address
    // Which lists each component type belongs to, learnt at its first attachment: a map's
    // thousands of attachments then test each type once, not once per list. Forgotten when a
    // list starts.
    std::unordered_map<const ComponentKind*, std::vector<std::size_t>> listsOfType;

    // Objects by creation, then each object's components by attachment (ids grow with it).
    static bool InSceneOrder(const Component* a, const Component* b) {
        if (a->object_ != b->object_) return a->object_->serial_ < b->object_->serial_;
        return a->id_ < b->id_;
    }
    // A new component usually belongs to the newest object, so it mostly goes at the end.
    void Add(Component& component, const ComponentKind& type) {
        if (lists.empty()) return;
        auto [known, isNew] = listsOfType.try_emplace(&type);
        if (isNew)
            for (std::size_t i = 0; i < lists.size(); ++i)
                if (lists[i]->kind->matches(component)) known->second.push_back(i);
        for (const std::size_t i : known->second) {
            auto& components = lists[i]->components;
            if (components.empty() || InSceneOrder(components.back(), &component))
                components.push_back(&component);
            else
                components.insert(std::upper_bound(components.begin(), components.end(), &component,
                                                   InSceneOrder),
                                  &component);
        }
    }
    template <class Gone>
    void RemoveIf(Gone gone) {
        for (const auto& list : lists)
            std::erase_if(list->components, gone);
    }
    void ClearAll() {
        for (const auto& list : lists)
            list->components.clear();
    }
};

// --- Construction ------------------------------------------------------------------------------

Scene::Scene(Services& services)
    : services_(services),
      names_(std::make_unique<NameIndex>()),
      tags_(std::make_unique<NameIndex>()),
      physicsSteppers_(std::make_unique<StepList>()),
      updaters_(std::make_unique<StepList>()),
      lateUpdaters_(std::make_unique<StepList>()),
      typeLists_(std::make_unique<TypeLists>()) {}

Scene::~Scene() {
    Clear();
}

GameObject* Resolve(const Scene& scene, ObjectHandle handle) {
    return scene.Get(handle);
}

ObjectRef::ObjectRef(GameObject* object)
    : scene_(object ? &object->GetScene() : nullptr),
      handle_(object ? object->Handle() : ObjectHandle{}) {}

// --- Objects -----------------------------------------------------------------------------------

GameObject& Scene::NewObject(std::string_view name, GameObject* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object.reset(new GameObject(*this, ObjectHandle{index, slot.generation}, nextSerial_++,
                                     std::string{name}));
    GameObject& object = *slot.object;
    ++liveObjects_;
    names_->Add(object.name_, &object);
    tags_->Add(object.tag_, &object);
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        // Made under a dying parent: it goes with it.
        object.destroyPending_ = parent->destroyPending_;
    }
    return object;
}

GameObject& Scene::CreateObject(std::string_view name, GameObject* parent) {
    return NewObject(name, parent);
}

GameObject& Scene::CloneTree(const GameObject& original, GameObject* parent) {
    // The copy may go under the original or one of its descendants, so the subtree is taken down
    // first (in pre-order, each node with its parent's place in the list); otherwise the copy
    // would find itself among what it copies and never finish.
    struct Node {
        const GameObject* original;
        std::size_t parent;
    };
    std::vector<Node> nodes;
    auto collect = [&nodes](auto& self, const GameObject& o, std::size_t parentNode) -> void {
        nodes.push_back({&o, parentNode});
        const std::size_t node = nodes.size() - 1;
        for (const GameObject* child : o.children_)
            self(self, *child, node);
    };
    collect(collect, original, 0);

    std::vector<GameObject*> copies(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const GameObject& from = *nodes[n].original;
        GameObject& copy = NewObject(from.name_, n == 0 ? parent : copies[nodes[n].parent]);
        copies[n] = &copy;
        copy.SetTag(from.tag_);
        copy.active_ = from.active_;
        copy.transform_.SetLocalPosition(from.transform_.LocalPosition());
        copy.transform_.SetLocalRotation(from.transform_.LocalRotation());
        copy.transform_.SetLocalScale(from.transform_.LocalScale());
        for (std::size_t i = 0; i < from.components_.size(); ++i) {
            const GameObject::ComponentTraits& traits = from.componentTraits_[i];
            if (traits.clone) copy.Attach(traits.clone(*from.components_[i]), traits);
        }
    }
    return *copies[0];
}

GameObject& Scene::Clone(const GameObject& original, GameObject* parent) {
    GameObject& copy = CloneTree(original, parent ? parent : original.parent_);
    copy.SetName(original.name_ + "(Clone)");
    setUpsMayBeDue_ = true;
    return copy;
}

GameObject& Scene::Clone(const GameObject& original, const Vec3& position, const Quat& rotation) {
    GameObject& copy = Clone(original, nullptr);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

void Scene::MarkDestroy(GameObject& object) {
    object.destroyPending_ = true;
    for (GameObject* child : object.children_)
        MarkDestroy(*child);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    MarkDestroy(object);
    pendingDestroys_.push_back(&object);
    for (SceneObserver* observer : observers_)
        observer->OnDestroying(object);
}

GameObject* Scene::Get(ObjectHandle handle) const {
    if (handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object.get() : nullptr;
}

// --- Lookups -----------------------------------------------------------------------------------

GameObject* Scene::Find(std::string_view name) const {
    return names_->FirstActive(name);
}
GameObject* Scene::FindWithTag(std::string_view tag) const {
    return tags_->FirstActive(tag);
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    tags_->AllActive(tag, out);
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    tags_->AllActive(tag, out);
    return out;
}

void Scene::FindAllNamed(std::string_view name, std::vector<GameObject*>& out) const {
    names_->AllActive(name, out);
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (const Slot& slot : slots_)
        if (slot.object) visit(*slot.object);
}

const std::vector<Component*>& Scene::ListOf(const ComponentKind& kind) const {
    for (const auto& list : typeLists_->lists)
        if (list->kind == &kind) return list->components;
    // The first ask for this type: start its list from every object the scene holds.
    auto list = std::make_unique<TypeLists::List>();
    list->kind = &kind;
    for (const Slot& slot : slots_)
        if (slot.object)
            for (const auto& component : slot.object->components_)
                if (kind.matches(*component)) list->components.push_back(component.get());
    std::sort(list->components.begin(), list->components.end(), TypeLists::InSceneOrder);
    typeLists_->lists.push_back(std::move(list));
    typeLists_->listsOfType.clear();
    return typeLists_->lists.back()->components;
}

void Scene::OnRenamed(GameObject& object, std::string_view oldName) {
    names_->Remove(oldName, &object);
    names_->Add(object.name_, &object);
}

void Scene::OnRetagged(GameObject& object, std::string_view oldTag) {
    tags_->Remove(oldTag, &object);
    tags_->Add(object.tag_, &object);
}

// --- Components --------------------------------------------------------------------------------

void Scene::OnComponentAttached(Component& component, std::uint8_t steps,
                                const ComponentKind& type) {
    component.id_ = nextComponentId_++;
    if (steps & GameObject::kPhysicsStep) physicsSteppers_->Add(component, 0);
    if (steps & GameObject::kUpdate) updaters_->Add(component, component.UpdateOrder());
    if (steps & GameObject::kLateUpdate) lateUpdaters_->Add(component, 0);
    typeLists_->Add(component, type);
    pendingSetUps_.push_back(&component);
    setUpsMayBeDue_ = true;
}

// Set-ups run in passes until none is due: a component added during a set-up gets its own
// before the next step. Within a pass, lower SetUpOrder() first, then scene order.
void Scene::RunSetUps() {
    while (setUpsMayBeDue_) {
        setUpsMayBeDue_ = false;
        setUpBatch_.clear();
        std::erase_if(pendingSetUps_, [this](Component* c) {
            if (c->object_->destroyPending_) return true;
            if (!c->IsActiveAndEnabled()) return false;
            setUpBatch_.push_back(c);
            return true;
        });
        if (setUpBatch_.empty()) return;
        std::stable_sort(setUpBatch_.begin(), setUpBatch_.end(), [](Component* a, Component* b) {
            const int orderA = a->SetUpOrder(), orderB = b->SetUpOrder();
            if (orderA != orderB) return orderA < orderB;
            if (a->object_->serial_ != b->object_->serial_)
                return a->object_->serial_ < b->object_->serial_;
            return a->id_ < b->id_;
        });
        // The batch is copied out: set-ups may add components (and so refill the pending list).
        const std::vector<Component*> batch = setUpBatch_;
        for (Component* c : batch) {
            if (c->object_->destroyPending_) continue;
            // An earlier set-up of this batch hid or disabled it: it waits to be woken again.
            if (!c->IsActiveAndEnabled()) {
                pendingSetUps_.push_back(c);
                continue;
            }
            c->setUpDone_ = true;
            c->SetUp();
        }
        setUpsMayBeDue_ = true;  // look again for what the set-ups added or activated
    }
}

void Scene::RunStep(StepList& list, void (Component::*step)()) {
    RunSetUps();
    // Components attached during the step wait aside for their set-up (see StepList).
    list.walking = true;
    for (const StepList::Entry& entry : list.entries) {
        Component* c = entry.component;
        if (!c->setUpDone_ || c->object_->destroyPending_ || !c->IsActiveAndEnabled()) continue;
        (c->*step)();
    }
    list.EndWalk();
}

void Scene::RunPhysicsStep() {
    RunStep(*physicsSteppers_, &Component::PhysicsStep);
}
void Scene::RunUpdate() {
    RunStep(*updaters_, &Component::Update);
}
void Scene::RunLateUpdate() {
    RunStep(*lateUpdaters_, &Component::LateUpdate);
}

void Scene::DeliverTrigger(GameObject& receiver, Collider& other) {
    // Index loop: a handler may add components to its own object. A handler may also destroy or
    // hide the receiver; as with the steps, the rest of it then hears nothing.
    for (std::size_t i = 0; i < receiver.components_.size(); ++i) {
        if (receiver.destroyPending_ || !receiver.ActiveInHierarchy()) return;
        Component* c = receiver.components_[i].get();
        if (c->setUpDone_ && c->enabled_) c->OnTriggerEnter(other);
    }
}

// --- End of frame ------------------------------------------------------------------------------

void Scene::ReleaseObject(GameObject& object) {
    for (GameObject* child : object.children_)
        ReleaseObject(*child);
    names_->Remove(object.name_, &object);
    tags_->Remove(object.tag_, &object);
    Slot& slot = slots_[object.handle_.index];
    if (++slot.generation == 0) slot.generation = 1;  // 0 stays the null handle
    freeSlots_.push_back(object.handle_.index);
    --liveObjects_;
    slot.object.reset();
}

void Scene::EndFrame() {
    // Teardowns may destroy more objects; keep going until none is left.
    std::vector<GameObject*> dying;
    while (!pendingDestroys_.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(pendingDestroys_);
        for (GameObject* root : roots) {
            std::vector<GameObject*> subtree{root};
            for (std::size_t i = 0; i < subtree.size(); ++i) {
                subtree[i]->destroyPending_ = true;  // whatever is under a dying root goes too
                for (GameObject* child : subtree[i]->children_)
                    subtree.push_back(child);
            }
            for (GameObject* o : subtree)
                for (std::size_t i = 0; i < o->components_.size(); ++i) {
                    Component* c = o->components_[i].get();
                    if (c->setUpDone_ && !c->tornDown_) {
                        c->tornDown_ = true;
                        c->TearDown();
                    }
                }
            dying.push_back(root);
        }
    }
    if (!dying.empty()) {
        // An object moved out of a dying family and back can be listed twice; release it once.
        std::sort(dying.begin(), dying.end());
        dying.erase(std::unique(dying.begin(), dying.end()), dying.end());
        auto gone = [](Component* c) { return c->object_->destroyPending_; };
        physicsSteppers_->RemoveIf(gone);
        updaters_->RemoveIf(gone);
        lateUpdaters_->RemoveIf(gone);
        std::erase_if(pendingSetUps_, gone);
        typeLists_->RemoveIf(gone);
        // A root under a parent that is also dying is released with that parent; decide which
        // roots are topmost before anything is freed.
        std::erase_if(dying, [](GameObject* root) {
            return root->parent_ && root->parent_->destroyPending_;
        });
        for (GameObject* root : dying) {
            if (root->parent_) std::erase(root->parent_->children_, root);
            ReleaseObject(*root);
        }
    }

    if (requestedLoad_ >= 0) {
        const int index = requestedLoad_;
        requestedLoad_ = -1;
        LoadNow(index);
    }
}

// --- Loading -----------------------------------------------------------------------------------

void Scene::SetBuilders(std::unordered_map<int, SceneBuilder> builders) {
    builders_ = std::move(builders);
}

bool Scene::HasBuilder(int index) const {
    return builders_.contains(index);
}

bool Scene::RequestLoad(int index) {
    if (!HasBuilder(index)) {
        Log(LogLevel::Warning, "there is no scene %d to load", index);
        return false;
    }
    requestedLoad_ = index;
    return true;
}

void Scene::Clear() {
    // Tear down in creation order (slots are reused, so slot order is not it), then free
    // everything at once: no handler sees a half-gone scene's freed memory, and every handle of
    // the old scene stops resolving. Index loops: a tear-down may still add objects or components.
    std::vector<GameObject*> objects;
    objects.reserve(liveObjects_);
    for (Slot& slot : slots_)
        if (slot.object) objects.push_back(slot.object.get());
    std::sort(objects.begin(), objects.end(),
              [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; });
    for (GameObject* o : objects)
        o->destroyPending_ = true;
    // Systems that mirror the scene (the physics world's bodies) let go of it as they do for
    // a destroy; each root stands for its subtree.
    for (GameObject* o : objects)
        if (!o->parent_)
            for (SceneObserver* observer : observers_)
                observer->OnDestroying(*o);
    for (GameObject* o : objects)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->setUpDone_ && !c->tornDown_) {
                c->tornDown_ = true;
                c->TearDown();
            }
        }
    physicsSteppers_->Clear();
    updaters_->Clear();
    lateUpdaters_->Clear();
    typeLists_->ClearAll();
    pendingSetUps_.clear();
    pendingDestroys_.clear();
    setUpsMayBeDue_ = false;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.object) continue;
        slot.object.reset();
        if (++slot.generation == 0) slot.generation = 1;
        freeSlots_.push_back(i);
    }
    names_->buckets.clear();
    tags_->buckets.clear();
    liveObjects_ = 0;
    for (SceneObserver* observer : observers_)
        observer->OnSceneEmptied();
}

bool Scene::LoadNow(int index) {
    auto it = builders_.find(index);
    if (it == builders_.end()) {
        Log(LogLevel::Warning, "there is no scene %d to load", index);
        return false;
    }
    Clear();
    index_ = index;
    it->second(*this);
    return true;
}

}  // namespace engine
