#pragma once
// Building interface objects in code, as the scenes' content does. Each call makes the scene
// objects of one widget (named as below) under `parent` and returns its main component.
//
//   CreateCanvas       "name": RectTransform, Canvas, CanvasScaler, InputRaycaster
//   CreateRect         an empty rect (a group to show, hide or move together)
//   CreateImage, CreateText
//   CreateButton       Image "button" + Button; child "Text"
//   CreateToggle       Toggle; children "Background" (Image) > "Checkmark" (Image), "Label"
//   CreateSlider       Slider; "Background", "Fill Area" > "Fill", "Handle Slide Area" > "Handle"
//   CreateDropdown     Image + Dropdown; children "Label", "Arrow"
//   CreateInputField   Image + InputField; children "Placeholder", "Text"
//   CreateScrollView   Image + ScrollRect; "Viewport" (RectMask) > "Content";
//                      "Scrollbar Vertical" (Image + Scrollbar) > "Sliding Area" > "Handle"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"

namespace engine {

class GameObject;
class Scene;

// Where a new rect goes, in canvas units.
struct RectDef {
    Vec2 anchorMin{0.5f, 0.5f};  // [middle of the parent]
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};  // anchored position [0, 0]
    Vec2 size{100.0f, 100.0f};  // size delta [100 x 100]

    // Anchored at one point of the parent (0..1 each way), with the pivot there too.
    static RectDef At(Vec2 anchor, Vec2 position, Vec2 size) {
        return RectDef{anchor, anchor, anchor, position, size};
    }
    // Filling the parent, inset by `margin` on every side.
    static RectDef Fill(float margin = 0.0f) {
        return RectDef{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{-2.0f * margin}};
    }
};

// Colours of the widgets the calls below make.
struct WidgetStyle {
    Color face{0.20f, 0.22f, 0.29f, 1.0f};        // button and field faces [slate]
    Color accent{0.81f, 0.38f, 0.78f, 1.0f};      // fills, check marks, handles [the highlight]
    Color track{0.30f, 0.32f, 0.40f, 1.0f};       // slider and scroll bar tracks [grey slate]
    Color text{1.0f, 1.0f, 1.0f, 1.0f};           // [white]
    Color placeholder{0.6f, 0.62f, 0.68f, 1.0f};  // [grey]
    int fontSize = 28;                            // [28]
};

Canvas& CreateCanvas(Scene& scene, std::string_view name, int sortOrder = 0);
RectTransform& CreateRect(Scene& scene, GameObject& parent, std::string_view name,
                          const RectDef& rect);
Image& CreateImage(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                   std::string_view sprite = "", Color color = Color{},
                   ImageType type = ImageType::Simple);
Text& CreateText(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                 std::string_view text, int fontSize = 28,
                 TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color{});
Button& CreateButton(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                     std::string_view label, std::function<void()> onClick = {},
                     const WidgetStyle& style = {});
Toggle& CreateToggle(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                     std::string_view label, bool isOn = false, const WidgetStyle& style = {});
Slider& CreateSlider(Scene& scene, GameObject& parent, std::string_view name, const RectDef& rect,
                     float min = 0.0f, float max = 1.0f, float value = 0.0f,
                     const WidgetStyle& style = {});
Dropdown& CreateDropdown(Scene& scene, GameObject& parent, std::string_view name,
                         const RectDef& rect, std::vector<std::string> options,
                         const WidgetStyle& style = {});
InputField& CreateInputField(Scene& scene, GameObject& parent, std::string_view name,
                             const RectDef& rect, std::string_view placeholder,
                             ContentType type = ContentType::Standard, int characterLimit = 0,
                             const WidgetStyle& style = {});
// The content starts as tall as `contentHeight` and fills the viewport's width.
ScrollRect& CreateScrollView(Scene& scene, GameObject& parent, std::string_view name,
                             const RectDef& rect, float contentHeight,
                             const WidgetStyle& style = {});

}  // namespace engine
