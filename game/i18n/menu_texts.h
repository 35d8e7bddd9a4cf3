#pragma once
// The menu scene's translatable texts: one row per text, its strings in the nine languages of
// kLanguages, and the text object that shows it (none for a text another component composes
// into a message). Two tables keep them: MenuTranslate the menu's own, MenuManager the cost label
// and the mode names.
//
//   MenuTranslateTexts   the rows of MenuTranslate, in the order it keeps its current strings
//   MenuManagerTexts     the rows of MenuManager: costText, mode0Text, mode1Text, mode2Text
//   FindMenuText         one string of a table by its field name, "unlockText_EN" …

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "game/i18n/languages.h"

namespace velkor::i18n {

inline constexpr std::size_t kMenuTranslateTextCount = 9;
inline constexpr std::size_t kMenuManagerTextCount = 4;

struct MenuText {
    std::string_view field;   // the per-language fields' name without the suffix
    std::string_view object;  // the scene's text object it is put on; empty: none
    std::array<std::string_view, kLanguageCount> texts;  // in kLanguages order
};

std::span<const MenuText> MenuTranslateTexts();
std::span<const MenuText> MenuManagerTexts();

// The string of a per-language field of `rows`: a row's field name followed by a language's
// suffix.
std::optional<std::string_view> FindMenuText(std::span<const MenuText> rows,
                                             std::string_view fieldName);

}  // namespace velkor::i18n
