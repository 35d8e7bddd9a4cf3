/*
 * Runs a drop-down: it keeps the options and the chosen index, mirrors the choice in a caption,
 * and opens a list of clickable items. Show builds the list's objects when they are absent or the
 * options have changed, then colours, places and scrolls them; Hide merely deactivates them for
 * reuse. A click on an item goes through Choose to SetValue, which notifies the handler, and then
 * closes the list. Placement has to come before scrolling, because the scroll position depends on
 * the height the list was given.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Show compares this count with the one the list was built for, so the next opening rebuilds
    // the list.
    ++optionsVersion_;
    if (expanded_) Hide();
    // Clamps the old index to the new options and notifies if it moves: index 4 with three options
    // left becomes 2.
    SetValue(value_);
    // Needed even when the index stays the same, since the text behind it may have changed.
    RefreshCaption();
    Changed();
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    ++optionsVersion_;
    if (expanded_) Hide();
    // The index cannot fall out of range here, but the first option added to an empty list gives
    // the caption something to show.
    RefreshCaption();
    Changed();
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before && onValueChanged) {
        // Runs a copy, so a handler that assigns a new onValueChanged does not replace the
        // callable while it is executing.
        const auto handler = onValueChanged;
        handler(value_);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With four options, -3 becomes 0 and 9 becomes 3. An empty list is handled apart because its
    // upper limit would be -1, below the lower one.
    index = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (index == value_) return;
    value_ = index;
    RefreshCaption();
    Changed();
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = Ref<Text>(caption);
    RefreshCaption();
}

void Dropdown::RefreshCaption() const {
    Text* caption = caption_.Get();
    if (!caption) return;
    // An empty option list leaves value_ at 0, so the index has to be checked here too.
    const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
    caption->SetText(has ? std::string_view(options_[static_cast<std::size_t>(value_)]) : "");
}

void Dropdown::OnClick(const PointerEventData& /*event*/) {
    if (!IsInteractableNow()) return;
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

// Unlike a click, a submit does not toggle: Show returns at once when the list is already open.
void Dropdown::OnSubmit() {
    Show();
}

void Dropdown::Show() {
    if (expanded_ || !IsInteractableNow()) return;
    if (listBuiltFor_ != optionsVersion_ || !list_) BuildList();
    GameObject* list = list_.Get();
    if (!list) return;
    const ScrollRect* scroll = ListScroll();
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    // Colours are set at each opening because the choice may have changed since the list was
    // built.
    if (content) {
        for (GameObject* item : content->Object().Children()) {
            auto* option = item->GetComponent<DropdownItem>();
            auto* face = item->GetComponent<Image>();
            if (option && face)
                face->SetColor(option->Index() == value_ ? listStyle.chosenColor
                                                         : listStyle.itemColor);
        }
    }
    list->SetActive(true);
    // Called directly, since PlaceOpenList does nothing until expanded_ is set below.
    PlaceList();
    ScrollToChosen();
    expanded_ = true;
    Changed();
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    if (GameObject* list = list_.Get()) list->SetActive(false);
    Changed();
}

// The handler runs while the list is still open. If it replaces the options, SetOptions closes the
// list and the Hide here does nothing. Picking the current option notifies nobody but still closes
// the list.
void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

ScrollRect* Dropdown::ListScroll() const {
    GameObject* list = list_.Get();
    return list ? list->GetComponent<ScrollRect>() : nullptr;
}

// Builds the object tree: the list holds a viewport and a scrollbar track, the viewport holds the
// content, and the content holds one item per option. The list starts inactive, and its height is
// left to PlaceList.
void Dropdown::BuildList() {
    Scene& scene = GetScene();
    if (GameObject* old = list_.Get()) scene.Destroy(*old);
    GameObject& list = scene.CreateObject("Dropdown List", &Object());
    list.SetActive(false);
    list.AddComponent<RectTransform>();
    auto& canvas = list.AddComponent<Canvas>();
    // Makes the list a layer of its own at a high sort order, instead of drawing with the canvas
    // the drop-down stands in.
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(30000);
    list.AddComponent<InputRaycaster>();
    auto& panel = list.AddComponent<Image>(listStyle.panelSprite, listStyle.panelColor);
    panel.SetType(ImageType::Sliced);
    auto& scroll = list.AddComponent<ScrollRect>();

    // The options stand in a column as tall as all of them, inside a viewport inset by the
    // padding that shows what the list's height leaves room for.
    const float pad = listStyle.padding;
    GameObject& viewport = scene.CreateObject("Viewport", &list);
    auto& viewRect = viewport.AddComponent<RectTransform>();
    viewRect.SetAnchors(Vec2{0.0f}, Vec2{1.0f});
    // The pivot on the left edge keeps that edge in place when PlaceList narrows the viewport, so
    // the room for the bar opens on the right.
    viewRect.SetPivot(Vec2{0.0f, 0.5f});
    viewRect.SetAnchoredPosition(Vec2{pad, 0.0f});
    viewRect.SetSizeDelta(Vec2{-2.0f * pad});
    viewport.AddComponent<RectMask>();
    GameObject& content = scene.CreateObject("Content", &viewport);
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.SetAnchors(Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
    contentRect.SetPivot(Vec2{0.5f, 1.0f});
    contentRect.SetAnchoredPosition(Vec2{0.0f});
    contentRect.SetSizeDelta(
        Vec2{0.0f, listStyle.itemHeight * static_cast<float>(options_.size())});

    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = scene.CreateObject("Item " + std::to_string(i), &content);
        auto& itemRect = item.AddComponent<RectTransform>();
        itemRect.SetAnchors(Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
        itemRect.SetPivot(Vec2{0.5f, 1.0f});
        // Items hang from the content's top edge: with an itemHeight of 40, item 2 sits at -80.
        itemRect.SetAnchoredPosition(Vec2{0.0f, -listStyle.itemHeight * static_cast<float>(i)});
        itemRect.SetSizeDelta(Vec2{0.0f, listStyle.itemHeight});
        auto& face = item.AddComponent<Image>("panel", listStyle.itemColor);
        face.SetType(ImageType::Sliced);
        // The item remembers its index and hands it back to Choose when clicked.
        item.AddComponent<DropdownItem>(this, static_cast<int>(i));

        GameObject& label = scene.CreateObject("Item Label", &item);
        auto& labelRect = label.AddComponent<RectTransform>();
        labelRect.Stretch();
        labelRect.SetSizeDelta(Vec2{-32.0f, 0.0f});
        auto& text =
            label.AddComponent<Text>(options_[i], listStyle.fontSize, TextAnchor::MiddleLeft);
        text.SetColor(listStyle.textColor);
        // One line per option, because the items have a fixed height.
        text.SetWrap(false);
    }

    // The bar in the right margin, shown only while the list is cut.
    GameObject& track = scene.CreateObject("Scrollbar", &list);
    auto& trackRect = track.AddComponent<RectTransform>();
    trackRect.SetAnchors(Vec2{1.0f, 0.0f}, Vec2{1.0f, 1.0f});
    trackRect.SetPivot(Vec2{1.0f, 0.5f});
    trackRect.SetAnchoredPosition(Vec2{-0.5f * pad, 0.0f});
    trackRect.SetSizeDelta(Vec2{listStyle.barWidth, -2.0f * pad});
    track.AddComponent<Image>("bar", listStyle.barColor).SetType(ImageType::Sliced);
    auto& bar = track.AddComponent<Scrollbar>();
    GameObject& area = scene.CreateObject("Sliding Area", &track);
    area.AddComponent<RectTransform>().Stretch();
    GameObject& handle = scene.CreateObject("Handle", &area);
    auto& handleRect = handle.AddComponent<RectTransform>();
    handleRect.Stretch();
    auto& handleImage = handle.AddComponent<Image>("panel", listStyle.handleColor);
    handleImage.SetType(ImageType::Sliced);
    bar.SetTargetGraphic(&handleImage);
    bar.SetHandleRect(&handleRect);
    // PlaceList turns the bar on when the list is cut.
    track.SetActive(false);

    scroll.SetViewport(&viewRect);
    scroll.SetContent(&contentRect);
    scroll.SetVerticalScrollbar(&bar);
    list_ = ObjectRef(&list);
    // Records which options these items show, so Show can reuse them until the count moves on.
    listBuiltFor_ = optionsVersion_;
}

// Fits an open list again to the caption and screen as they are now; a closed one is placed by
// Show when it opens.
void Dropdown::PlaceOpenList() {
    if (!expanded_) return;
    PlaceList();
    ScrollToChosen();
}

// Below the caption when the whole list fits there, else above it when it fits there, else on
// the side with more room, cut to the screen less the margin (and then it scrolls). Measured in
// screen pixels: the caption's rect and the screen the root canvas was last given.
void Dropdown::PlaceList() {
    GameObject* list = list_.Get();
    auto* rect = list ? list->GetComponent<RectTransform>() : nullptr;
    const auto* own = Object().GetComponent<RectTransform>();
    if (!rect || !own) return;
    constexpr float kGap = 4.0f;  // between the caption and the list, canvas units
    const float pad = listStyle.padding;
    const float whole = listStyle.itemHeight * static_cast<float>(options_.size()) + 2.0f * pad;

    Vec2 corners[4];
    own->GetScreenCorners(corners);
    // Takes the extremes of the four corners because a turned caption need not have its lowest
    // point at corner 0.
    float bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& c : corners)
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    float perUnit = glm::length(own->LocalToScreen().y);  // pixels per canvas unit, upwards
    // Written as a negated test so that NaN is caught along with zero; the rooms below are divided
    // by this.
    if (!(perUnit > 0.0f)) perUnit = 1.0f;
    const Canvas* root = own->RootCanvas();
    const float screenHeight = root ? root->ScreenSize().y : 720.0f;
    const float margin = listStyle.screenMargin * perUnit, gap = kGap * perUnit;
    const float below = (bottom - gap - margin) / perUnit;  // room, canvas units
    const float above = (screenHeight - margin - top - gap) / perUnit;

    // Take a screen 720 high, a caption from 200 to 240, a margin of 10 and one pixel per unit:
    // there is room for 186 below and 466 above. A list of 150 opens downwards, one of 300
    // upwards, and one of 500 upwards but cut to 466.
    bool up = false;
    float height = whole;
    if (whole > below && whole <= above) {
        up = true;
    } else if (whole > below) {  // fits neither side
        up = above > below;
        // At least one option shows, even on a screen too small for the margins.
        height = std::min(whole, std::max(up ? above : below, listStyle.itemHeight + 2.0f * pad));
    }
    // The list's near edge is pinned to the caption's matching edge, kGap away, so it grows away
    // from the caption. The offsets are canvas units, hence kGap and not the pixel value.
    if (up) {
        rect->SetAnchors(Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
        rect->SetPivot(Vec2{0.5f, 0.0f});
        rect->SetAnchoredPosition(Vec2{0.0f, kGap});
    } else {
        rect->SetAnchors(Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f});
        rect->SetPivot(Vec2{0.5f, 1.0f});
        rect->SetAnchoredPosition(Vec2{0.0f, -kGap});
    }
    // A width delta of zero makes the list as wide as the drop-down's own rect.
    rect->SetSizeDelta(Vec2{0.0f, height});

    // A cut list makes room at its right for the bar.
    const bool cut = height < whole - 0.01f;
    const ScrollRect* scroll = ListScroll();
    if (!scroll) return;
    if (Scrollbar* bar = scroll->VerticalScrollbar()) bar->Object().SetActive(cut);
    // The list's own rect is left out, as this would overwrite the size just given to it.
    if (RectTransform* view = scroll->Viewport(); view && view != rect)
        view->SetSizeDelta(Vec2{-2.0f * pad - (cut ? listStyle.barWidth : 0.0f), -2.0f * pad});
}

// The chosen option in the middle of the view, as near as the list's ends allow.
void Dropdown::ScrollToChosen() const {
    // Position 1 is the top of the content and 0 the bottom. With items of 40, ten options and a
    // view of 200, the range is 200; option 5 puts the view's top at 200 - 80 = 120, which is
    // position 0.4. Option 0 gives -80, clamped to the top.
    ScrollRect* scroll = ListScroll();
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    const RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) return;
    const float viewHeight = view->Size().y;
    const float range = content->Size().y - viewHeight;
    // Everything fits, and a range of zero could not be divided by.
    if (range <= 0.0f) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    const float itemHeight = listStyle.itemHeight;
    const float y = std::clamp(
        itemHeight * static_cast<float>(value_) - 0.5f * (viewHeight - itemHeight), 0.0f, range);
    scroll->SetVerticalNormalizedPosition(1.0f - y / range);
}

