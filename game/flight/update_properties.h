#pragma once
// The value labels of the flight-properties panel: each of the six sliders (drag, angular drag,
// and the climb, descent, horizontal and yaw sensitivities) shows its value beside it with one
// decimal, every frame.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"

namespace velkor::flight {

// `value` in fixed-point notation with one decimal (0.8 → "0.8", 5 → "5.0", -0.04 → "-0.0"),
// written into `buffer`; the view points into it.
std::string_view FormatOneDecimal(float value, char (&buffer)[32]);

class UpdateProperties : public engine::Component {
public:
    void Update() override;

    // Configured with the scene.
    engine::Ref<engine::Slider> dragSlider, dragAngSlider, upSlider, downSlider, movSlider,
        yawSlider;
    engine::Ref<engine::Text> dragText, dragAngText, upText, downText, movText, yawText;
};

}  // namespace velkor::flight
