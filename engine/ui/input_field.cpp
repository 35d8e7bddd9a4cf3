/*
 * Holds a single line of text and decides which characters may enter it. New text, typed or set by
 * code, is filtered one code point at a time through Accepts, then goes to Apply, which stores it,
 * refreshes the display and runs the change handler if asked. Focus gates typing and backspace but
 * not the setters.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool InputField::Accepts(char32_t c, std::string_view before) const {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
        return false;  // control characters and line breaks: the field is one line
    // The limit counts code points, not bytes: an accented letter of two bytes uses up one.
    if (characterLimit_ > 0 && CountCodePoints(before) >= static_cast<std::size_t>(characterLimit_))
        return false;
    switch (contentType_) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find('.') == std::string_view::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

// Each character is judged against what was kept so far, not against the input: as an integer,
// "a-1-2" loses the "a", keeps the leading minus, drops the second one and gives "-12".
std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = DecodeUtf8(text, at);
        if (Accepts(c, out)) AppendUtf8(out, c);
    }
    return out;
}

void InputField::Apply(std::string text, bool notify) {
    if (text == text_) return;
    text_ = std::move(text);
    UpdateDisplay();
    Changed();
    if (notify && onValueChanged) {
        // The handler runs from a copy, since it may replace onValueChanged while it is running.
        const auto handler = onValueChanged;
        handler(text_);
    }
}

void InputField::SetText(std::string_view text) {
    Apply(Filtered(text), true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(Filtered(text), false);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    UpdateDisplay();
}

void InputField::SetPlaceholder(Text* placeholder) {
    placeholder_ = Ref<Text>(placeholder);
    UpdateDisplay();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // Text already held must obey the new limit too: "12345" under a limit of 3 becomes "123",
    // without running the change handler.
    Apply(Filtered(text_), false);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Apply(Filtered(text_), false);
}

void InputField::UpdateDisplay() const {
    if (Text* shown = textComponent_.Get()) {
        shown->SetText(text_);
        shown->SetShowsCaret(focused_);
    }
    if (Text* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractableNow()) return;
    focused_ = true;
    UpdateDisplay();
    Changed();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the handler runs, so a handler that ends the edit again returns at once and
    // onEndEdit runs once per edit.
    focused_ = false;
    UpdateDisplay();
    Changed();
    if (onEndEdit) {
        const auto handler = onEndEdit;
        handler(text_);
    }
}

void InputField::TypeText(std::string_view utf8) {
    if (!focused_) return;
    // The whole input is gathered first, so the change handler runs at most once per call.
    std::string next = text_;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, at);
        if (Accepts(c, next)) AppendUtf8(next, c);
    }
    Apply(std::move(next), true);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Cuts a whole code point, never part of one. What remains needs no filtering, as Accepts
    // looks only at what stands before a character.
    Apply(text_.substr(0, LastCodePointStart(text_)), true);
}

void InputField::Submit() {
    DeactivateInputField();
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

}  // namespace engine
