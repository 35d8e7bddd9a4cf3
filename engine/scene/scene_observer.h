#pragma once
// A system that mirrors part of the scene (the physics world keeps a body for every collider)
// and must follow at once when an object stops or starts taking part, not only at its next step:
// a trigger volume switched off and on again within one frame must count as left and re-entered.
// Observers are told after the change; they must not destroy or re-activate anything themselves.

namespace engine {

class Component;
class GameObject;

class SceneObserver {
public:
    // SetActive changed the object's own flag, or SetParent moved it into or out of an inactive
    // part of the hierarchy: its subtree may have woken or gone quiet.
    virtual void OnActiveChanged(GameObject& object) = 0;
    // SetEnabled changed the component's flag.
    virtual void OnEnabledChanged(Component& component) = 0;
    // Destroy marked the object and its subtree; they are freed at the end of the frame.
    virtual void OnDestroying(GameObject& object) = 0;
    // A scene load has freed every object (each root was reported to OnDestroying first): a
    // mirror must let go of whatever it kept of them now, before the next scene is built, whose
    // set-ups may report again at once.
    virtual void OnSceneEmptied() = 0;

protected:
    ~SceneObserver() = default;
};

}  // namespace engine
