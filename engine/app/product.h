#pragma once
// What the game says about itself and about the system it runs on.

#include <string>

namespace engine {

const char* ProductName();     // "Velkor"
const char* ProductVersion();  // from the build

// The system language's English name ("Russian", "English", ...) from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, in that order; "Unknown" when none names a language we can name.
std::string SystemLanguageName();
std::string LanguageNameFromLocale(const std::string& locale);  // "ru_RU.UTF-8" -> "Russian"

}  // namespace engine
