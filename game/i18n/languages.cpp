/*
 * Turns a stored language code or a field suffix into an index of kLanguages by a linear scan for
 * an exact, case-sensitive match.
 */
#include "game/i18n/languages.h"

namespace velkor::i18n {

std::optional<std::size_t> LanguageIndex(std::string_view code) {
    if (code.empty()) return kEnglish;
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].code == code) return i;
    return std::nullopt;
}

std::optional<std::size_t> SuffixIndex(std::string_view suffix) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].suffix == suffix) return i;
    return std::nullopt;
}

}  // namespace velkor::i18n
