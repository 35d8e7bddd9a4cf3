#pragma once
// A drop-down: a caption showing the chosen option; a press opens the list of options, drawn
// over everything else; a tap on an option chooses it and closes the list, and a press anywhere
// outside the list closes it and presses nothing else. The change handler runs whenever the
// chosen index changes.
//
// The open list stays on the screen: it hangs below the caption when it fits there whole, else
// stands above it when it fits there whole, else takes the side with more room, cut to the
// screen less a margin. A cut list scrolls like a scroll view (it is one: the list carries a
// ScrollRect over a masked viewport): a drag over it moves its options, as does a mouse wheel
// given to UiSystem::HandleScroll (the application feeds it the mouse wheel); a press that turns
// into a drag chooses nothing; a slim bar at its right shows where it is. It opens scrolled so
// that the chosen option shows, and is placed again when the screen changes size while it is
// open. With the keys (navigation.h), submit opens it, up and down go through its options
// (scrolling each into view), and submit chooses one.
//
// The list's objects: "Dropdown List" (Canvas sorting over all, InputRaycaster, Image, ScrollRect)
// > "Viewport" (RectMask) > "Content" > "Item k" (Image, DropdownItem) > "Item Label"; and
// "Dropdown List" > "Scrollbar" (Image, Scrollbar, shown only while the list is cut)
// > "Sliding Area" > "Handle".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class DropdownItem;
class ScrollRect;
class Text;

class Dropdown : public Selectable {
public:
    // How the opened list looks. Definitions with their defaults.
    struct ListStyle {
        float itemHeight = 56.0f;                      // canvas units [56]
        float padding = 6.0f;                          // around the items [6]
        int fontSize = 26;                             // [26]
        std::string panelSprite = "panel";             // nine-sliced ["panel"]
        Color panelColor{0.12f, 0.13f, 0.17f, 1.0f};   // [dark slate]
        Color itemColor{1.0f, 1.0f, 1.0f, 0.0f};       // unchosen options [clear]
        Color chosenColor{0.81f, 0.38f, 0.78f, 1.0f};  // the chosen option [highlight]
        Color textColor{1.0f, 1.0f, 1.0f, 1.0f};       // [white]
        float screenMargin = 8.0f;  // canvas units kept clear at the screen's edges [8]
        float barWidth = 8.0f;      // the scroll bar of a cut list, canvas units [8]
        Color barColor{1.0f, 1.0f, 1.0f, 0.10f};       // its track [faint]
        Color handleColor{0.62f, 0.64f, 0.72f, 1.0f};  // its handle [light grey]
    };

    const std::vector<std::string>& Options() const { return options_; }  // [none]
    void SetOptions(std::vector<std::string> options);  // keeps the index inside the new list
    void AddOption(std::string option);
    int Value() const { return value_; }  // [0]
    void SetValue(int index);             // clamped to the options; runs the handler on a change
    void SetValueWithoutNotify(int index);
    Text* CaptionText() const { return caption_.Get(); }  // shows the chosen option [none]
    void SetCaptionText(Text* caption);

    bool IsExpanded() const { return expanded_; }
    void Show();  // opens the list
    void Hide();
    GameObject* ListObject() const { return list_.Get(); }  // the open (or last opened) list
    ScrollRect* ListScroll() const;  // the list's scroller [none before the first opening]
    // Places the open list again for the present screen and shows the chosen option (the UI
    // system calls it when the screen changes size).
    void PlaceOpenList();
    // The open list's option `index`, or nullptr (closed, or no such option).
    DropdownItem* OptionItem(int index) const;
    // Scrolls the open list just far enough that option `index` shows whole.
    void ScrollToOption(int index) const;

    ListStyle listStyle;
    std::function<void(int)> onValueChanged;  // [none]

    void OnClick(const PointerEventData& event) override;
    void OnSubmit() override;  // opens the list
    void Choose(int index);    // an option of the list was pressed

private:
    void RefreshCaption() const;
    void BuildList();
    void PlaceList();
    void ScrollToChosen() const;

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    ObjectRef list_;
    bool expanded_ = false;
    std::uint32_t optionsVersion_ = 1;
    std::uint32_t listBuiltFor_ = 0;
};

// One option of an open list.
class DropdownItem : public UiComponent {
public:
    DropdownItem(Dropdown* owner, int index) : owner_(owner), index_(index) {}
    int Index() const { return index_; }
    bool TakesPress() const override { return true; }
    void OnClick(const PointerEventData& event) override;

private:
    Ref<Dropdown> owner_;
    int index_;
};

}  // namespace engine
