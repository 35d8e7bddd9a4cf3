/*
 * Drives one frame of a scene and its physics world from a single free function, with the scene's
 * clock deciding how many physics steps run.
 */
#include "engine/physics/simulation_frame.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

void RunSimulationFrame(Scene& scene, PhysicsWorld& world, float seconds) {
    Time& time = scene.Platform().GetTime();
    const int physicsSteps = time.BeginFrame(seconds);
    scene.RunSetUps();
    // With zero steps the loop is skipped, yet both updates still run.
    for (int i = 0; i < physicsSteps; ++i) {
        time.BeginPhysicsStep();
        scene.RunPhysicsStep();
        world.Step(time.PhysicsStep());
        world.DeliverTriggers();  // after the step, never from inside it
        time.EndPhysicsStep();
    }
    scene.RunUpdate();
    scene.RunLateUpdate();
    scene.EndFrame();
}

}  // namespace engine
