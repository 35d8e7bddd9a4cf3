#pragma once
// A picture on a rect: a sprite by name, tinted, drawn whole, nine-sliced or filled from the
// left (bars and gauges). With no sprite (or an unknown name, which is warned about once) it is
// a plain block of its colour. An image whose colour is fully transparent draws nothing but can
// still take touches.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_component.h"

namespace engine {

enum class ImageType : std::uint8_t {
    Simple,  // the sprite stretched over the rect
    Sliced,  // the sprite's borders kept at their size, the middle stretched
    Filled,  // the left FillAmount() of the sprite over the left part of the rect
};

class Image : public UiComponent {
public:
    Image() = default;
    explicit Image(std::string_view sprite, Color color = Color{})
        : sprite_(sprite), color_(color) {}

    const std::string& SpriteName() const { return sprite_; }  // [none: a plain block]
    void SetSprite(std::string_view name);
    Color GetColor() const { return color_; }  // the tint [white]
    void SetColor(Color color);
    ImageType Type() const { return type_; }  // [simple]
    void SetType(ImageType type);
    float FillAmount() const { return fill_; }  // [1]
    void SetFillAmount(float amount);           // clamped to [0, 1]; not a number gives 0
    bool RaycastTarget() const { return raycastTarget_; }  // takes touches [yes]
    void SetRaycastTarget(bool target);

private:
    friend class UiSystem;
    std::string sprite_;
    Color color_;
    ImageType type_ = ImageType::Simple;
    float fill_ = 1.0f;
    bool raycastTarget_ = true;
    // The sprite looked up in the library, kept until the name or the library changes.
    SpriteId spriteId_ = kNoSprite;
    std::uint32_t spriteGeneration_ = 0;
    bool warnedUnknown_ = false;
};

}  // namespace engine
