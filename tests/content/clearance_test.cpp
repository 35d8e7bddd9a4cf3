// Every track can be flown by the rivals: the straight lines between consecutive gates, shifted
// one unit either way along world z where the rivals aim, and the runs from their start places
// to gate 1, meet no trigger volume but the gates they are meant to enter; every gate stands
// under height 380 and well above the ground. Checked twice: geometrically against every volume,
// and by flying a kinematic body through the physics world at a fast rival's pace.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "content_fixture.h"
#include "engine/render/render.h"
#include "game/core/shared_types.h"

namespace content_test {
namespace {

using engine::GameObject;

constexpr float kDroneMargin = 1.5f;  // half a rival's width, and some air
constexpr float kCeiling = 380.0f;
constexpr float kGroundClearance = 20.0f;  // under every gate's ring and along every line
constexpr float kRivalStep = 2.75f;        // the fastest rival's travel per physics step

struct Waypoints {
    Vec3 start;
    std::vector<Vec3> points;  // gate c at index c - 1
};

// A rival's route as the racing code builds it from the scene's gates: side +1 aims at gate − z,
// side −1 (the right-hand rival) at gate + z; both start 15 units back along gate 1's right
// axis and 4 to either side along its up axis.
Waypoints RivalRoute(const engine::Scene& scene, int track, float side) {
    Waypoints route;
    for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c) {
        const GameObject* gate = scene.Find(velkor::GateObjectName(track, c));
        route.points.push_back(gate->GetTransform().Position() - Vec3{0.0f, 0.0f, side});
    }
    const engine::Transform& first = scene.Find(velkor::GateObjectName(track, 1))->GetTransform();
    route.start = first.Position() - (first.Right() * 15.0f + first.Up() * (-4.0f * side));
    return route;
}

class Clearance : public ::testing::TestWithParam<int> {};

TEST_P(Clearance, RivalLinesMeetNoVolumeButTheirOwnGates) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    const std::vector<Volume> volumes = TriggerVolumes(map.scene);
    ASSERT_GT(volumes.size(), 500u);
    for (int t = velkor::kFirstTrack; t <= velkor::kLastTrack; ++t) {
        const std::string prefix = "Track" + std::to_string(t) + "Checkpoint";
        for (float side : {1.0f, -1.0f}) {
            const Waypoints route = RivalRoute(map.scene, t, side);
            const engine::Transform& first =
                map.scene.Find(velkor::GateObjectName(t, 1))->GetTransform();
            std::vector<std::pair<Vec3, Vec3>> legs{
                {route.start, route.points[0]},
                {first.Position() - first.Right() * 17.0f, first.Position()}};
            for (int c = 0; c + 1 < velkor::kLastGate; ++c)
                legs.push_back({route.points[static_cast<std::size_t>(c)],
                                route.points[static_cast<std::size_t>(c + 1)]});
            for (std::size_t leg = 0; leg < legs.size(); ++leg) {
                const auto& [a, b] = legs[leg];
                // The gates at either end of a leg are its own; any other gate of the same track
                // on the way would count as the next one too early.
                const int toGate = leg < 2 ? 1 : static_cast<int>(leg);
                const int fromGate = toGate - 1;  // 0: a start run, from no gate
                for (const Volume& v : volumes) {
                    if (v.tag == "Taikinys") {
                        if (v.owner.rfind(prefix, 0) != 0) continue;  // another track's gate
                        const int gate = std::stoi(v.owner.substr(prefix.size()));
                        if (gate == fromGate || gate == toGate) continue;
                        EXPECT_LT(FirstContact(v, a, b, 0.0f), 0.0f)
                            << "track " << t << " leg to gate " << toGate << " crosses " << v.owner;
                        continue;
                    }
                    EXPECT_LT(FirstContact(v, a, b, kDroneMargin), 0.0f)
                        << "track " << t << " side " << side << " leg " << leg << " hits "
                        << v.owner << " (" << v.tag << ")";
                }
            }
        }
    }
}

TEST_P(Clearance, GatesStayUnderTheCeilingAndLinesAboveTheGround) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    const Ground ground(map.scene);
    ASSERT_TRUE(ground.Valid());
    for (int t = velkor::kFirstTrack; t <= velkor::kLastTrack; ++t) {
        for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c) {
            const GameObject* gate = map.scene.Find(velkor::GateObjectName(t, c));
            const auto* renderer = gate->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->mesh);
            const engine::Bounds& b = renderer->mesh->bounds;
            float top = -1e9f, bottom = 1e9f;
            for (int k = 0; k < 8; ++k) {
                const Vec3 corner{k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y,
                                  k & 4 ? b.max.z : b.min.z};
                const float y = gate->GetTransform().TransformPoint(corner).y;
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
            const Vec3 at = gate->GetTransform().Position();
            EXPECT_LT(top, kCeiling) << gate->Name();
            EXPECT_GT(bottom - ground.Height(at.x, at.z), kGroundClearance) << gate->Name();
        }
        for (float side : {1.0f, -1.0f}) {
            const Waypoints route = RivalRoute(map.scene, t, side);
            for (int c = 0; c + 1 < velkor::kLastGate; ++c) {
                const Vec3 a = route.points[static_cast<std::size_t>(c)];
                const Vec3 b = route.points[static_cast<std::size_t>(c + 1)];
                for (float f = 0.0f; f <= 1.0f; f += 0.01f) {
                    const Vec3 p = a + (b - a) * f;
                    ASSERT_GT(p.y - ground.Height(p.x, p.z), kGroundClearance)
                        << "track " << t << " between gates " << c + 1 << " and " << c + 2;
                }
            }
        }
    }
}

