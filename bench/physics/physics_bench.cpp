// One physics step of a race-sized scene: a 256 × 256 height-field terrain, 400 trigger volumes
// (gates along three loops and obstacles scattered over the map) and three bodies: the player's
// drone (dynamic, steered by its velocity and hovering over the terrain) and two rivals
// (kinematic, moved by their transforms), each flying its loop through 40 gates. The motion
// repeats every ten seconds, so after a warm-up lap every step is a steady-state step.
//
// Reports the time per step and, through the counting allocator, the heap allocations per
// step (Bullet's included: the engine sends them through operator new). Both should stay flat;
// the allocations at zero.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "counting_allocator.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

// --- The scene ---------------------------------------------------------------------------------

namespace {

using engine::Vec3;

constexpr int kGrid = 256;
constexpr float kCell = 2.0f;
constexpr float kHalf = (kGrid - 1) * kCell / 2.0f;  // the terrain is centred on the origin
constexpr int kLapSteps = 600;                       // ten seconds at 60 steps per second
constexpr float kPi = engine::kPi;

float Ground(float x, float z) {
    return 6.0f * std::sin(x * 0.02f) * std::cos(z * 0.017f) +
           2.0f * std::sin(x * 0.11f + z * 0.07f);
}

// Where a flyer of loop `radius` is at step `step` (its lap repeats every kLapSteps).
Vec3 OnLoop(float radius, float phase, int step) {
    const float angle = phase + 2.0f * kPi * static_cast<float>(step % kLapSteps) / kLapSteps;
    const float x = radius * std::cos(angle), z = radius * std::sin(angle);
    return {x, Ground(x, z) + 12.0f, z};
}

// A rival: its transform goes round the loop.
class Glide : public engine::Component {
public:
    Glide(float loopRadius, float loopPhase) : radius(loopRadius), phase(loopPhase) {}
    void PhysicsStep() override { GetTransform().SetPosition(OnLoop(radius, phase, ++step)); }
    float radius, phase;
    int step = 0;
};

// The player's drone: steered by its velocity towards the next point of its loop, hovering
// with an impulse that carries its weight, as the flight model does.
class Pilot : public engine::Component {
public:
    Pilot(engine::RigidBody& drone, float loopRadius) : body(&drone), radius(loopRadius) {}
    void PhysicsStep() override {
        const float h = Platform().GetTime().DeltaTime();
        const Vec3 target = OnLoop(radius, 0.0f, ++step);
        body->SetVelocity((target - body->Position()) / h * 0.5f);
        body->AddImpulse(Vec3{0.0f, 9.81f * body->mass * h, 0.0f});
    }
    engine::RigidBody* body;
    float radius;
    int step = 0;
};

// Counts the notifications a flyer gets.
class Counter : public engine::Component {
public:
    explicit Counter(std::size_t& count) : count_(&count) {}
    void OnTriggerEnter(engine::Collider&) override { ++*count_; }

private:
    std::size_t* count_;
};

struct RaceScene {
    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};
    std::size_t notifications = 0;

    RaceScene() {
        std::vector<float> heights(kGrid * kGrid);
        for (int z = 0; z < kGrid; ++z)
            for (int x = 0; x < kGrid; ++x)
                heights[z * kGrid + x] = Ground(x * kCell - kHalf, z * kCell - kHalf);
        engine::GameObject& terrain = scene.CreateObject("Terrain");
        terrain.GetTransform().SetPosition({-kHalf, 0.0f, -kHalf});
        terrain.AddComponent<engine::HeightFieldCollider>(kGrid, kGrid, kCell, std::move(heights));

        const float radii[] = {80.0f, 120.0f, 160.0f};
        int made = 0;
        for (float radius : radii)
            for (int g = 0; g < 40; ++g, ++made) {  // gates across each loop
                const float angle = 2.0f * kPi * (g + 0.5f) / 40.0f;
                const float x = radius * std::cos(angle), z = radius * std::sin(angle);
                engine::GameObject& gate = scene.CreateObject("Gate");
                gate.SetTag("Taikinys");
                gate.GetTransform().SetPosition({x, Ground(x, z) + 12.0f, z});
                gate.GetTransform().SetEulerAngles({0.0f, -angle * 180.0f / kPi, 0.0f});
                gate.AddComponent<engine::BoxCollider>(Vec3{8.0f, 8.0f, 2.0f}).isTrigger = true;
            }
        for (int i = 0; made < 400; ++i, ++made) {  // obstacles away from the loops
            const float x = -230.0f + 23.0f * (i % 21), z = -230.0f + 23.0f * (i / 21);
            const float r = std::sqrt(x * x + z * z);
            if (std::abs(r - 80.0f) < 12.0f || std::abs(r - 120.0f) < 12.0f ||
                std::abs(r - 160.0f) < 12.0f) {
                --made;
                continue;
            }
            engine::GameObject& rock = scene.CreateObject("Obstacle");
            rock.GetTransform().SetPosition({x, Ground(x, z) + 3.0f, z});
            rock.AddComponent<engine::BoxCollider>(Vec3{4.0f, 6.0f, 4.0f}).isTrigger = true;
        }

        engine::GameObject& drone = scene.CreateObject("drone1");
        drone.GetTransform().SetPosition(OnLoop(80.0f, 0.0f, 0));
        drone.AddComponent<engine::BoxCollider>(Vec3{0.6f, 0.2f, 0.6f});
        engine::RigidBody& body = drone.AddComponent<engine::RigidBody>();
        body.drag = 0.5f;
        body.angularDrag = 2.0f;
        drone.AddComponent<Pilot>(body, 80.0f);
        drone.AddComponent<Counter>(notifications);
        for (float radius : {120.0f, 160.0f}) {
            engine::GameObject& rival = scene.CreateObject("enemy");
            rival.GetTransform().SetPosition(OnLoop(radius, 0.3f, 0));
            rival.AddComponent<engine::BoxCollider>(Vec3{0.6f, 0.2f, 0.6f});
            engine::RigidBody& kinematic = rival.AddComponent<engine::RigidBody>();
            kinematic.isKinematic = true;
            kinematic.useGravity = false;
            rival.AddComponent<Glide>(radius, 0.3f);
            rival.AddComponent<Counter>(notifications);
        }
        scene.RunSetUps();
    }

    // One fixed step of the frame (engine/frame/frame.h), on its own: what is measured here.
    void Step() {
        time.BeginPhysicsStep();
        scene.RunPhysicsStep();
        world.Step(time.PhysicsStep());
        world.DeliverTriggers();
        time.EndPhysicsStep();
    }
};

void PhysicsStep(benchmark::State& state) {
    RaceScene race;
    for (int i = 0; i < 2 * kLapSteps; ++i)
        race.Step();  // warm-up: two laps
    const std::size_t before = velkor_test::AllocationCount();
    const std::size_t heard = race.notifications;
    for (auto _ : state)
        race.Step();
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] =
        static_cast<double>(velkor_test::AllocationCount() - before) / steps;
    state.counters["notifications_per_lap"] =
        static_cast<double>(race.notifications - heard) / steps * kLapSteps;
    state.counters["bodies"] = static_cast<double>(race.world.BodyCount());
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
