#pragma once
// The big message in the middle of the gameplay screen (the countdown's digits, "GO!", the number
// of each gate passed): each time it is started it grows from nothing to four times its size
// while it drifts diagonally, then vanishes, in about a second. On the object tagged
// "RewardText", whose RectTransform it moves and scales; the session reaches it through
// flight::RewardAnimation.

#include "engine/scene/component.h"
#include "game/flight/reward_animation.h"

namespace velkor::gameplay_ui {

class RewardTextAnimator final : public engine::Component, public flight::RewardAnimation {
public:
    void SetUp() override;   // invisible until started
    void Update() override;  // grows and drifts; past scaleMax, ends and vanishes
    // Starts afresh from scale 0 at the anchor, with speeds drawn from their ranges.
    void ActivateAnimation() override;
    bool IsAnimActive() const override { return activated; }

    bool activated = false;
    float scaleActual = 0.0f;
    float scaleMax = 4.0f;    // the scale at which it ends
    float scaleSpeed = 3.0f;  // scale per second, drawn at each start
    float scaleSpeedMin = 4.0f;
    float scaleSpeedMax = 4.0f;
    float transformActual = 0.0f;   // offset from the anchor on x and y, interface units
    float transformSpeed = 100.0f;  // units per second, drawn at each start
    float transformSpeedMin = 100.0f;
    float transformSpeedMax = 300.0f;
    bool transformRight = true;  // drifts up and right; false: down and left

private:
    void ShowScale();
    void ShowOffset();
};

}  // namespace velkor::gameplay_ui
