#pragma once
// A string drawn in its rect with the UI's font stack: colour, size (canvas units), alignment,
// wrapping and line spacing, optionally shrunk to fit ("best fit"). It is laid out again only
// when the string, one of those settings, the rect's size or the canvas scale changes.
// Texts take no touches unless asked to, so a label never hides its button.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public UiComponent {
public:
    Text() = default;
    explicit Text(std::string_view text, int fontSize = 30,
                  TextAnchor alignment = TextAnchor::UpperLeft)
        : text_(text), fontSize_(fontSize), alignment_(alignment) {}

    const std::string& GetText() const { return text_; }  // UTF-8 [empty]
    void SetText(std::string_view text);
    Color GetColor() const { return color_; }  // [white]
    void SetColor(Color color);
    int FontSize() const { return fontSize_; }           // canvas units [30]
    void SetFontSize(int size);                          // clamped to 1..300
    TextAnchor Alignment() const { return alignment_; }  // [upper left]
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return wrap_; }  // break lines at the rect's width [yes]
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }  // [1]
    void SetLineSpacing(float spacing);
    // Shrinks the size (down to minSize) until the text fits its rect [off, 10].
    bool BestFit() const { return bestFit_; }
    int BestFitMinSize() const { return bestFitMin_; }
    void SetBestFit(bool on, int minSize = 10);
    bool RaycastTarget() const { return raycastTarget_; }  // [no]
    void SetRaycastTarget(bool target);
    // Input fields draw a caret after the last character while they have the focus.
    bool ShowsCaret() const { return caret_; }
    void SetShowsCaret(bool caret);

    // The layout the UI system made last (pixels of LaidOutPixelSize(), y up from the rect's
    // bottom-left corner).
    const TextLayout& Layout() const { return layout_; }
    int LaidOutPixelSize() const { return key_.pixelSize; }

private:
    friend class UiSystem;
    void ShapeChanged() {
        ++shapeVersion_;
        Changed();
    }

    std::string text_;
    Color color_;
    int fontSize_ = 30;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    bool raycastTarget_ = false;
    bool caret_ = false;

    // What the present layout was made from.
    struct ShapeKey {
        std::uint32_t shapeVersion = 0;
        int pixelSize = 0;
        float width = 0.0f, height = 0.0f;  // pixels
        std::uint32_t epoch = 0;
        float scale = 0.0f;  // pixels per canvas unit
    };
    std::uint32_t shapeVersion_ = 1;
    ShapeKey key_;
    int laidOutFor_ = 0;  // the size asked for when it was laid out (best fit may shrink it)
    TextLayout layout_;
};

}  // namespace engine
