/*
 * Builds ready-made widgets out of scene objects: each function makes the widget's object under a
 * parent, adds child objects for its pictures and texts, then hands those parts to the widget
 * component. Make gives an object its rect, and the image, text and rect helpers build on it. The
 * objects are created in the scene, and the returned references point at their components. Later
 * children are drawn over earlier ones, so the order of creation is also the order of layers.
 */
#include "engine/ui/widgets.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

// The size goes in as a size delta: on an axis where the anchors differ it is added to the
// stretched length, so negative numbers below mean an inset.
GameObject& Make(Scene& scene, GameObject* parent, std::string_view name, const RectDef& def) {
    GameObject& object = scene.CreateObject(name, parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(def.anchorMin, def.anchorMax);
    rect.SetPivot(def.pivot);
    rect.SetAnchoredPosition(def.position);
    rect.SetSizeDelta(def.size);
    return object;
}

// Darkens the colour but keeps its alpha, so a translucent face stays as translucent.
Color Dim(Color c, float factor) {
    return Color{c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace

// The canvas object is created without a parent. The InputRaycaster is what lets its graphics take
// pointers; without one enabled, hit-testing passes the canvas by.
Canvas& CreateCanvas(Scene& scene, std::string_view name, int sortOrder) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortOrder(sortOrder);
    object.AddComponent<CanvasScaler>();
    object.AddComponent<InputRaycaster>();
    return canvas;
}

RectTransform& CreateRect(Scene& scene, GameObject& parent, std::string_view name,
                          const RectDef& rect) {
    return *Make(scene, &parent, name, rect).GetComponent<RectTransform>();
}

Image& CreateImage(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                   std::string_view sprite, Color color, ImageType type) {
    auto& image = Make(scene, &parent, name, rect).AddComponent<Image>(sprite, color);
    image.SetType(type);
    return image;
}

Text& CreateText(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                 std::string_view text, int fontSize, TextAnchor alignment, Color color) {
    auto& label = Make(scene, &parent, name, rect).AddComponent<Text>(text, fontSize, alignment);
    label.SetColor(color);
    return label;
}

Button& CreateButton(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                     std::string_view label, std::function<void()> onClick,
                     const WidgetStyle& style) {
    GameObject& object = Make(scene, &parent, name, rect);
    object.AddComponent<Image>("button", style.face).SetType(ImageType::Sliced);
    auto& button = object.AddComponent<Button>(std::move(onClick));
    // The label is no raycast target, so presses go through it to the face. Best fit shrinks a
    // long label down to size 12.
    auto& text = CreateText(scene, object, "Text", RectDef::Fill(8.0f), label, style.fontSize,
                            TextAnchor::MiddleCenter, style.text);
    text.SetBestFit(true, 12);
    return button;
}

Toggle& CreateToggle(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                     std::string_view label, bool isOn, const WidgetStyle& style) {
    GameObject& object = Make(scene, &parent, name, rect);
    auto& toggle = object.AddComponent<Toggle>();
    // The box is a square as tall as the widget, so rect.size.y must be the real height, not an
    // inset from stretched anchors. The slider's and dropdown's proportions rest on the same rule.
    const float box = rect.size.y;
    auto& background = CreateImage(
        scene, object, "Background",
        RectDef{Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{0.0f}, Vec2{box}},
        "panel", style.face, ImageType::Sliced);
    auto& check = CreateImage(scene, background.Object(), "Checkmark", RectDef::Fill(box * 0.12f),
                              "check", style.accent);
    // The label takes what the box and a gap of 12 leave. With a height of 60 it is 72 narrower
    // than the toggle and its middle moves 36 to the right, so it runs from 72 to the right edge.
    auto& text = CreateText(scene, object, "Label",
                            RectDef{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f},
                                    Vec2{(box + 12.0f) * 0.5f, 0.0f}, Vec2{-(box + 12.0f), 0.0f}},
                            label, style.fontSize, TextAnchor::MiddleLeft, style.text);
    text.SetBestFit(true, 12);
    text.SetRaycastTarget(true);  // a press on the label flips the toggle too
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    // The starting state is set without notifying, and the check is shown or hidden to match it.
    toggle.SetIsOnWithoutNotify(isOn);
    check.SetEnabled(isOn);
    return toggle;
}

Slider& CreateSlider(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                     float min, float max, float value, const WidgetStyle& style) {
    GameObject& object = Make(scene, &parent, name, rect);
    auto& slider = object.AddComponent<Slider>();
    // The bar is thinner than the handle: a height of 40 gives a bar of 14 and a handle of 40.
    const float bar = rect.size.y * 0.35f;
    const RectDef band{Vec2{0.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{0.0f, bar}};
    CreateImage(scene, object, "Background", band, "bar", style.track, ImageType::Sliced);
    RectTransform& fillArea = CreateRect(scene, object, "Fill Area", band);
    auto& fill = CreateImage(scene, fillArea.Object(), "Fill", RectDef::Fill(), "bar", style.accent,
                             ImageType::Sliced);
    const float knob = rect.size.y;
    // Inset by half a handle on each side, so the handle's middle travels from 20 to width - 20
    // when it is 40 wide, and its edges stay within the slider.
    RectTransform& slideArea =
        CreateRect(scene, object, "Handle Slide Area",
                   RectDef{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{-knob, 0.0f}});
    auto& handle =
        CreateImage(scene, slideArea.Object(), "Handle",
                    RectDef{Vec2{0.0f}, Vec2{0.0f, 1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{knob, 0.0f}},
                    "circle", Color{});
    // The fill reaches the handle's middle: its area is inset like the handle's travel.
    fillArea.SetSizeDelta(Vec2{-knob, bar});
    slider.SetTargetGraphic(&handle);
    slider.SetRange(min, max);
    slider.SetFillRect(fill.Object().GetComponent<RectTransform>());
    slider.SetHandleRect(handle.Object().GetComponent<RectTransform>());
    // The value comes last, when the range and the rects that show it are in place; building the
    // slider notifies nobody.
    slider.SetValueWithoutNotify(value);
    return slider;
}

Dropdown& CreateDropdown(Scene& scene, GameObject& parent, std::string_view name,
                         const RectDef& rect, std::vector<std::string> options,
                         const WidgetStyle& style) {
    GameObject& object = Make(scene, &parent, name, rect);
    object.AddComponent<Image>("button", style.face).SetType(ImageType::Sliced);
    auto& dropdown = object.AddComponent<Dropdown>();
    const float arrow = rect.size.y * 0.5f;
    // Leaves room for the arrow on the right. With a height of 60 the arrow is 30, so the caption
    // is 70 narrower and moved 15 to the left: it runs from 20 to width - 50.
    auto& caption = CreateText(scene, object, "Label",
                               RectDef{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f},
                                       Vec2{-arrow * 0.5f, 0.0f}, Vec2{-arrow - 40.0f, -8.0f}},
                               "", style.fontSize, TextAnchor::MiddleLeft, style.text);
    caption.SetBestFit(true, 12);
    CreateImage(scene, object, "Arrow",
                RectDef::At(Vec2{1.0f, 0.5f}, Vec2{-16.0f, 0.0f}, Vec2{arrow}), "arrow_down",
                style.text);
    dropdown.listStyle.fontSize = style.fontSize - 2;
    // Options in the open list are as tall as the closed dropdown.
    dropdown.listStyle.itemHeight = rect.size.y;
    dropdown.listStyle.chosenColor = style.accent;
    // The caption is handed over before the options, so it is known when they arrive; until then
    // it is empty.
    dropdown.SetCaptionText(&caption);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& CreateInputField(Scene& scene, GameObject& parent, std::string_view name,
                             const RectDef& rect, std::string_view placeholder, ContentType type,
                             int characterLimit, const WidgetStyle& style) {
    GameObject& object = Make(scene, &parent, name, rect);
    object.AddComponent<Image>("panel", Dim(style.face, 0.8f)).SetType(ImageType::Sliced);
    auto& field = object.AddComponent<InputField>();
    // Placeholder and typed text share this rect, font size and alignment, so what is typed starts
    // where the hint stood. Neither wraps, which keeps them on one line.
    const RectDef inside = RectDef::Fill(12.0f);
    auto& hint = CreateText(scene, object, "Placeholder", inside, placeholder, style.fontSize,
                            TextAnchor::MiddleLeft, style.placeholder);
    hint.SetWrap(false);
    auto& shown = CreateText(scene, object, "Text", inside, "", style.fontSize,
                             TextAnchor::MiddleLeft, style.text);
    shown.SetWrap(false);
    // The content type and the limit are in place before the field gets its texts.
    field.SetContentType(type);
    field.SetCharacterLimit(characterLimit);
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&hint);
    return field;
}

ScrollRect& CreateScrollView(Scene& scene, GameObject& parent, std::string_view name,
                             const RectDef& rect, float contentHeight, const WidgetStyle& style) {
    GameObject& object = Make(scene, &parent, name, rect);
    object.AddComponent<Image>("panel", Dim(style.face, 0.7f)).SetType(ImageType::Sliced);
    auto& scroll = object.AddComponent<ScrollRect>();
    const float barWidth = 24.0f;
    // The viewport runs from 8 to width - 40, with 8 free above and below. The bar beside it
    // covers width - 32 to width - 8, which leaves a gap of 8 between them.
    RectTransform& viewport =
        CreateRect(scene, object, "Viewport",
                   RectDef{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f, 0.5f}, Vec2{8.0f, 0.0f},
                           Vec2{-barWidth - 24.0f, -16.0f}});
    // Clips the content to the viewport; without it, rows scrolled out would show over the frame
    // and beyond.
    viewport.Object().AddComponent<RectMask>();
    // Anchored and pivoted at the viewport's top edge, so a change of height grows or shrinks the
    // content at its lower end.
    RectTransform& content =
        CreateRect(scene, viewport.Object(), "Content",
                   RectDef{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f},
                           Vec2{0.0f, contentHeight}});

    auto& track = CreateImage(scene, object, "Scrollbar Vertical",
                              RectDef{Vec2{1.0f, 0.0f}, Vec2{1.0f}, Vec2{1.0f, 0.5f},
                                      Vec2{-8.0f, 0.0f}, Vec2{barWidth, -16.0f}},
                              "bar", style.track, ImageType::Sliced);
    auto& bar = track.Object().AddComponent<Scrollbar>();
    // An inset of 2 on each side leaves the handle 20 of the track's 24 units.
    RectTransform& area = CreateRect(scene, track.Object(), "Sliding Area", RectDef::Fill(2.0f));
    auto& handle = CreateImage(scene, area.Object(), "Handle", RectDef::Fill(), "panel",
                               style.accent, ImageType::Sliced);
    bar.SetTargetGraphic(&handle);
    bar.SetHandleRect(handle.Object().GetComponent<RectTransform>());
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetVerticalScrollbar(&bar);
    // Set after the viewport, content and bar are connected, since the position depends on how far
    // the content exceeds the viewport.
    scroll.SetVerticalNormalizedPosition(1.0f);
    return scroll;
}

}  // namespace engine
