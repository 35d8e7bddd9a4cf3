#pragma once
// The menu scene's text table, on "Internal": the garage's labels and messages and the quit
// question in the stored language.
//
//   SetUp                    SetLanguage with velkor_language
//   SetLanguage              stores the code, takes its language's strings, puts them up
//   UpdateControlsLanguage   the current strings onto their text objects
//   LanguageField            one language's string by its field name ("unlockText_FR")
//
// The garage composes its messages from the strings without an object of their own
// (TextLockedNotEnought, droneLockedText, unlockText, forText). The strings themselves are the
// rows of menu_texts.cpp.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace velkor::i18n {

class MenuTranslate final : public engine::Component {
public:
    MenuTranslate();  // the English strings

    void SetUp() override;
    // Writes `lang` to velkor_language as it is (no save). "" and "en" take English, the eight
    // other codes their language; any other code leaves the current strings as they are. Then
    // UpdateControlsLanguage.
    void SetLanguage(std::string_view lang);
    // Each current string that has an object onto that object's text; an object missing from
    // the scene is skipped.
    void UpdateControlsLanguage();

    // The per-language fields by name, "speedText_EN" … "forText_KR"; nothing for any other name.
    static std::optional<std::string_view> LanguageField(std::string_view fieldName);

    // --- Current strings [English] --------------------------------------------------------------
    std::string speedText;         // "TextSpeed", the garage's property labels:
    std::string batteryText;       // "TextBattery"
    std::string altitudeText;      // "TextAltitude"
    std::string accelerationText;  // "TextAcceleration"
    std::string exitText;          // "TextQuit", the quit question
    // Composed by the garage (so spelt where the scenes and the garage read them):
    std::string TextLockedNotEnought;  // the not-enough-gold message
    std::string droneLockedText;       // the drone in view may not be flown
    std::string unlockText;            // the unlock question: "Unlock for 8000?"
    std::string forText;

private:
    void UseLanguage(std::size_t language);
};

}  // namespace velkor::i18n
