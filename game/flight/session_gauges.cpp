/*
 * Turns the drone's position into needle angles and rounded readings. StartFrom sets the baseline;
 * Update then compares the position with the last sample, and once the interval has passed it
 * renews both targets and both texts. The needles turn on every call, sample or not, so they glide
 * between targets. Both steps share the stored targets, and a sample's new targets already count
 * in the same call.
 */
#include "game/flight/session_gauges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/game_object.h"

namespace velkor::flight {
namespace {

constexpr std::string_view kSpeedReading = "SpeedValueText";
constexpr std::string_view kAltitudeReading = "AltitudeValueText";
constexpr std::string_view kSpeedNeedle = "SpeedArrowCurrent";
constexpr std::string_view kAltitudeNeedle = "AltitudeArrowCurrent";

constexpr engine::Vec3 kWorldZ{0.0f, 0.0f, 1.0f};

engine::Text* TextOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

engine::Quat SpeedGaugeRotation(float distance) {
    // The factors come to 3 dial units per unit flown: 2 units give 6, and 6 * 360 / 280 turns the
    // needle by -7.71 degrees.
    return engine::AngleAxis(-(distance * 0.125f * 4.0f * 3.0f * 2.0f) * 360.0f / 280.0f, kWorldZ);
}

engine::Quat AltitudeGaugeRotation(float height) {
    return engine::AngleAxis(-(height * 0.125f) * 360.0f / 280.0f, kWorldZ);
}

void SessionGauges::Bind(engine::Scene& scene) {
    speedGaugeTransform_ = scene.Find(kSpeedNeedle);
    altitudeGaugeTransform_ = scene.Find(kAltitudeNeedle);
    speedReading_ = TextOf(scene.Find(kSpeedReading));
    altitudeReading_ = TextOf(scene.Find(kAltitudeReading));
}

void SessionGauges::StartFrom(const engine::Vec3& position, float now) {
    // Without this baseline the first sample would measure the distance from the origin.
    previousFramePosition = position;
    timeForSpeed = now;
}

void SessionGauges::Update(const engine::Vec3& position, float now, float frameTime) {
    // The strict comparison also keeps elapsed above zero for the division below.
    if (const float elapsed = now - timeForSpeed; elapsed > kGaugeSampleSeconds) {
        timeForSpeed = now;
        const float distance = engine::Distance(previousFramePosition, position);
        speedGauge = SpeedGaugeRotation(distance);
        previousFramePosition = position;
        altitudeGauge = AltitudeGaugeRotation(position.y);
        // The speed divides by the time that really passed, not the nominal quarter second: 2.6
        // units in 0.26 s read "10 m/s".
        ShowReading(speedReading_.Get(), distance / elapsed, " m/s");
        ShowReading(altitudeReading_.Get(), position.y, " m");
    }
    auto turn = [](engine::GameObject* needle, const engine::Quat& target, float factor) {
        if (!needle) return;
        engine::Transform& t = needle->GetTransform();
        // The cap stops a long frame from turning the needle past its target: 0.5 s at rate 5
        // would give 2.5.
        t.SetRotation(engine::Slerp(t.Rotation(), target, std::min(factor, 1.0f)));
    };
    turn(speedGaugeTransform_.Get(), speedGauge, frameTime * kSpeedNeedleRate);
    turn(altitudeGaugeTransform_.Get(), altitudeGauge, frameTime * kAltitudeNeedleRate);
}

// A dial's reading in whole units, rounded; written only when it changes, and without the heap.
void SessionGauges::ShowReading(engine::Text* text, float value, std::string_view unit) {
    if (!text || !std::isfinite(value)) return;
    constexpr float kLargest = 1.0e6f;
    char digits[32];
    // The clamp keeps lround within the range of long; the precision argument bounds the unit,
    // since a string view need not end in a null.
    const int n = std::snprintf(digits, sizeof digits, "%ld%.*s",
                                std::lround(std::clamp(value, -kLargest, kLargest)),
                                static_cast<int>(unit.size()), unit.data());
    const std::string_view shown(digits, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (text->GetText() != shown) text->SetText(shown);
}

}  // namespace velkor::flight
