// The centre message's animation: it grows from nothing to four times its size in a second while
// drifting, then vanishes; a new start begins again from nothing; the session's countdown waits
// for each digit's animation to end.

#include "game/gameplay_ui/reward_text_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../flight/session_fixture.h"
#include "engine/ui/rect_transform.h"
#include "vec_expect.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using velkor::gameplay_ui::RewardTextAnimator;

class RewardTextTest : public ::testing::Test {
protected:
    RewardTextTest() {
        canvas = &engine::CreateCanvas(stage.scene, "Canvas");
        text =
            &engine::CreateText(stage.scene, canvas->Object(), "RewardMessage",
                                engine::RectDef::At({0.5f, 0.5f}, {40.0f, 40.0f}, {200, 60}), "");
        rect = text->Object().GetComponent<engine::RectTransform>();
        // The scale is set to 1 before the animator is added, so the zero that the first test
        // finds must come from the animator and not from the set-up.
        rect->SetLocalScale(Vec3{1.0f});
        animator = &text->Object().AddComponent<RewardTextAnimator>();
        stage.Frame();
    }
    // The scale the interface draws the text at.
    Vec3 Scale() const { return rect->LocalScale(); }

    session_test::SessionStage stage;
    engine::Canvas* canvas = nullptr;
    engine::Text* text = nullptr;
    engine::RectTransform* rect = nullptr;
    RewardTextAnimator* animator = nullptr;
};

TEST_F(RewardTextTest, InvisibleUntilStarted) {
    velkor_test::ExpectVecNear(Scale(), Vec3{0.0f});
    EXPECT_FALSE(animator->IsAnimActive());
    stage.Frames(10);
    velkor_test::ExpectVecNear(Scale(), Vec3{0.0f});
}

TEST_F(RewardTextTest, GrowsToFourInASecondWhileDriftingThenVanishes) {
    // The second round reuses the animator that has just finished, so it also checks a new start
    // after a complete run.
    for (const bool right : {true, false}) {
        animator->transformRight = right;
        animator->ActivateAnimation();
        EXPECT_TRUE(animator->IsAnimActive());
        EXPECT_FLOAT_EQ(animator->scaleSpeed, 4.0f);
        // The drift speed is only known to lie in a range, so the expected path below is worked
        // out from the value the animator holds.
        EXPECT_GE(animator->transformSpeed, 100.0f);
        EXPECT_LE(animator->transformSpeed, 300.0f);
        // The text was created with an offset of 40, 40, so zero here means the start itself moved
        // it to the anchor.
        EXPECT_EQ(rect->AnchoredPosition(), Vec2(0.0f, 0.0f));
        int frames = 0;
        // The limit of 200 frames ends the loop should the animation never finish.
        while (animator->IsAnimActive() && frames < 200) {
            stage.Frame();
            ++frames;
            // In the last frame the scale is already back at zero, so the growth formula no longer
            // applies.
            if (!animator->IsAnimActive()) break;
            // At 60 frames a second the scale is 1 after 15 frames and 2 after 30. With a drift
            // speed of 200, 30 frames move the text by 100 on both axes, or by -100 when
            // transformRight is false.
            const float grown = frames * 4.0f / 60.0f;
            velkor_test::ExpectVecNear(Scale(), Vec3{grown, grown, 0.0f}, 1e-3f);
            const float drift = frames / 60.0f * animator->transformSpeed * (right ? 1.0f : -1.0f);
            EXPECT_NEAR(rect->AnchoredPosition().x, drift, 1e-2f);
            EXPECT_NEAR(rect->AnchoredPosition().y, drift, 1e-2f);
        }
        EXPECT_NEAR(frames, 61, 1);  // the frame in which the scale passes 4
        velkor_test::ExpectVecNear(Scale(), Vec3{0.0f});
        EXPECT_EQ(animator->scaleActual, 0.0f);
    }
}

TEST_F(RewardTextTest, StartingAgainWhileRunningBeginsFromNothingAtTheAnchor) {
    animator->ActivateAnimation();
    stage.Frames(40);
    ASSERT_GT(Scale().x, 2.0f);
    animator->ActivateAnimation();
    EXPECT_EQ(animator->scaleActual, 0.0f);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0.0f, 0.0f));
    // 55 frames bring the scale to about 3.67, still below 4, and ten more take it past. Without
    // the restart the run would have ended during the 55 frames, as 40 had already gone.
    stage.Frames(55);
    EXPECT_TRUE(animator->IsAnimActive());  // a whole second again
    stage.Frames(10);
    EXPECT_FALSE(animator->IsAnimActive());
}

TEST(RewardTextCountdown, TheRaceCountdownShowsEachDigitAfterThePreviousAnimationEnded) {
    session_test::SessionOptions o;
    o.mode = 0;
    o.messageProbe = false;
    session_test::SessionStage stage(o);
    auto& animator = stage.parts.reward->Object().AddComponent<RewardTextAnimator>();
    std::vector<std::string> shown;
    std::vector<float> at;
    for (int frame = 0; frame < 600; ++frame) {
        stage.Frame();
        const std::string& now = stage.parts.reward->GetText();
        // The first frame of a run has a scale of 4/60, about 0.067, and the second about 0.133,
        // so each run is recorded once.
        if (animator.scaleActual > 0.0f && animator.scaleActual <= 4.0f / 60.0f + 1e-4f) {
            shown.push_back(now);  // the first frame of an animation
            at.push_back(stage.Now());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "GO!"}));
    // The allowance of one frame around 61.5 accepts gaps of 61 or 62 frames: a full run, then the
    // start of the next message.
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 61.5f / 60.0f, 1.0f / 60.0f);
    EXPECT_FALSE(stage.Session().countTo3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
}

}  // namespace
