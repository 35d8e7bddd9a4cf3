#pragma once
// The speed and altitude dials of a session, a part of the session component: every quarter
// second a sample of the drone's position sets each needle's target and the two readings; every
// frame each needle turns part of the way towards its target.
//
//   Bind        the needles "SpeedArrowCurrent" and "AltitudeArrowCurrent", the readings
//               "SpeedValueText" (m/s) and "AltitudeValueText" (m)
//   StartFrom   the first sample's position and time (set-up)
//   MovedTo     the drone was put somewhere without flying there (the race start)
//   Update      the frame's step: a sample when one is due, then the needles turn
//
// The dials' arithmetic: SpeedGaugeRotation, AltitudeGaugeRotation.

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"

namespace velkor::flight {

// The needles' target rotations: about the world z axis by −3.857 degrees per unit flown in a
// quarter second, and by −0.16 degrees per unit of height (dials of 280 units a turn).
engine::Quat SpeedGaugeRotation(float distance);
engine::Quat AltitudeGaugeRotation(float height);

class SessionGauges {
public:
    void Bind(engine::Scene& scene);
    void StartFrom(const engine::Vec3& position, float now);
    void MovedTo(const engine::Vec3& position) { previousFramePosition = position; }
    // `position` the drone's, `now` and `frameTime` in seconds.
    void Update(const engine::Vec3& position, float now, float frameTime);

    engine::Quat speedGauge{1.0f, 0.0f, 0.0f, 0.0f};     // target of "SpeedArrowCurrent"
    engine::Quat altitudeGauge{1.0f, 0.0f, 0.0f, 0.0f};  // target of "AltitudeArrowCurrent"
    engine::Vec3 previousFramePosition{0.0f};            // position at the last sample
    float timeForSpeed = 0.0f;                           // time of the last sample

    static constexpr float kGaugeSampleSeconds = 0.25f;  // between samples
    static constexpr float kSpeedNeedleRate = 5.0f;      // slerp factor per second
    static constexpr float kAltitudeNeedleRate = 2.0f;

private:
    static void ShowReading(engine::Text* text, float value, std::string_view unit);

    engine::ObjectRef speedGaugeTransform_;      // "SpeedArrowCurrent"
    engine::ObjectRef altitudeGaugeTransform_;   // "AltitudeArrowCurrent"
    engine::Ref<engine::Text> speedReading_;     // "SpeedValueText", m/s
    engine::Ref<engine::Text> altitudeReading_;  // "AltitudeValueText", m
};

}  // namespace velkor::flight
