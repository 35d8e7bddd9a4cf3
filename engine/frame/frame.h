#pragma once
// One frame of the game. FrameLoop::Run is the only code that runs the steps of "The frame" in
// docs/architecture.md, and the list there is the only description of their order. The
// application runs it with every system; a test or a benchmark runs the same order with the
// systems it has, the scene's own steps at least.
//
//   FrameSystems   what a frame drives besides the scene and its clock; any may be missing, and
//                  its steps are then left out
//   FrameLoop      Run(seconds): one frame that lasted `seconds`
//                  Redraw(): the last frame's picture again, moving nothing on
//                  InterfaceTookKeys(): whether a panel took the last frame's keys

#include "engine/frame/navigation_reader.h"

namespace engine {

class GlUiRenderer;
class Input;
class PhysicsWorld;
class Renderer;
class Scene;
class SoundSystem;
class UiSystem;

struct FrameSystems {
    PhysicsWorld* physics = nullptr;  // without it the components' physics steps run alone
    Input* input = nullptr;           // fed to the interface, and aged as the frame ends
    UiSystem* ui = nullptr;           // fed (with an input) and laid out
    SoundSystem* sound = nullptr;
    Renderer* renderer = nullptr;        // draws the scene
    GlUiRenderer* uiRenderer = nullptr;  // draws the interface over it
    int screenWidth = 1280;  // pixels: what the interface lays out in and the renderers draw
    int screenHeight = 720;
};

class FrameLoop {
public:
    // The clock is the scene's own (Platform().GetTime()).
    explicit FrameLoop(Scene& scene, const FrameSystems& with = {})
        : systems(with), scene_(scene) {}

    void Run(float seconds);
    void Redraw();
    // False when no navigable panel was shown to take them (or the frame fed none).
    bool InterfaceTookKeys() const { return interfaceTookKeys_; }

    FrameSystems systems;  // may change between frames (a window brings its own renderers)

private:
    void RunSceneSteps(float seconds);

    Scene& scene_;
    NavigationReader navigation_;  // keeps a held key's repeat from frame to frame
    bool interfaceTookKeys_ = false;
};

}  // namespace engine
