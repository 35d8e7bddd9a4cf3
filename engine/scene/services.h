#pragma once
// What a running scene offers its components besides other objects: the clock, the random
// source, the settings store and (as the engine grows) input, sound, physics and the rest. The
// application owns every service and hands them to the scene; a test hands in its own.

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/storage/settings_store.h"

namespace engine {

class ClipLibrary;
class Input;
class MaterialLibrary;
class PhysicsWorld;
class Renderer;
class SoundSystem;
class UiSystem;

class Services {
public:
    Services(Time& time, Random& random, SettingsStore& store)
        : time_(&time), random_(&random), store_(&store) {}

    Time& GetTime() const { return *time_; }
    Random& GetRandom() const { return *random_; }
    SettingsStore& Store() const { return *store_; }
    // The physics world of the scene, or nullptr where none runs (a world attaches itself).
    PhysicsWorld* Physics() const { return physics_; }
    void SetPhysics(PhysicsWorld* physics) { physics_ = physics; }
    // This frame's touches, keys and axes, or nullptr where no input is fed.
    Input* GetInput() const { return input_; }
    void SetInput(Input* input) { input_ = input; }
    // Sound: the global volume and the backend that plays the sources, or nullptr.
    SoundSystem* Sound() const { return sound_; }
    void SetSound(SoundSystem* sound) { sound_ = sound; }
    // Resources by path, as the game registered them: sound clips and materials; or nullptr.
    ClipLibrary* Clips() const { return clips_; }
    void SetClips(ClipLibrary* clips) { clips_ = clips; }
    MaterialLibrary* Materials() const { return materials_; }
    void SetMaterials(MaterialLibrary* materials) { materials_ = materials; }
    // The renderer drawing the scene: its quality preset (0 Fastest ... 5 Fantastic); or nullptr.
    Renderer* Graphics() const { return renderer_; }
    void SetGraphics(Renderer* renderer) { renderer_ = renderer; }
    // The scene's interface: hit-testing, the selected object, typed text; or nullptr.
    UiSystem* Ui() const { return ui_; }
    void SetUi(UiSystem* ui) { ui_ = ui; }
    // Ending the application, as the player asks for it: the loop stops after this frame and the
    // store is saved and closed as at any orderly exit.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    Time* time_;
    Random* random_;
    SettingsStore* store_;
    PhysicsWorld* physics_ = nullptr;
    Input* input_ = nullptr;
    SoundSystem* sound_ = nullptr;
    ClipLibrary* clips_ = nullptr;
    MaterialLibrary* materials_ = nullptr;
    UiSystem* ui_ = nullptr;
    Renderer* renderer_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace engine
