#pragma once
// Widgets the player presses. A Selectable has a pressable state ("interactable") and tints its
// target image by its state: pressed while a finger is down on it, greyed while not pressable,
// its selected colour while the keys or a controller have moved the selection onto it (the UI
// system then also draws a frame around it; navigation.h). A press on an interactable
// selectable makes its object the UI system's currently selected object (the skins shop reads
// which button was pressed from it).
//
// Button: its press handler runs when a press that went down on it is released over it, as
// phones do: a finger that slides off (or starts scrolling a list) presses nothing. A disabled
// Button component takes no press at all; its image still draws and still covers what is
// beneath it.

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/navigation.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Image;

enum class SelectionState { Normal, Selected, Pressed, Disabled };

struct ColorBlock {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    // While the navigation's highlight is on it [as normal: the frame around it shows it].
    Color selected{1.0f, 1.0f, 1.0f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public UiComponent {
public:
    bool Interactable() const { return interactable_; }  // the pressable state [yes]
    void SetInteractable(bool interactable);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The image the state tints [the Image on this object].
    Image* TargetGraphic() const;
    void SetTargetGraphic(Image* image);

    SelectionState State() const;
    Color StateTint() const;  // multiplies the target image's colour
    bool IsPressed() const { return pressed_; }
    bool IsHighlighted() const { return highlighted_; }  // the navigation's selection is on it
    bool IsInteractableNow() const { return interactable_ && IsActiveAndEnabled(); }

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    // --- Keys and controller (navigation.h) ---------------------------------------------------
    virtual bool TakesNavigation() const { return true; }  // whether the keys may select it
    // Submit on the selection: a button presses, a toggle flips, a drop-down opens [nothing].
    virtual void OnSubmit() {}
    // A direction on the selection; true when the widget takes it itself (a slider's left and
    // right) instead of letting the selection move on [false].
    virtual bool OnNavigate(NavigationMove /*move*/) { return false; }

private:
    friend class UiSystem;
    void SetHighlighted(bool highlighted);

    bool interactable_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    ColorBlock colors_;
    Ref<Image> target_;
    bool hasTarget_ = false;
};

class Button : public Selectable {
public:
    Button() = default;
    explicit Button(std::function<void()> handler) : onClick(std::move(handler)) {}

    std::function<void()> onClick;  // the press handler [none]

    void OnClick(const PointerEventData& event) override;
    void OnSubmit() override { Press(); }
    void Press();  // as a completed press would, when pressable (for automation and tests)
};

}  // namespace engine
