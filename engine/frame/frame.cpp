/*
 * Runs one frame: input reaches the interface first, then the scene takes its physics steps and
 * updates, then sound follows, and the picture is drawn last. The other systems are null-checked,
 * so a frame with only a scene still advances its clock and components.
 */
#include "engine/frame/frame.h"

#include "engine/audio/sound_system.h"
#include "engine/frame/interface_feed.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui_gl/gl_ui_renderer.h"

namespace engine {

void FrameLoop::Run(float seconds) {
    const FrameSystems& s = systems;
    interfaceTookKeys_ = false;
    if (s.ui) {
        s.ui->BeginFrame(s.screenWidth, s.screenHeight);
        if (s.input) {
            FeedPointers(*s.input, *s.ui);
            FeedWheel(*s.input, *s.ui, s.screenHeight);
            interfaceTookKeys_ = FeedNavigation(*s.input, *s.ui, navigation_, seconds);
        }
    }
    RunSceneSteps(seconds);
    if (s.sound) s.sound->Update(scene_, seconds);
    Redraw();
    // What was fed for this frame has been seen: age it so the next frame's feed starts clean.
    if (s.input) s.input->BeginFrame();
}

void FrameLoop::RunSceneSteps(float seconds) {
    Time& time = scene_.Platform().GetTime();
    // With 1/60 s steps, a 1/30 s frame owes two; a shorter frame may owe none, yet the updates
    // below still run.
    const int physicsSteps = time.BeginFrame(seconds);
    scene_.RunSetUps();
    for (int i = 0; i < physicsSteps; ++i) {
        // Until EndPhysicsStep, DeltaTime() returns the step length, so the updates must come
        // after it.
        time.BeginPhysicsStep();
        scene_.RunPhysicsStep();
        if (systems.physics) {
            systems.physics->Step(time.PhysicsStep());
            systems.physics->DeliverTriggers();  // after the step, never from inside it
        }
        time.EndPhysicsStep();
    }
    scene_.RunUpdate();
    scene_.RunLateUpdate();
    scene_.EndFrame();
}

void FrameLoop::Redraw() {
    const FrameSystems& s = systems;
    if (s.renderer) s.renderer->Render(scene_, s.screenWidth, s.screenHeight);
    if (!s.ui) return;
    // Built even when nothing draws it, so the layout also happens without a renderer.
    const UiDrawList& interface = s.ui->BuildDrawList();  // lays out what changed
    if (s.uiRenderer) s.uiRenderer->Draw(interface, s.screenWidth, s.screenHeight);
}

}  // namespace engine
