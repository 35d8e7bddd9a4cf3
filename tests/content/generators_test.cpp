// The map generators: the same scene on every load, ground the drawn terrain and the collider
// agree on, and tracks that grow harder and last a race's length.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/maps/map_definition.h"
#include "content/maps/terrain.h"
#include "content_fixture.h"
#include "engine/render/render.h"
#include "game/core/shared_types.h"

namespace content_test {
namespace {

// Names, tags and places of every object, folded into one number.
std::size_t SceneHash(const engine::Scene& scene) {
    std::size_t hash = 0;
    auto mix = [&](std::size_t v) {
        hash ^= v + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    scene.ForEachObject([&](engine::GameObject& o) {
        mix(std::hash<std::string>{}(o.Name()));
        mix(std::hash<std::string>{}(o.Tag()));
        const Vec3 p = o.GetTransform().Position();
        for (int k = 0; k < 3; ++k)
            mix(std::hash<float>{}(p[k]));
    });
    return hash;
}

class Generators : public ::testing::TestWithParam<int> {};

TEST_P(Generators, EveryLoadBuildsTheSameScene) {
    LoadedMap first(GetParam());
    LoadedMap second(GetParam());
    ASSERT_TRUE(first.loaded && second.loaded);
    EXPECT_EQ(first.scene.ObjectCount(), second.scene.ObjectCount());
    EXPECT_EQ(SceneHash(first.scene), SceneHash(second.scene));
    // And the other map is a different place.
    LoadedMap other(GetParam() == velkor::content::kMapAScene ? velkor::content::kMapBScene
                                                              : velkor::content::kMapAScene);
    EXPECT_NE(SceneHash(first.scene), SceneHash(other.scene));
}

TEST_P(Generators, TheColliderCarriesTheGroundTheChunksDraw) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    const Ground ground(map.scene);
    ASSERT_TRUE(ground.Valid());
    const engine::GameObject* terrain = map.scene.Find("Terrain");
    int vertices = 0;
    for (const engine::GameObject* chunk : terrain->Children()) {
        const auto* renderer = chunk->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->mesh);
        // Grid points of the drawn mesh lie exactly on the collider's samples.
        for (std::size_t v = 0; v < renderer->mesh->positions.size(); v += 37) {
            const Vec3 p = chunk->GetTransform().TransformPoint(renderer->mesh->positions[v]);
            EXPECT_NEAR(p.y, ground.Height(p.x, p.z), 1e-2f);
            ++vertices;
        }
    }
    EXPECT_GT(vertices, 100);
}

struct Course {
    float length = 0.0f;       // start run and gate to gate, metres
    float meanTurn = 0.0f;     // degrees of heading change per gate
    float heightRange = 0.0f;  // highest gate minus lowest
};

Course Measure(const engine::Scene& scene, int track) {
    Course course;
    std::vector<Vec3> gates;
    for (int c = 1; c <= velkor::kLastGate; ++c)
        gates.push_back(scene.Find(velkor::GateObjectName(track, c))->GetTransform().Position());
    float low = 1e9f, high = -1e9f;
    for (std::size_t c = 0; c < gates.size(); ++c) {
        low = std::min(low, gates[c].y);
        high = std::max(high, gates[c].y);
        if (c + 1 < gates.size()) course.length += engine::Distance(gates[c], gates[c + 1]);
        if (c > 0 && c + 1 < gates.size()) {
            Vec3 in = gates[c] - gates[c - 1], out = gates[c + 1] - gates[c];
            in.y = out.y = 0.0f;
            course.meanTurn += engine::AngleBetween(in, out) / 18.0f;
        }
    }
    course.heightRange = high - low;
    return course;
}

TEST_P(Generators, TracksGrowHarderAndLastARace) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    std::vector<Course> courses;
    for (int t = 1; t <= 10; ++t)
        courses.push_back(Measure(map.scene, t));
    for (int t = 1; t <= 10; ++t) {
        const Course& c = courses[static_cast<std::size_t>(t - 1)];
        // The slowest rival (93 units per second) needs 30 to 120 seconds.
        EXPECT_GE(c.length / 93.0f, 30.0f) << "track " << t;
        EXPECT_LE(c.length / 93.0f, 120.0f) << "track " << t;
        if (t > 1) {
            EXPECT_GT(c.length, courses[static_cast<std::size_t>(t - 2)].length) << t;
        }
    }
    auto mean = [&](int from, int to, float Course::*field) {
        float sum = 0.0f;
        for (int t = from; t <= to; ++t)
            sum += courses[static_cast<std::size_t>(t - 1)].*field;
        return sum / static_cast<float>(to - from + 1);
    };
    EXPECT_GT(mean(8, 10, &Course::meanTurn), 2.0f * mean(1, 3, &Course::meanTurn));
    EXPECT_GT(mean(8, 10, &Course::heightRange), mean(1, 3, &Course::heightRange) + 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Maps, Generators,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
