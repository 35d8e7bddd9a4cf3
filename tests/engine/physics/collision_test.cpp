// Solid colliders: every falling shape lands on every kind of ground and stays there at the
// height its size gives; a height field puts its samples where its grid says; colliders that
// describe nothing are left out with a warning; and a run repeats to the bit.

#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/base/log.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vec3;

enum class Ground { Box, Mesh, HeightField };
enum class Shape { Box, Sphere, Capsule };

struct LandingCase {
    Ground ground;
    Shape shape;
    float restHeight;  // of the falling object's origin above the ground's top
};

class Landing : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

std::string LandingName(const ::testing::TestParamInfo<LandingCase>& info) {
    static const char* grounds[] = {"Box", "Mesh", "HeightField"};
    static const char* shapes[] = {"Box", "Sphere", "Capsule"};
    return std::string{shapes[static_cast<int>(info.param.shape)]} + "On" +
           grounds[static_cast<int>(info.param.ground)];
}

// The ground's top is at y = 2 around (5, -3).
TEST_P(Landing, AFallingShapeComesToRestOnTheGround) {
    const LandingCase& c = GetParam();
    engine::GameObject& ground = scene.CreateObject("Ground");
    switch (c.ground) {
        case Ground::Box:
            ground.GetTransform().SetPosition({5.0f, 1.0f, -3.0f});
            ground.AddComponent<engine::BoxCollider>(Vec3{20.0f, 2.0f, 20.0f});
            break;
        case Ground::Mesh:
            ground.GetTransform().SetPosition({5.0f, 2.0f, -3.0f});
            ground.AddComponent<engine::MeshCollider>(
                std::vector<Vec3>{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
            break;
        case Ground::HeightField:
            ground.GetTransform().SetPosition({-5.0f, 2.0f, -13.0f});
            ground.AddComponent<engine::HeightFieldCollider>(21, 21, 1.0f,
                                                             std::vector<float>(21 * 21, 0.0f));
            break;
    }
    engine::GameObject& drone = scene.CreateObject("Drone");
    drone.GetTransform().SetPosition({5.0f, 4.0f, -3.0f});
    switch (c.shape) {
        case Shape::Box:
            drone.AddComponent<engine::BoxCollider>(Vec3{0.5f, 0.2f, 0.5f});
            break;
        case Shape::Sphere:
            drone.AddComponent<engine::SphereCollider>(0.3f);
            break;
        case Shape::Capsule:
            drone.AddComponent<engine::CapsuleCollider>(0.2f, 1.0f,
                                                        engine::CapsuleCollider::Axis::X);
            break;
    }
    engine::RigidBody& body = drone.AddComponent<engine::RigidBody>();
    Frames(150);
    EXPECT_NEAR(body.Position().y, 2.0f + c.restHeight, 0.02f);
    EXPECT_NEAR(body.Position().x, 5.0f, 0.05f);
    EXPECT_LT(engine::Magnitude(body.Velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Landing,
                         ::testing::Values(LandingCase{Ground::Box, Shape::Box, 0.1f},
                                           LandingCase{Ground::Box, Shape::Sphere, 0.3f},
                                           LandingCase{Ground::Box, Shape::Capsule, 0.2f},
                                           LandingCase{Ground::Mesh, Shape::Box, 0.1f},
                                           LandingCase{Ground::Mesh, Shape::Sphere, 0.3f},
                                           LandingCase{Ground::HeightField, Shape::Box, 0.1f},
                                           LandingCase{Ground::HeightField, Shape::Capsule, 0.2f}),
                         LandingName);

// Four plateaus, one per quarter of the grid, so a swapped axis, a wrong cell size or a
// misplaced origin puts the drone on the wrong one. A drone-sized box dropped from 12 units
// arrives fast (about a box height per step) and must not pass through.
TEST_F(PhysicsTest, ADroneDroppedOnAHeightFieldRestsOnItsSample) {
    const int n = 33;
    std::vector<float> heights(n * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            heights[z * n + x] = 1.0f + (x >= 16 ? 2.0f : 0.0f) + (z >= 16 ? 4.0f : 0.0f);
    engine::GameObject& terrain = scene.CreateObject("Terrain");
    terrain.GetTransform().SetPosition({-8.0f, 0.5f, -8.0f});
    terrain.AddComponent<engine::HeightFieldCollider>(n, n, 0.5f, heights);

    struct Drop {
        float x, z, ground;
    };
    const Drop drops[] = {{-4, -4, 1.5f}, {4, -4, 3.5f}, {-4, 4, 5.5f}, {4, 4, 7.5f}};
    std::vector<engine::RigidBody*> bodies;
    for (const Drop& d : drops)
        bodies.push_back(&BoxBody("Drone", {d.x, 12.0f, d.z}, {0.5f, 0.2f, 0.5f}));
    Frames(180);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->Position().y, drops[i].ground + 0.1f, 0.02f) << i;
        EXPECT_NEAR(bodies[i]->Position().x, drops[i].x, 0.05f) << i;
        EXPECT_NEAR(bodies[i]->Position().z, drops[i].z, 0.05f) << i;
    }
}

// A cell of a height field folds along the diagonal from its first sample to the opposite one,
// as the drawn ground does: on one raised corner a ball rests on the slope of that corner's
// triangle, not on the flat triangle the other fold would leave there.
TEST_F(PhysicsTest, AHeightFieldCellFoldsAlongItsFirstDiagonal) {
    engine::GameObject& terrain = scene.CreateObject("Terrain");
    terrain.AddComponent<engine::HeightFieldCollider>(2, 2, 10.0f,
                                                      std::vector<float>{0.0f, 0.0f, 0.0f, 6.0f});
    engine::GameObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetPosition({8.0f, 3.0f, 1.5f});
    ball.AddComponent<engine::SphereCollider>(0.1f);
    engine::RigidBody& body = ball.AddComponent<engine::RigidBody>();
    body.freeze = engine::Freeze::PositionX | engine::Freeze::PositionZ | engine::Freeze::Rotation;
    Frames(120);
    // The triangle of samples (0, 0), (1, 0) and (1, 1) is the plane y = 0.6 z; the ball's centre
    // stands its radius off it along the slope's normal.
    const float expected = 0.6f * 1.5f + 0.1f * std::sqrt(1.0f + 0.6f * 0.6f);
    EXPECT_NEAR(body.Position().y, expected, 0.03f);
}

// Bad shape data never crashes: the collider is left out and a warning says which object.
TEST_F(PhysicsTest, CollidersThatDescribeNothingAreLeftOutWithAWarning) {
    std::vector<std::string> warnings;
    engine::SetLogSink([&warnings](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    struct Bad {
        const char* name;
        void (*add)(engine::GameObject&);
    };
    const Bad cases[] = {
        {"FieldShort",
         [](engine::GameObject& o) {
             o.AddComponent<engine::HeightFieldCollider>(4, 4, 1.0f, std::vector<float>(15));
         }},
        {"FieldNarrow",
         [](engine::GameObject& o) {
             o.AddComponent<engine::HeightFieldCollider>(1, 4, 1.0f, std::vector<float>(4));
         }},
        {"FieldNoCell",
         [](engine::GameObject& o) {
             o.AddComponent<engine::HeightFieldCollider>(2, 2, 0.0f, std::vector<float>(4));
         }},
        {"FieldNaN",
         [](engine::GameObject& o) {
             o.AddComponent<engine::HeightFieldCollider>(2, 2, 1.0f,
                                                         std::vector<float>{0, 1, NAN, 0});
         }},
        {"MeshIndexOut",
         [](engine::GameObject& o) {
             o.AddComponent<engine::MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}},
                                                  std::vector<std::uint32_t>{0, 1, 2});
         }},
        {"MeshTwoIndices",
         [](engine::GameObject& o) {
             o.AddComponent<engine::MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}},
                                                  std::vector<std::uint32_t>{0, 1});
         }},
        {"BoxNaN",
         [](engine::GameObject& o) {
             o.AddComponent<engine::BoxCollider>(Vec3{1.0f, NAN, 1.0f});
         }},
    };
    for (const Bad& bad : cases) {
        warnings.clear();
        engine::GameObject& object = scene.CreateObject(bad.name);
        bad.add(object);
        Frame();
        EXPECT_EQ(world.BodyCount(), 0u) << bad.name;
        ASSERT_EQ(warnings.size(), 1u) << bad.name;
        EXPECT_NE(warnings[0].find(bad.name), std::string::npos) << warnings[0];
        scene.Destroy(object);
        Frame();
    }
    engine::SetLogSink({});
}