// The rivals are made at fixed points high over the middle of the map and moved behind gate 1
// only afterwards: nothing may stand there.
TEST_P(Clearance, RivalsAreCreatedInTheOpen) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    const Ground ground(map.scene);
    const std::vector<Volume> volumes = TriggerVolumes(map.scene);
    for (const Vec3 spawn : {Vec3{100.0f, 200.0f, 100.0f}, Vec3{100.0f, 200.0f, 0.0f}}) {
        EXPECT_GT(spawn.y - ground.Height(spawn.x, spawn.z), 10.0f);
        for (const Volume& v : volumes)
            EXPECT_LT(FirstContact(v, spawn, spawn, kDroneMargin), 0.0f) << v.owner;
    }
}

// Flies a small kinematic box from the start along a route at a fixed pace per physics step and
// writes down every trigger it meets.
class RouteFlyer : public engine::Component {
public:
    RouteFlyer(std::vector<Vec3> route, std::vector<std::string>& log)
        : route_(std::move(route)), log_(&log) {}
    void PhysicsStep() override {
        if (next_ >= route_.size()) return;
        const Vec3 here = GetTransform().Position();
        const Vec3 there = engine::MoveTowards(here, route_[next_], kRivalStep);
        GetTransform().SetPosition(there);
        if (engine::Distance(there, route_[next_]) < 1e-3f) ++next_;
    }
    void OnTriggerEnter(engine::Collider& other) override {
        log_->push_back(other.Object().Tag() + ":" + other.Object().Name());
    }
    bool Done() const { return next_ >= route_.size(); }

private:
    std::vector<Vec3> route_;
    std::size_t next_ = 0;
    std::vector<std::string>* log_;
};

// One case per map and track, so that the twenty flights run side by side.
class ClearanceFlight : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ClearanceFlight, AFastRivalFliesTheTrackThroughItsGatesInOrder) {
    const auto [scene, t] = GetParam();
    // The world alone: a race session would keep only its own track's gates.
    LoadedMap map(scene, Wiring::WorldOnly);
    ASSERT_TRUE(map.loaded);
    map.Frame();  // the static bodies are built at their set-up
    {
        const std::string prefix = "Track" + std::to_string(t) + "Checkpoint";
        for (float side : {1.0f, -1.0f}) {
            const Waypoints route = RivalRoute(map.scene, t, side);
            std::vector<std::string> log;
            GameObject& rival = map.scene.CreateObject("rival");
            rival.GetTransform().SetPosition(route.start);
            auto& body = rival.AddComponent<engine::RigidBody>();
            body.isKinematic = true;
            body.useGravity = false;
            rival.AddComponent<engine::BoxCollider>(Vec3{1.4f, 0.4f, 1.4f});
            auto& flyer = rival.AddComponent<RouteFlyer>(route.points, log);
            for (int frame = 0; frame < 4000 && !flyer.Done(); ++frame)
                map.Frame(8);
            EXPECT_TRUE(flyer.Done());
            // Only this track's gates, each once, in order; other tracks' gates are gone in a race.
            std::vector<std::string> expected;
            for (int c = 1; c <= velkor::kLastGate; ++c)
                expected.push_back("Taikinys:" + velkor::GateObjectName(t, c));
            std::vector<std::string> met;
            for (const std::string& entry : log)
                if (entry.rfind("Taikinys:Track", 0) != 0 ||
                    entry.rfind("Taikinys:" + prefix, 0) == 0)
                    met.push_back(entry);
            EXPECT_EQ(met, expected) << "side " << side;
            map.scene.Destroy(rival);
            map.Frame();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Clearance,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

INSTANTIATE_TEST_SUITE_P(
    Tracks, ClearanceFlight,
    ::testing::Combine(::testing::Values(velkor::content::kMapBScene, velkor::content::kMapAScene),
                       ::testing::Range(velkor::kFirstTrack, velkor::kLastTrack + 1)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
        return std::string(MapName(std::get<0>(param.param))) + "Track" +
               std::to_string(std::get<1>(param.param));
    });

}  // namespace
}  // namespace content_test
