#pragma once
// Pulses a named interface object: it swells to maxScale and shrinks back to minScale, one step a
// frame, three times over, then rests at scale 1. A run starts from the scale the previous one
// left (0 before the first), so the first pulse of the first run grows from nothing.
//
//   ActivateAnimation(objectN)   starts pulsing the object named objectN
//   Update                       one step of the pulse

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace velkor::gameplay_ui {

class ScaleAnimation final : public engine::Component {
public:
    void ActivateAnimation(std::string_view objectN);
    void Update() override;

    float actualScale = 0.0f;  // not reset by a new run
    float minScale = 1.0f;     // the pulse's turning points
    float maxScale = 2.0f;
    float stepScale = 0.1f;  // per frame
    int scaleTimes = 0;      // pulses completed
    int scaleTimesMax = 2;   // the run ends when scaleTimes passes this
    bool animationIsActive = false;
    bool grow = false;
    std::string objectName;  // the object pulsed

private:
    void ShowScale(float scale) const;

    engine::ObjectRef target_;  // the object named objectName, found when a run starts
};

}  // namespace velkor::gameplay_ui
