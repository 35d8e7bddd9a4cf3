#pragma once
// The contents of a gameplay scene's interface layers, the objects the session, the battery and
// the controls find by name or tag:
//
//   "Canvas" (the HUD)
//     "TimerText"        tag "Timer": the race time, top middle
//     "GoldText"         tag "Gold": the player's gold, top right, by a coin
//     "TextPlayerPlace"  the race place, top left
//     "RewardText"       tag "RewardText": the big message in the middle (its animator comes
//                        with the session)
//     "BatteryImage"     tag "BatteryStatus": the battery indicator, top left, full at first
//     "SpeedGauge", "AltitudeGauge"   dials, with the needles "SpeedArrowCurrent" and
//                        "AltitudeArrowCurrent" (NeedleDial shows their turn) and the readings
//                        "SpeedValueText" (m/s) and "AltitudeValueText" (m) beside them
//     "ModeText"         the stick mode
//     the two sticks     "ControlBorderLeft"/"Right" (the square frame), "ControlLeft"/"Right"
//                        (the knob's rest, holding the "sim" knob "KnobLeft"/"Right"),
//                        "ControlerLeft2"/"Right2" (the "arcade" pad)
//   "CanvasSuccess"      "GoldTextSuccess"

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace velkor::content {

inline constexpr float kStickFrameSize = 300.0f;  // canvas units, each stick's square

// The session turns a needle's scene transform about z; a UI object is drawn from its rect, so
// this copies the turn to the rect every frame.
class NeedleDial final : public engine::Component {
public:
    void LateUpdate() override;
};

void BuildHud(engine::Scene& scene);

// The battery indicator's picture for `segmentsLeft` (1 … 5) remaining segments.
inline std::string BatteryIndicatorSprite(int segmentsLeft) {
    return "battery_" + std::to_string(segmentsLeft);
}

}  // namespace velkor::content
