// The session's track operations: the race set-up of the gates and courses, free flight, the
// progress display, the path arrow and the turn towards a point.

#include "game/racing/race_track.h"

#include <gtest/gtest.h>

#include "game/racing/check_tracks.h"
#include "game/racing/rotate_towards.h"
#include "racing_fixture.h"
#include "vec_expect.h"

namespace racing_test {
namespace {

using velkor::racing::RaceTrack;

struct TrackTest : ::testing::Test {
    TrackTest() {
        stage.body->useGravity = false;
        track.Bind(stage.scene);
    }
    bool LineShown(int t) const {
        return stage.scene.Find("TrackLine" + std::to_string(t))
            ->GetComponent<engine::LineRenderer>()
            ->Enabled();
    }
    RaceStage stage{0, 2};
    RaceTrack track;
};

TEST_F(TrackTest, ARaceKeepsOnlyItsTrackWithGateOneAsTheSceneHasIt) {
    track.DeaktyvuotiVisasTrasasIsskyrusCurrent(2);
    stage.Frame();  // the other tracks' gates go at the end of the frame
    for (int t = 1; t <= kTracks; ++t) {
        EXPECT_EQ(LineShown(t), t == 2) << t;
        for (int c = 1; c <= 20; ++c) {
            if (t != 2) {
                EXPECT_EQ(stage.Gate(t, c), nullptr) << t << " " << c;
                continue;
            }
            ASSERT_NE(stage.Gate(t, c), nullptr);
            EXPECT_EQ(stage.MeshShown(t, c), c == 1) << c;
            EXPECT_EQ(stage.Behaviour(t, c)->Enabled(), c == 1) << c;
            // Hidden gates keep their volumes: the rivals count them.
            EXPECT_TRUE(stage.Gate(t, c)->GetComponent<engine::BoxCollider>()->Enabled()) << c;
        }
    }
    EXPECT_EQ(stage.scene.FindAllWithTag("Taikinys").size(), 20u);
}

TEST_F(TrackTest, FreeFlightHasNoActiveGateAnywhere) {
    track.DeaktyvuotiVisusCheckpoint();
    stage.Frame();
    EXPECT_TRUE(stage.scene.FindAllWithTag("Taikinys").empty());
    for (int t = 1; t <= kTracks; ++t)
        EXPECT_FALSE(LineShown(t)) << t;
}

TEST_F(TrackTest, GatesAreShownAndHiddenByNumberAndFoundWhereTheyStand) {
    track.DeaktyvuotiVisasTrasasIsskyrusCurrent(2);
    track.AktyvuotiCheckpoint(2, 9);
    EXPECT_TRUE(stage.MeshShown(2, 9));
    EXPECT_TRUE(stage.Behaviour(2, 9)->Enabled());
    track.DeaktyvuotiCheckpoint(2, 9);
    EXPECT_FALSE(stage.MeshShown(2, 9));
    EXPECT_TRUE(stage.Behaviour(2, 9)->Enabled());  // hiding leaves the behaviour
    velkor_test::ExpectVecNear(track.GetCheckpointPos(2, 9), GatePosition(2, 9));
    // A gate the scene does not have: nothing happens, and it stands at the origin.
    track.AktyvuotiCheckpoint(7, 21);
    velkor_test::ExpectVecNear(track.GetCheckpointPos(7, 21), Vec3{0.0f});
}

TEST_F(TrackTest, TheProgressShowsGatesPassedAndFillsToTheNextGate) {
    struct Case {
        int current, max;
        const char* text;
        float fill;
    };
    for (const Case c : {Case{1, 20, "0/20", 0.05f}, Case{8, 20, "7/20", 0.4f},
                         Case{21, 20, "20/20", 1.0f}, Case{1, 0, "0/0", 0.0f}}) {
        track.SetCheckpointStats(c.current, c.max);
        EXPECT_EQ(stage.progressText->GetText(), c.text);
        EXPECT_FLOAT_EQ(stage.progressFill->FillAmount(), c.fill) << c.text;
    }
}

TEST_F(TrackTest, ShowingAndHidingTheProgress) {
    track.ShowCheckpointStats(true);
    for (const engine::UiComponent* part : std::initializer_list<const engine::UiComponent*>{
             stage.progressText, stage.progressPanel, stage.progressIcon, stage.placePanel})
        EXPECT_TRUE(part->Enabled());
    EXPECT_EQ(stage.placeText->GetText(), "2nd");

    track.ShowCheckpointStats(false);
    EXPECT_FALSE(stage.progressText->Enabled());
    EXPECT_FALSE(stage.placePanel->Enabled());
    EXPECT_EQ(stage.placeText->GetText(), "");
    // The panel and its icon keep the state they had.
    EXPECT_TRUE(stage.progressPanel->Enabled());
    EXPECT_TRUE(stage.progressIcon->Enabled());
}

TEST_F(TrackTest, TheArrowPointsAtTheNextGateAndRestsAfterTheLast) {
    engine::GameObject& arrow = stage.arrow->Object();
    arrow.GetTransform().SetPosition({100.0f, 120.0f, -40.0f});
    track.AimArrow(2, 5);
    stage.Frame();
    EXPECT_TRUE(stage.arrow->arrowEnabled);
    const Vec3 toGate = engine::Normalized(GatePosition(2, 5) - arrow.GetTransform().Position());
    velkor_test::ExpectVecNear(arrow.GetTransform().Forward(), toGate, 1e-4f, "arrow");
    track.AimArrow(2, 21);
    EXPECT_FALSE(stage.arrow->arrowEnabled);
    track.ShowArrow(false);
    EXPECT_FALSE(arrow.GetComponent<engine::MeshRenderer>()->Enabled());
}

TEST_F(TrackTest, ClearingUpDestroysContainersAndPads) {
    track.DeaktyvuotiVisusNusileidimusIsskyrusCurrent(2);
    stage.Frame();
    EXPECT_EQ(stage.scene.FindAllWithTag("Nusileidimas").size(), 1u);
    EXPECT_NE(stage.scene.Find("Nusileidimas2"), nullptr);
    track.DeaktyvuotiVisusNusileidimus();
    track.DeaktyvuotiVisasTrasas();
    stage.Frame();
    EXPECT_TRUE(stage.scene.FindAllWithTag("Nusileidimas").empty());
    EXPECT_TRUE(stage.scene.FindAllWithTag("Trasa").empty());
    EXPECT_TRUE(stage.scene.FindAllWithTag("Taikinys").empty());
}

TEST_F(TrackTest, TheTracksOverlayIsOffUntilShownThenFollowsTheGatesThatAreLeft) {
    auto& overlay = stage.scene.CreateObject("Overlay").AddComponent<velkor::racing::CheckTracks>();
    stage.Frame();
    std::vector<engine::LineRenderer*> lines;
    for (engine::GameObject* child : overlay.Object().Children())
        lines.push_back(child->GetComponent<engine::LineRenderer>());
    ASSERT_EQ(lines.size(), 11u);  // ten courses and the axis
    for (const engine::LineRenderer* line : lines)
        EXPECT_FALSE(line->Enabled());

    track.DeaktyvuotiVisasTrasasIsskyrusCurrent(2);
    overlay.SetShown(true);
    stage.Frames(2);
    for (const engine::LineRenderer* line : lines)
        EXPECT_TRUE(line->Enabled());
    // The stage has three tracks; in a race only track 2's gates are left.
    for (std::size_t t = 0; t < 10; ++t)
        EXPECT_EQ(lines[t]->points.size(), t == 1 ? 20u : 0u) << t;
    velkor_test::ExpectVecNear(lines[1]->points[4], GatePosition(2, 5));
    EXPECT_EQ(lines[10]->points, (std::vector<Vec3>{Vec3{0.0f}, Vec3{1000.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(lines[10]->color, (engine::Color{1.0f, 0.1f, 0.1f, 1.0f}));
}

// The T key switches the overlay in the game view: each press toggles it once, holding does not.
TEST_F(TrackTest, TheTKeyTogglesTheTracksOverlay) {
    engine::Input input;
    stage.services.SetInput(&input);
    stage.frameLoop.systems.input = &input;
    auto& overlay = stage.scene.CreateObject("Overlay").AddComponent<velkor::racing::CheckTracks>();
    const auto frameWithT = [&](bool down) {
        input.SetKey(engine::Key::T, down);
        stage.Frame();
    };
    frameWithT(false);
    EXPECT_FALSE(overlay.shown);
    frameWithT(true);
    EXPECT_TRUE(overlay.shown);
    frameWithT(true);  // held
    EXPECT_TRUE(overlay.shown);
    frameWithT(false);
    frameWithT(true);
    EXPECT_FALSE(overlay.shown);
    stage.services.SetInput(nullptr);
}

TEST(RotateTowards, TurnsLevelTowardsThePointAllAtOnceAtLongFrames) {
    const Vec3 from{0.0f, 10.0f, 0.0f};
    const Vec3 target{10.0f, 50.0f, 10.0f};  // up and to the right: the turn stays level
    const engine::Quat wanted = engine::LookRotation(engine::Normalized(Vec3{1.0f, 0.0f, 1.0f}));
    struct Case {
        float frameTime, degreesLeft;
    };
    // 45 degrees to turn: all of it from 1/240 s, half of it at 1/480 s, none at 0.
    for (const Case c : {Case{1.0f / 60.0f, 0.0f}, Case{1.0f / 240.0f, 0.0f},
                         Case{1.0f / 480.0f, 22.5f}, Case{0.0f, 45.0f}}) {
        const engine::Quat turned =
            velkor::racing::RotateTowards(engine::kIdentity, from, target, c.frameTime);
        EXPECT_NEAR(engine::Angle(turned, wanted), c.degreesLeft, 1e-2f) << c.frameTime;
    }
    // Straight above: no level direction, the rotation stays.
    const engine::Quat tilted = engine::AngleAxis(30.0f, engine::kUp);
    EXPECT_LT(engine::Angle(velkor::racing::RotateTowards(tilted, from, from + engine::kUp, 1.0f),
                            tilted),
              1e-3f);
}

}  // namespace
}  // namespace racing_test
