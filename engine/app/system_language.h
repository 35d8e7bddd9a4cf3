#pragma once
// The language of the system the program runs on, by its English name.

#include <string>

namespace engine {

// The system language's English name ("Russian", "English", ...) from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, in that order; "Unknown" when none names a language we can name.
std::string SystemLanguageName();
std::string LanguageNameFromLocale(const std::string& locale);  // "ru_RU.UTF-8" -> "Russian"

}  // namespace engine
