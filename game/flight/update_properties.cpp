/*
 * Writes the values of six sliders into their labels on every Update, caching nothing, so a slider
 * moved from anywhere shows in the next pass.
 */
#include "game/flight/update_properties.h"

#include <charconv>

namespace velkor::flight {
namespace {

void Show(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label) {
    engine::Slider* from = slider.Get();
    engine::Text* to = label.Get();
    // A pair with either end missing is skipped on its own, so the other pairs still update.
    if (!from || !to) return;
    char buffer[32];
    to->SetText(FormatOneDecimal(from->Value(), buffer));
}

}  // namespace

std::string_view FormatOneDecimal(float value, char (&buffer)[32]) {
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    if (error != std::errc{}) return {};  // a float with one decimal always fits
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

void UpdateProperties::Update() {
    Show(dragSlider, dragText);
    Show(dragAngSlider, dragAngText);
    Show(upSlider, upText);
    Show(downSlider, downText);
    Show(movSlider, movText);
    Show(yawSlider, yawText);
}

}  // namespace velkor::flight
