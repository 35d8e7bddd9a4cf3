#pragma once
// The simulation part of one frame, in the order every frame runs it: the clock advanced by the
// frame's length, set-ups due, as many fixed physics steps as that asks for (each: every
// component's PhysicsStep, one world step, then the trigger notifications), every Update, every
// LateUpdate, and the end of the frame (destroys, a requested scene load). The application adds
// input, sound, the interface and drawing around it; tests and benchmarks run it alone.

namespace engine {

class PhysicsWorld;
class Scene;

// The clock is the scene's own (Platform().GetTime()).
void RunSimulationFrame(Scene& scene, PhysicsWorld& world, float seconds);

}  // namespace engine
