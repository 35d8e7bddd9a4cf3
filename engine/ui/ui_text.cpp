/*
 * Changes a text's settings and reports what has to be redone. A setter whose value is already in
 * place returns early, so calling it each frame costs no new layout. Those that affect the layout
 * go through ShapeChanged, which raises the shape version; colour, raycast target and caret call
 * Changed alone and leave that version as it was.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);  // keeps its storage: a text changing every frame does not allocate
    ShapeChanged();
}

void Text::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void Text::SetFontSize(int size) {
    size = std::clamp(size, 1, 300);
    if (size == fontSize_) return;
    fontSize_ = size;
    ShapeChanged();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    ShapeChanged();
}

void Text::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    ShapeChanged();
}

void Text::SetLineSpacing(float spacing) {
    // Zero, negative and NaN spacings fail the comparison and become 1; 12 becomes 10.
    spacing = spacing > 0.0f ? std::min(spacing, 10.0f) : 1.0f;
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    ShapeChanged();
}

void Text::SetBestFit(bool on, int minSize) {
    minSize = std::clamp(minSize, 1, 300);
    if (on == bestFit_ && minSize == bestFitMin_) return;
    bestFit_ = on;
    bestFitMin_ = minSize;
    ShapeChanged();
}

void Text::SetRaycastTarget(bool target) {
    if (target == raycastTarget_) return;
    raycastTarget_ = target;
    Changed();
}

void Text::SetShowsCaret(bool caret) {
    if (caret == caret_) return;
    caret_ = caret;
    Changed();
}

}  // namespace engine