// Gives null while the list is closed, even though its items may still exist.
DropdownItem* Dropdown::OptionItem(int index) const {
    const ScrollRect* scroll = expanded_ ? ListScroll() : nullptr;
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return nullptr;
    for (GameObject* item : content->Object().Children())
        if (auto* option = item->GetComponent<DropdownItem>(); option && option->Index() == index)
            return option;
    return nullptr;
}

// Moves the view no further than needed to show the option, and not at all if it is already in
// full view.
void Dropdown::ScrollToOption(int index) const {
    ScrollRect* scroll = expanded_ ? ListScroll() : nullptr;
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    const RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) return;
    const float viewHeight = view->Size().y;
    const float range = content->Size().y - viewHeight;
    if (range <= 0.0f) return;
    // How far the view's top is below the content's top, and where the option lies.
    float y = (1.0f - scroll->VerticalNormalizedPosition()) * range;
    const float top = listStyle.itemHeight * static_cast<float>(index);
    const float bottom = top + listStyle.itemHeight;
    if (top < y) y = top;
    // With items of 40 and a view of 200 at the top, option 6 ends at 280, so the view moves down
    // to 80.
    if (bottom > y + viewHeight) y = bottom - viewHeight;
    scroll->SetVerticalNormalizedPosition(1.0f - std::clamp(y, 0.0f, range) / range);
}

void DropdownItem::OnClick(const PointerEventData& /*event*/) {
    // The owner is looked up at click time, and a click is ignored when it no longer resolves.
    if (Dropdown* owner = owner_.Get()) owner->Choose(index_);
}

}  // namespace engine
