#pragma once
// A one-line text entry (the birth year of the age question). A press gives it the focus;
// while focused, typed characters and backspaces reach it through the UI system (TypeText,
// Backspace, Submit), which the window's text input feeds. Characters its content type refuses
// and those beyond the character limit are dropped, so the game can trust what it reads. The
// placeholder shows while the text is empty.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

enum class ContentType : std::uint8_t {
    Standard,       // anything printable on one line
    IntegerNumber,  // digits, with a minus sign only in front
    DecimalNumber,  // digits, one point, a minus sign only in front
    Alphanumeric,   // ASCII letters and digits
};

class InputField : public Selectable {
public:
    const std::string& GetText() const { return text_; }  // what the player typed [empty]
    void SetText(std::string_view text);  // filtered as typing is; runs the change handler
    void SetTextWithoutNotify(std::string_view text);
    Text* TextComponent() const { return textComponent_.Get(); }  // shows the text [none]
    void SetTextComponent(Text* text);
    Text* Placeholder() const { return placeholder_.Get(); }  // shows while empty [none]
    void SetPlaceholder(Text* placeholder);
    int CharacterLimit() const { return characterLimit_; }  // code points; 0: none [0]
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }  // [standard]
    void SetContentType(ContentType type);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();    // takes the focus
    void DeactivateInputField();  // ends the edit: runs the end-edit handler

    // Typed input while focused; ignored otherwise.
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();  // the Enter key: ends the edit

    std::function<void(const std::string&)> onValueChanged;  // after each change [none]
    std::function<void(const std::string&)> onEndEdit;       // when the edit ends [none]

    void OnPointerDown(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    bool Accepts(char32_t c, std::string_view before) const;
    std::string Filtered(std::string_view text) const;
    void Apply(std::string text, bool notify);
    void UpdateDisplay() const;

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Text> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
};

}  // namespace engine
