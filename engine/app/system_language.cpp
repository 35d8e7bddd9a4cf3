/*
 * Finds the English name of the system language from environment variables. SystemLanguageName
 * picks the first variable that holds a real locale, and LanguageNameFromLocale cuts it down to a
 * lower-case code and looks that up in a fixed table.
 */
#include "engine/app/system_language.h"

#include <cstdlib>
#include <utility>

namespace engine {

std::string LanguageNameFromLocale(const std::string& locale) {
    // "ru_RU.UTF-8", "pt-BR", "de": the language is the letters before any separator.
    std::string code;
    for (char c : locale) {
        // The colon matters for LANGUAGE, which may hold a list: "de:fr" yields "de".
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"ru", "Russian"},    {"es", "Spanish"}, {"pt", "Portuguese"},
        {"de", "German"},  {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},  {"lt", "Lithuanian"}, {"pl", "Polish"},  {"uk", "Ukrainian"},
        {"zh", "Chinese"}, {"nl", "Dutch"},      {"sv", "Swedish"}, {"tr", "Turkish"},
    };
    for (const auto& [iso, name] : kNames)
        if (code == iso) return name;
    return "Unknown";
}

std::string SystemLanguageName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // These locales name no language, so "C.UTF-8" is passed over and the next variable is
        // tried.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) continue;
        return LanguageNameFromLocale(locale);
    }
    return "Unknown";
}

}  // namespace engine