// The same scene run twice gives the same poses to the bit and the same notifications in the
// same order.
TEST(Determinism, TheSameRunGivesTheSameResult) {
    struct Result {
        std::vector<Vec3> positions;
        std::vector<engine::Quat> rotations;
        Log log;
    };
    auto run = [] {
        Sandbox sandbox;
        const int n = 24;
        std::vector<float> heights(n * n);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                heights[z * n + x] = std::sin(x * 0.5f) + std::cos(z * 0.4f);
        sandbox.scene.CreateObject("Terrain").AddComponent<engine::HeightFieldCollider>(n, n, 1.0f,
                                                                                        heights);
        sandbox.Box("Zone", {12.0f, 1.0f, 12.0f}, Vec3{6.0f}, true)
            .AddComponent<TriggerLog>(sandbox.log);
        std::vector<engine::RigidBody*> bodies;
        for (int i = 0; i < 8; ++i) {
            engine::RigidBody& body =
                sandbox.BoxBody(i % 2 ? "Box" : "Crate", {8.0f + i, 4.0f + i * 0.7f, 10.0f + i % 3},
                                Vec3{0.6f, 0.3f, 0.9f});
            body.GetTransform().SetEulerAngles({i * 17.0f, i * 31.0f, i * 7.0f});
            body.SetAngularVelocity({0.3f * i, -0.2f, 0.1f});
            body.Object().AddComponent<TriggerLog>(sandbox.log);
            bodies.push_back(&body);
        }
        sandbox.Frames(240);
        Result result;
        for (engine::RigidBody* body : bodies) {
            result.positions.push_back(body->Position());
            result.rotations.push_back(body->Rotation());
        }
        result.log = sandbox.log;
        return result;
    };
    const Result first = run();
    const Result second = run();
    ASSERT_EQ(first.positions.size(), second.positions.size());
    EXPECT_EQ(std::memcmp(first.positions.data(), second.positions.data(),
                          first.positions.size() * sizeof(Vec3)),
              0);
    EXPECT_EQ(std::memcmp(first.rotations.data(), second.rotations.data(),
                          first.rotations.size() * sizeof(engine::Quat)),
              0);
    EXPECT_EQ(first.log, second.log);
    EXPECT_FALSE(first.log.empty());  // the run did cross the zone
}

}  // namespace
}  // namespace physics_test
