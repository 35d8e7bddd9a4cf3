/*
 * Runs a timed grow-and-drift on the object's RectTransform. ActivateAnimation resets the state
 * and draws the speeds, then Update advances scale and offset by elapsed time, so the pace doesn't
 * depend on the frame rate. Only the scale ends a run; the offset has no limit of its own.
 */
#include "game/gameplay_ui/reward_text_animator.h"

#include "engine/scene/game_object.h"
#include "engine/scene/services.h"
#include "engine/ui/rect_transform.h"

namespace velkor::gameplay_ui {

void RewardTextAnimator::ShowScale() {
    // Interface objects are scaled through their rect, which the interface lays out and draws.
    if (auto* rect = Object().GetComponent<engine::RectTransform>())
        rect->SetLocalScale({scaleActual, scaleActual, 0.0f});
}

void RewardTextAnimator::ShowOffset() {
    if (auto* rect = Object().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({transformActual, transformActual});
}

void RewardTextAnimator::SetUp() {
    ShowScale();
}

void RewardTextAnimator::ActivateAnimation() {
    engine::Random& random = Platform().GetRandom();
    scaleSpeed = random.Range(scaleSpeedMin, scaleSpeedMax);
    transformSpeed = random.Range(transformSpeedMin, transformSpeedMax);
    scaleActual = 0.0f;
    transformActual = 0.0f;
    activated = true;
    ShowOffset();
}

void RewardTextAnimator::Update() {
    const float dt = Platform().GetTime().DeltaTime();
    if (activated) {
        scaleActual += dt * scaleSpeed;
        ShowScale();
        transformActual += transformRight ? dt * transformSpeed : -dt * transformSpeed;
        ShowOffset();
    }
    // At 4 per second and a scaleMax of 4, this is met just after one second. Resetting the scale
    // to 0 both hides the text and keeps the test false until the next start.
    if (scaleActual > scaleMax) {
        scaleActual = 0.0f;
        activated = false;
        ShowScale();
    }
}

}  // namespace velkor::gameplay_ui
