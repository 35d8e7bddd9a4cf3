// Free flight on the real maps, a drone starting on the apron: with descend held for five
// seconds, at the strongest push a drone can have (speed level 10), it stays on the ground; with
// forward held (with or without descend) it takes off along its heading, the ground it drags over
// turning it not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>

#include "content_fixture.h"
#include "engine/input/input.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;

// The map in free flight with the keyboard, the drone's set-ups run, holding keys frame by frame.
struct OnTheApron {
    OnTheApron(int mapIndex, int drone, int speedLevel) : map(mapIndex) {
        map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::FreeFlight));
        map.store->SetInt(keys::kCurrentDrone, drone);
        if (speedLevel > 0) map.store->SetInt(keys::DroneSpeed(drone), speedLevel);
        map.store->SetInt(keys::kInputType, static_cast<int>(velkor::InputType::KeyboardKeys));
        map.UseInput(input);
        map.Frame();  // the set-ups
        if (engine::GameObject* found = map.scene.FindWithTag("Player")) {
            player = found;
            body = player->GetComponent<engine::RigidBody>();
            box = player->GetComponent<engine::BoxCollider>();
            session = player->GetComponent<velkor::flight::PlayerManager>();
        }
    }
    bool Ready() const { return map.loaded && body && box && session; }
    void Hold(std::initializer_list<engine::Key> keys) {
        for (engine::Key key : keys)
            input.SetKey(key, true);
        map.Frame();
    }

    LoadedMap map;
    engine::Input input;
    engine::GameObject* player = nullptr;
    engine::RigidBody* body = nullptr;
    engine::BoxCollider* box = nullptr;
    velkor::flight::PlayerManager* session = nullptr;
};

// Drone 1 has the tallest box, hung a little below its origin; drone 2 the thinnest; drone 10
// the widest and the strongest push at its first-run levels.
class Apron : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Apron, HoldingDescendOnTheApronLeavesTheDroneOnTheGround) {
    const auto [mapIndex, drone] = GetParam();
    OnTheApron apron(mapIndex, drone, 10);
    ASSERT_TRUE(apron.Ready());
    engine::RigidBody& body = *apron.body;
    const engine::BoxCollider& box = *apron.box;
    const Ground ground(apron.map.scene);
    ASSERT_TRUE(ground.Valid());
    auto clearance = [&] {
        const Vec3 p = body.Position();
        return p.y + box.center.y - 0.5f * box.size.y - ground.Height(p.x, p.z);
    };
    const Vec3 start = body.Position();

    float lowest = clearance();
    for (int frame = 0; frame < 300; ++frame) {
        apron.Hold({engine::Key::Down});
        lowest = std::min(lowest, clearance());
    }
    EXPECT_GT(lowest, -0.1f) << "the box went into the ground";
    EXPECT_NEAR(clearance(), 0.0f, 0.05f) << "resting on it";
    EXPECT_LT(engine::Distance(body.Position(), start), 0.2f) << "where it stood";
    EXPECT_GT(apron.player->GetTransform().Up().y, 0.999f) << "level";
}

// Two seconds of forward from a standstill, alone and with descend held too: tilting into the
// flight, the drone drags the front edge of its box along the apron, and beyond it skims the
// hills. Only the yaw command may turn it, so the heading holds every frame it is under control
// (one reaching the hills at full speed may crash into them before the two seconds are up).
// Sideways it goes only where the ground pushes it: the hills lean a few per cent across its
// path, worth well under a metre over the 100 to 230 m it covers; a turn of a few degrees would
// take it several metres off its line.
TEST_P(Apron, HoldingForwardFromTheApronKeepsTheHeading) {
    const auto [mapIndex, drone] = GetParam();
    for (const bool descend : {false, true}) {
        SCOPED_TRACE(descend ? "forward and descend" : "forward");
        OnTheApron apron(mapIndex, drone, 0);
        ASSERT_TRUE(apron.Ready());
        const engine::RigidBody& body = *apron.body;
        const Vec3 start = body.Position();
        const float heading = engine::EulerAngles(body.Rotation()).y;
        const Vec3 right = engine::Rotate(engine::AngleAxis(heading, engine::kUp), engine::kRight);
        const Vec3 nose = engine::Rotate(engine::AngleAxis(heading, engine::kUp), engine::kForward);

        int controlled = 0;
        float worstTurn = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            if (descend) {
                apron.Hold({engine::Key::W, engine::Key::Down});
            } else {
                apron.Hold({engine::Key::W});
            }
            if (!apron.session->model.droneControlActive) break;
            ++controlled;
            const float turn = velkor::flight::FlightModel::GetActualAngle(
                engine::EulerAngles(body.Rotation()).y - heading);
            worstTurn = std::max(worstTurn, std::fabs(turn));
        }
        EXPECT_GE(controlled, 60) << "it flies at least its first second";
        EXPECT_LT(worstTurn, 0.1f) << "degrees off its heading";
        const Vec3 travel = body.Position() - start;
        EXPECT_GT(glm::dot(travel, nose), 80.0f) << "forward";
        EXPECT_LT(std::fabs(glm::dot(travel, right)), 1.0f) << "sideways";
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return std::string{MapName(std::get<0>(info.param))} + "Drone" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Maps, Apron,
                         ::testing::Combine(::testing::Values(velkor::content::kMapBScene,
                                                              velkor::content::kMapAScene),
                                            ::testing::Values(1, 2, 10)),
                         CaseName);

}  // namespace
}  // namespace content_test
