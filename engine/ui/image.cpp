/*
 * Keeps what a picture shows. A setter given the value already held returns before Changed(), so
 * setting the same look again costs nothing.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(std::string_view name) {
    if (name == sprite_) return;
    sprite_.assign(name);
    // The id kept from the last lookup belongs to the old name, so it must not outlive it.
    spriteGeneration_ = 0;
    warnedUnknown_ = false;
    Changed();
}

void Image::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void Image::SetType(ImageType type) {
    if (type == type_) return;
    type_ = type;
    Changed();
}

void Image::SetFillAmount(float amount) {
    amount = amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f;  // NaN compares false: 0
    if (amount == fill_) return;
    fill_ = amount;
    Changed();
}

void Image::SetRaycastTarget(bool target) {
    if (target == raycastTarget_) return;
    raycastTarget_ = target;
    Changed();
}

}  // namespace engine
