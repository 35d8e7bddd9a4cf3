#pragma once
// The gameplay scenes' translatable texts outside the completion panel: one row per text, its
// strings in the nine languages of kLanguages, and the text object that shows it. The rate
// prompt, the options panel's headers and the battery message come first; the pause and fail
// panels' titles and answers follow.
//
//   GameplayTexts      the rows, in the order GameplayTranslate keeps its current strings
//   FindGameplayText   one string by its field name, "rateText_EN" … "batteryEmptyText_KR"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "game/i18n/languages.h"

namespace velkor::i18n {

inline constexpr std::size_t kGameplayTextCount = 15;

struct GameplayText {
    std::string_view field;   // the per-language fields' name without the suffix
    std::string_view object;  // the scene's text object it is put on
    std::array<std::string_view, kLanguageCount> texts;  // in kLanguages order
};

std::span<const GameplayText> GameplayTexts();

// The string of a per-language field: the row's field name followed by a language's suffix.
std::optional<std::string_view> FindGameplayText(std::string_view fieldName);

}  // namespace velkor::i18n
