#pragma once
// The gameplay scenes' text table, on "GameManager": the rate prompt, the options panel's
// headers and the battery-empty message in the stored language, and the controller
// calibration's prompts, which are English in every language.
//
//   SetUp                    SetLanguage with velkor_language
//   SetLanguage              stores the code, takes its language's strings, puts them up
//   UpdateControlsLanguage   the current strings onto their text objects
//   LanguageField            one language's string by its field name ("upText_FR")
//
// Beside the rate prompt, the options panel and the battery message it speaks for the pause
// panel and the fail panel.
//
// The strings themselves are the rows of gameplay_texts.cpp.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace velkor::i18n {

class GameplayTranslate final : public engine::Component {
public:
    GameplayTranslate();  // the English strings

    void SetUp() override;
    // Writes `lang` to velkor_language as it is (no save). "" and "en" take English, the eight
    // other codes their language; any other code leaves the current strings as they are. Then
    // UpdateControlsLanguage.
    void SetLanguage(std::string_view lang);
    // Each current string onto the text of its object; an object missing from the scene is
    // skipped.
    void UpdateControlsLanguage();

    // The per-language fields by name, "rateText_EN" … "batteryEmptyText_KR"; nothing for any
    // other name.
    static std::optional<std::string_view> LanguageField(std::string_view fieldName);

    // --- Current strings [English] --------------------------------------------------------------
    std::string rateTxt;           // "TextRate", the rate prompt
    std::string sensitivityText;   // "SensitivityHeaderText", and the options panel's headers:
    std::string upText;            // "UpHeaderText"
    std::string downText;          // "DownHeaderText"
    std::string movementText;      // "MovementHeaderText"
    std::string yawText;           // "YawHeaderText"
    std::string controllerText;    // "ControllerHeaderText"
    std::string defaultsText;      // "RestoreToDefaultsText"
    std::string batteryEmptyText;  // "TextCrash", kept there unless a contact crash clears it
    std::string pausedText;        // "TextPaused", the pause panel's title
    std::string resumeText;        // "TextResume", its answer that flies on
    std::string quitText;          // "TextPauseQuit", its answer that leaves for the menu
    std::string crashedText;       // "TextFailTitle", the fail panel's title after a crash
    std::string restartText;       // "TextFailRestart"
    std::string menuText;          // "TextFailMenu"

    // --- The calibration's prompts, the same in every language ----------------------------------
    std::string calibrateMessage1Text = "Move left stick to the left(left)";
    std::string calibrateMessage2Text = "Move left stick down(bacward)";
    std::string calibrateMessage3Text = "Move right stick to the left(rotate)";
    std::string calibrateMessage4Text = "Move right stick down(descend)";
    std::string completeMessage = "Complete";
    std::string releaseMessage = "Release stick";

private:
    void UseLanguage(std::size_t language);
};

}  // namespace velkor::i18n
