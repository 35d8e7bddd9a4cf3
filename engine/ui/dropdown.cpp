#include "engine/ui/dropdown.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    ++optionsVersion_;
    if (expanded_) Hide();
    SetValue(value_);
    RefreshCaption();
    Changed();
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    ++optionsVersion_;
    if (expanded_) Hide();
    RefreshCaption();
    Changed();
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before && onValueChanged) {
        const auto handler = onValueChanged;
        handler(value_);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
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

void Dropdown::Show() {
    if (expanded_ || !IsInteractableNow()) return;
    if (listBuiltFor_ != optionsVersion_ || !list_) BuildList();
    GameObject* list = list_.Get();
    if (!list) return;
    for (GameObject* item : list->Children()) {
        auto* option = item->GetComponent<DropdownItem>();
        auto* face = item->GetComponent<Image>();
        if (option && face)
            face->SetColor(option->Index() == value_ ? listStyle.chosenColor : listStyle.itemColor);
    }
    list->SetActive(true);
    PlaceList();
    expanded_ = true;
    Changed();
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    if (GameObject* list = list_.Get()) list->SetActive(false);
    Changed();
}

void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::BuildList() {
    Scene& scene = GetScene();
    if (GameObject* old = list_.Get()) scene.Destroy(*old);
    GameObject& list = scene.CreateObject("Dropdown List", &Object());
    list.SetActive(false);
    auto& rect = list.AddComponent<RectTransform>();
    const float height =
        listStyle.itemHeight * static_cast<float>(options_.size()) + 2.0f * listStyle.padding;
    rect.SetSizeDelta(Vec2{0.0f, height});
    auto& canvas = list.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(30000);
    list.AddComponent<InputRaycaster>();
    auto& panel = list.AddComponent<Image>(listStyle.panelSprite, listStyle.panelColor);
    panel.SetType(ImageType::Sliced);

    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = scene.CreateObject("Item " + std::to_string(i), &list);
        auto& itemRect = item.AddComponent<RectTransform>();
        itemRect.SetAnchors(Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
        itemRect.SetPivot(Vec2{0.5f, 1.0f});
        itemRect.SetAnchoredPosition(
            Vec2{0.0f, -listStyle.padding - listStyle.itemHeight * static_cast<float>(i)});
        itemRect.SetSizeDelta(Vec2{-2.0f * listStyle.padding, listStyle.itemHeight});
        auto& face = item.AddComponent<Image>("panel", listStyle.itemColor);
        face.SetType(ImageType::Sliced);
        item.AddComponent<DropdownItem>(this, static_cast<int>(i));

        GameObject& label = scene.CreateObject("Item Label", &item);
        auto& labelRect = label.AddComponent<RectTransform>();
        labelRect.Stretch();
        labelRect.SetSizeDelta(Vec2{-32.0f, 0.0f});
        auto& text =
            label.AddComponent<Text>(options_[i], listStyle.fontSize, TextAnchor::MiddleLeft);
        text.SetColor(listStyle.textColor);
        text.SetWrap(false);
    }
    list_ = ObjectRef(&list);
    listBuiltFor_ = optionsVersion_;
}

// Below the caption, unless that runs off the bottom of the screen: then above it.
void Dropdown::PlaceList() {
    GameObject* list = list_.Get();
    auto* rect = list ? list->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchors(Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f});
    rect->SetPivot(Vec2{0.5f, 1.0f});
    rect->SetAnchoredPosition(Vec2{0.0f, -4.0f});
    Vec2 corners[4];
    rect->GetScreenCorners(corners);
    if (std::min(corners[0].y, corners[1].y) >= 0.0f) return;
    rect->SetAnchors(Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
    rect->SetPivot(Vec2{0.5f, 0.0f});
    rect->SetAnchoredPosition(Vec2{0.0f, 4.0f});
}

void DropdownItem::OnClick(const PointerEventData& /*event*/) {
    if (Dropdown* owner = owner_.Get()) owner->Choose(index_);
}

}  // namespace engine
