#pragma once
// The completion panel's texts in the game's nine languages: the time, gold and place headers,
// the gameplay quit question and the landing header; the panel's title for each place and the
// best time's label.

#include <array>
#include <string_view>

namespace velkor::gameplay_ui {

struct CompletionTexts {
    std::string_view timeText;                    // "TextTimeHeader"
    std::string_view coinsText;                   // "TextCoinsHeader" after a race
    std::string_view fastText;                    // "TextFastHeader" until the place replaces it
    std::string_view exitMessage;                 // "TextQuit", the pause panel's question
    std::string_view landingText;                 // "TextCoinsHeader" after a landing
    std::array<std::string_view, 3> placeTitles;  // "TextPlaceTitle" for 1st, 2nd and 3rd place
    std::string_view bestTimeLabel;               // "TextBestTimeLabel", by the best time
};

// The set of a language code ("en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr"; the empty
// code is English), or nullptr for any other code.
const CompletionTexts* CompletionTextsFor(std::string_view lang);

const CompletionTexts& EnglishCompletionTexts();

}  // namespace velkor::gameplay_ui
