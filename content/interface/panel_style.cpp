/*
 * Shared building blocks for interface panels: a backdrop, two kinds of icon button and the set-up
 * of key navigation. The button builders first create a button without a caption in the caller's
 * face colour, then lay the icon, and for one of them a label, on it as children sized from the
 * button's rect. The builders return what they made, so that callers can adjust it further.
 */
#include "content/interface/panel_style.h"

#include <algorithm>
#include <utility>

namespace velkor::content::panel_style {

// Does nothing when the object has no Canvas. `first` may name several starting widgets: the
// options panel passes one from each of its pages.
void MakeNavigable(engine::GameObject& canvas, std::vector<engine::Ref<engine::Selectable>> first) {
    auto* layer = canvas.GetComponent<engine::Canvas>();
    if (!layer) return;
    layer->SetNavigable(true);
    layer->SetFirstSelected(std::move(first));
}

engine::Image& Backdrop(engine::Scene& scene, engine::GameObject& parent, std::string_view name,
                        const engine::RectDef& rect, engine::Color color) {
    return engine::CreateImage(scene, parent, name, rect, "panel", color,
                               engine::ImageType::Sliced);
}

engine::Button& IconButton(engine::Scene& scene, engine::GameObject& parent, std::string_view name,
                           const engine::RectDef& rect, std::string_view icon,
                           std::function<void()> onClick, engine::Color face) {
    engine::WidgetStyle style;
    style.face = face;
    engine::Button& button =
        engine::CreateButton(scene, parent, name, rect, "", std::move(onClick), style);
    // Taken from the shorter side so that the square icon fits any shape: a 100 by 88 button gets
    // an icon of 88 × 0.6 = 52.8.
    const float side = std::min(rect.size.x, rect.size.y) * 0.6f;
    engine::CreateImage(scene, button.Object(), "Icon",
                        engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, engine::Vec2{side}), icon,
                        kText);
    return button;
}

engine::Button& LabelledButton(engine::Scene& scene, engine::GameObject& parent,
                               std::string_view name, const engine::RectDef& rect,
                               std::string_view icon, std::string_view labelName,
                               std::string_view label, std::function<void()> onClick,
                               engine::Color face) {
    engine::WidgetStyle style;
    style.face = face;
    engine::Button& button =
        engine::CreateButton(scene, parent, name, rect, "", std::move(onClick), style);
    // Placed by their left edges (the anchor is the pivot): the icon, then the label after it.
    const float side = rect.size.y * 0.5f;
    // Everything scales with the height. For a 400 by 100 button the inset is 30 and the icon 50,
    // so the text starts at 30 + 50 + 15 = 95 and is 400 − 95 − 30 = 275 wide. The width must
    // exceed 1.25 times the height, or no room is left for the label.
    const float inset = rect.size.y * 0.3f;
    engine::CreateImage(scene, button.Object(), "Icon",
                        engine::RectDef::At({0.0f, 0.5f}, {inset, 0.0f}, engine::Vec2{side}), icon,
                        kText);
    const float textLeft = inset + side + inset * 0.5f;
    engine::CreateText(scene, button.Object(), labelName,
                       engine::RectDef::At({0.0f, 0.5f}, {textLeft, 0.0f},
                                           {rect.size.x - textLeft - inset, rect.size.y * 0.8f}),
                       label, 32, engine::TextAnchor::MiddleCenter, kText)
        .SetBestFit(true, 16);
    return button;
}

}  // namespace velkor::content::panel_style
