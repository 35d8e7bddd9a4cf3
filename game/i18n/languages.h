#pragma once
// The game's nine interface languages: the code stored in velkor_language, the language's name
// and the suffix its strings carry in a text table ("speedText_DE" is German speedText).
//
//   kLanguages      the nine, English first
//   LanguageIndex   which of them a stored code asks for
//   SuffixIndex     which of them a field suffix names

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velkor::i18n {

struct Language {
    std::string_view code;    // "en", "ru", …
    std::string_view name;    // "English", "Russian", …
    std::string_view suffix;  // "_EN", "_RU", …
};

inline constexpr std::size_t kLanguageCount = 9;
inline constexpr std::size_t kEnglish = 0;  // index of English in kLanguages

// Portuguese is stored as "pr", Japanese as "jp" and Korean as "kr", not as ISO codes.
inline constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"en", "English", "_EN"},
    {"ru", "Russian", "_RU"},
    {"es", "Spanish", "_ES"},
    {"pr", "Portuguese", "_PR"},
    {"de", "German", "_DE"},
    {"fr", "French", "_FR"},
    {"it", "Italian", "_IT"},
    {"jp", "Japanese", "_JP"},
    {"kr", "Korean", "_KR"},
}};

// The empty code (nothing chosen yet) and "en" give English, the eight other codes their own
// language; any other code gives nothing, and the tables keep the strings they have.
std::optional<std::size_t> LanguageIndex(std::string_view code);

// "_EN" … "_KR" to their language; any other text gives nothing.
std::optional<std::size_t> SuffixIndex(std::string_view suffix);

}  // namespace velkor::i18n
