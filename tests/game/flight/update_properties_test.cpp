// The flight-properties labels: each shows its own slider's value with one decimal.

#include "game/flight/update_properties.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "flight_fixture.h"

namespace flight_test {
namespace {

using velkor::flight::FormatOneDecimal;
using velkor::flight::UpdateProperties;

TEST(PropertyLabels, ValuesShowWithOneDecimal) {
    struct Case {
        float value;
        const char* text;
    };
    // The cases include a carry into a new digit (9.96 gives 10.0), a value that rounds away to
    // zero (0.04 gives 0.0) and a negative one that rounds away from zero (-1.26 gives -1.3).
    for (const Case c : {Case{0.8f, "0.8"},
                         {5.0f, "5.0"},
                         {0.0f, "0.0"},
                         {1.4f, "1.4"},
                         {12.34f, "12.3"},
                         {9.96f, "10.0"},
                         {0.04f, "0.0"},
                         {-1.26f, "-1.3"},
                         {1000.0f, "1000.0"}}) {
        // The caller supplies the buffer; the longest text here, "1000.0", needs six characters of
        // the 32.
        char buffer[32];
        EXPECT_EQ(FormatOneDecimal(c.value, buffer), c.text) << c.value;
    }
}

TEST_F(StageTest, EachLabelFollowsItsOwnSlider) {
    auto& panel = scene.CreateObject("FlightProperties").AddComponent<UpdateProperties>();
    std::array<engine::Slider*, 6> sliders{};
    std::array<engine::Text*, 6> labels{};
    for (int i = 0; i < 6; ++i) {
        const auto n = static_cast<std::size_t>(i);
        sliders[n] =
            &scene.CreateObject("Slider" + std::to_string(i)).AddComponent<engine::Slider>();
        // The range has to hold each value set below, the largest being 7.25.
        sliders[n]->SetRange(0.0f, 10.0f);
        labels[n] = &scene.CreateObject("Label" + std::to_string(i)).AddComponent<engine::Text>();
    }
    // Slider n and label n are given to the same property, 0 for drag up to 5 for yaw, so the
    // checks below can compare by index alone.
    panel.dragSlider = sliders[0];
    panel.dragAngSlider = sliders[1];
    panel.upSlider = sliders[2];
    panel.downSlider = sliders[3];
    panel.movSlider = sliders[4];
    panel.yawSlider = sliders[5];
    panel.dragText = labels[0];
    panel.dragAngText = labels[1];
    panel.upText = labels[2];
    panel.downText = labels[3];
    panel.movText = labels[4];
    panel.yawText = labels[5];

    // The six values all differ, so a label that followed another property's slider would show a
    // wrong text.
    const std::array<float, 6> values{1.4f, 5.0f, 0.8f, 0.6f, 1.2f, 0.3f};
    const std::array<const char*, 6> shown{"1.4", "5.0", "0.8", "0.6", "1.2", "0.3"};
    for (std::size_t n = 0; n < 6; ++n)
        sliders[n]->SetValue(values[n]);
    Frame();
    for (std::size_t n = 0; n < 6; ++n)
        EXPECT_EQ(labels[n]->GetText(), shown[n]) << n;

    // Only one slider moves here; its neighbour, label 2, must still read 0.8 afterwards.
    sliders[3]->SetValue(7.25f);
    Frame();
    EXPECT_EQ(labels[3]->GetText(), "7.2");  // 7.25 is exact: rounded to the even digit
    EXPECT_EQ(labels[2]->GetText(), "0.8");

    // A slider gone from the scene leaves its label as it was.
    scene.Destroy(sliders[0]->Object());
    // The label is checked after two frames without the slider, so its text has to survive
    // repeated updates and not just the first one.
    Frame();
    Frame();
    EXPECT_EQ(labels[0]->GetText(), "1.4");
}

}  // namespace
}  // namespace flight_test
