/*
 * Steps a scale up and down between two limits and applies it to an object looked up by name when
 * a run starts. Update does nothing until ActivateAnimation is called; after that, grow holds the
 * direction and scaleTimes counts the finished pulses.
 */
#include "game/gameplay_ui/scale_animation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace velkor::gameplay_ui {

void ScaleAnimation::ActivateAnimation(std::string_view objectN) {
    objectName = objectN;
    target_ = GetScene().Find(objectName);
    scaleTimes = 0;
    animationIsActive = true;
    grow = true;
}

void ScaleAnimation::Update() {
    if (!animationIsActive) return;
    if (grow) {
        // Turning takes a frame of its own, in which the scale stays put.
        if (actualScale < maxScale)
            actualScale += stepScale;
        else
            grow = false;
    } else if (actualScale > minScale) {
        actualScale -= stepScale;
    } else {
        grow = true;
        ++scaleTimes;
        if (scaleTimes > scaleTimesMax) {
            scaleTimes = 0;
            animationIsActive = false;
            ShowScale(1.0f);
        }
    }
    ShowScale(actualScale);
}

void ScaleAnimation::ShowScale(float scale) const {
    engine::GameObject* object = target_.Get();
    // An object that is missing only skips the drawing; the pulses are still counted, so the run
    // ends as usual.
    if (!object) return;
    // Interface objects are drawn from their rect; anything else by its transform.
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->SetLocalScale(engine::Vec3{scale});
    else
        object->GetTransform().SetLocalScale(engine::Vec3{scale});
}

}  // namespace velkor::gameplay_ui
