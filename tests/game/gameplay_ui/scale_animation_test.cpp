// The pulse of a named interface object: three swells to 2 and back to 1, one step a frame, and
// a new run starting from the scale the last one left.

#include "game/gameplay_ui/scale_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../flight/flight_fixture.h"
#include "engine/ui/widgets.h"

namespace {

using velkor::gameplay_ui::ScaleAnimation;

class ScaleTest : public flight_test::StageTest {
protected:
    ScaleTest() {
        engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
        rect = engine::CreateImage(scene, canvas.Object(), "Coin",
                                   engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {50, 50}))
                   .Object()
                   .GetComponent<engine::RectTransform>();
        pulse = &scene.CreateObject("Pulse").AddComponent<ScaleAnimation>();
        Frame();
    }
    // The scales drawn, frame by frame, until the run ends.
    std::vector<float> Run() {
        std::vector<float> scales;
        for (int frame = 0; pulse->animationIsActive && frame < 1000; ++frame) {
            Frame();
            EXPECT_FLOAT_EQ(rect->LocalScale().x, rect->LocalScale().z);
            scales.push_back(rect->LocalScale().x);
        }
        return scales;
    }
    // Turning points of the scales: the peaks at the top and the returns at the bottom.
    static int Peaks(const std::vector<float>& s, bool top) {
        int count = 0;
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            if (top ? s[i] > s[i - 1] && s[i] >= s[i + 1] : s[i] < s[i - 1] && s[i] <= s[i + 1])
                ++count;
        return count;
    }

    engine::RectTransform* rect = nullptr;
    ScaleAnimation* pulse = nullptr;
};

TEST_F(ScaleTest, ThreePulsesFromNothingThenRest) {
    pulse->ActivateAnimation("Coin");
    const std::vector<float> scales = Run();
    ASSERT_FALSE(scales.empty());
    EXPECT_NEAR(scales.front(), 0.1f, 1e-4f);  // the first run grows from 0
    EXPECT_EQ(Peaks(scales, true), 3);
    float top = 0.0f;
    for (float s : scales)
        top = std::max(top, s);
    EXPECT_NEAR(top, 2.0f, 0.1f);
    EXPECT_NEAR(scales.back(), 1.0f, 0.05f);
    EXPECT_FALSE(pulse->animationIsActive);
    EXPECT_EQ(pulse->scaleTimes, 0);
    // 0 → 2 in 20 steps, then three times down to 1 and (but the last) up to 2 again: about 10
    // steps each way, plus the frames at the turning points.
    EXPECT_NEAR(static_cast<int>(scales.size()), 20 + 3 * 10 + 2 * 10 + 6, 4);
    const float rested = rect->LocalScale().x;
    Frames(10);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, rested);
}

TEST_F(ScaleTest, ANewRunStartsFromWhereTheLastOneEnded) {
    pulse->ActivateAnimation("Coin");
    Run();
    const float left = pulse->actualScale;
    ASSERT_NEAR(left, 1.0f, 0.05f);
    pulse->ActivateAnimation("Coin");
    Frame();
    EXPECT_NEAR(rect->LocalScale().x, left + 0.1f, 1e-4f);
    const std::vector<float> scales = Run();
    EXPECT_EQ(Peaks(scales, true), 3);
}

TEST_F(ScaleTest, AMissingObjectIsSkipped) {
    pulse->ActivateAnimation("NoSuchObject");
    Frames(100);
    EXPECT_FALSE(pulse->animationIsActive);
}

}  // namespace
