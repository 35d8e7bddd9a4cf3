// The flight model's cost per frame: the model alone (the per-frame step, the force cap and one
// physics step, with commands that change every frame), and a whole headless frame of a drone
// flying under it on a real body with its four rotors spinning (scene steps and the physics
// world included). Both report the heap allocations per frame, which must stay at zero.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "counting_allocator.h"
#include "engine/frame/frame.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/flight/flight_body.h"
#include "game/flight/flight_model.h"
#include "game/flight/flight_parameters.h"
#include "game/flight/rotate_rotor.h"

namespace {

using velkor::flight::FlightModel;

void Configure(FlightModel& model) {
    velkor::flight::ApplyFlightParameters(
        model, velkor::flight::FlightParametersForLevels({5, 5, 5, 5}, 1.4f, 1.0f));
    model.upSens = model.downSens = model.movSens = model.yawSens = 0.8f;
    model.droneControlActive = model.stabilizavimasActive = true;
}

// Commands that go round all the combinations over a few seconds of frames.
void Steer(FlightModel& model, std::int64_t frame) {
    const bool climbing = (frame / 90) % 2 == 0;
    const bool turning = (frame / 45) % 3 == 0;
    model.PlayerMove(0.7f, -1.0f, (frame / 60) % 2 ? 0.4f : -1.0f, -1.0f, climbing ? 0.6f : -1.0f,
                     climbing ? -1.0f : 0.3f, turning ? 0.5f : -1.0f, -1.0f);
}

void FlightModelFrame(benchmark::State& state) {
    FlightModel model;
    Configure(model);
    velkor::flight::FlightFrameInput body;
    body.position = {0.0f, 100.0f, 0.0f};
    velkor::flight::FlightPhysicsOutput out;
    std::int64_t frame = 0;
    const std::size_t before = velkor_test::AllocationCount();
    for (auto _ : state) {
        Steer(model, ++frame);
        body.rotation = out.rotation;
        model.FrameStep(body);
        model.LimitForce(static_cast<float>(frame % 360));
        model.PhysicsStep(velkor::flight::FlightPhysicsInput{}, out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(velkor_test::AllocationCount() - before) / static_cast<double>(frame);
}
BENCHMARK(FlightModelFrame);

class Pilot : public engine::Component {
public:
    void SetUp() override {
        body = Object().GetComponent<engine::RigidBody>();
        Configure(model);
    }
    void Update() override {
        Steer(model, Platform().GetTime().FrameCount());
        velkor::flight::FlyFrame(model, *body, Platform(), nullptr);
        velkor::flight::LimitFlightForce(model, *body);
    }
    void PhysicsStep() override { velkor::flight::FlyPhysicsStep(model, *body, Platform()); }
    FlightModel model;
    engine::RigidBody* body = nullptr;
};

void FlightFrameOnBody(benchmark::State& state) {
    engine::Time time;
    engine::Random random{7};
    const std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};
    engine::GameObject& drone = scene.CreateObject("drone1");
    drone.GetTransform().SetPosition({0.0f, 100.0f, 0.0f});
    drone.AddComponent<engine::BoxCollider>(engine::Vec3{1.0f, 0.3f, 1.0f});
    drone.AddComponent<engine::RigidBody>().drag = 1.4f;
    drone.AddComponent<Pilot>();
    for (int k = 1; k <= 4; ++k)
        scene.CreateObject("RotorMotion" + std::to_string(k) + "Djee", &drone)
            .AddComponent<velkor::flight::RotateRotor>();

    engine::FrameLoop frameLoop{scene, {.physics = &world}};
    const auto frame = [&] { frameLoop.Run(1.0f / 60.0f); };
    for (int i = 0; i < 120; ++i)
        frame();  // warm-up
    std::int64_t frames = 0;
    const std::size_t before = velkor_test::AllocationCount();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(velkor_test::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(FlightFrameOnBody)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
