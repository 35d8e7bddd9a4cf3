/*
 * Holds the menu's two constant text tables and finds a single string in them by its full field
 * name. The name is cut in two: the tail picks the language through SuffixIndex, the head picks
 * the row, and the string is the one where they meet.
 */
#include "game/i18n/menu_texts.h"

namespace velkor::i18n {
namespace {

// Only the English strings are written so far: every language shows them until its own are.
constexpr std::array<std::string_view, kLanguageCount> EnglishOnly(std::string_view english) {
    std::array<std::string_view, kLanguageCount> texts{};
    texts.fill(english);
    return texts;
}

// kCurrent in menu_translate.cpp pairs these rows with members by position, so a row moved here
// alone would put its string into another member.
constexpr std::array<MenuText, kMenuTranslateTextCount> kTranslateTexts{{
    {"speedText", "TextSpeed", EnglishOnly("Speed")},
    {"batteryText", "TextBattery", EnglishOnly("Battery")},
    {"altitudeText", "TextAltitude", EnglishOnly("Altitude")},
    {"accelerationText", "TextAcceleration", EnglishOnly("Acceleration")},
    {"exitText", "TextQuit", EnglishOnly("Quit the game?")},
    {"TextLockedNotEnought", "", EnglishOnly("Not enough gold coins.")},
    {"droneLockedText", "",
     EnglishOnly("Current drone is locked, please choose unlocked drone to continue.")},
    {"unlockText", "", EnglishOnly("Unlock")},
    {"forText", "", EnglishOnly("for")},
}};

constexpr std::array<MenuText, kMenuManagerTextCount> kManagerTexts{{
    {"costText", "", EnglishOnly("Cost")},
    {"mode0Text", "", EnglishOnly("Checkpoint Mode")},
    {"mode1Text", "", EnglishOnly("Landing Mode")},
    {"mode2Text", "", EnglishOnly("Free Flight Mode")},
}};

}  // namespace

std::span<const MenuText> MenuTranslateTexts() {
    return kTranslateTexts;
}

std::span<const MenuText> MenuManagerTexts() {
    return kManagerTexts;
}

std::optional<std::string_view> FindMenuText(std::span<const MenuText> rows,
                                             std::string_view fieldName) {
    // The last underscore is the cut, and the suffix keeps it as kLanguages does: "unlockText_FR"
    // splits into "unlockText" and "_FR".
    const std::size_t cut = fieldName.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const std::optional<std::size_t> language = SuffixIndex(fieldName.substr(cut));
    if (!language) return std::nullopt;
    for (const MenuText& row : rows)
        if (row.field == fieldName.substr(0, cut)) return row.texts[*language];
    return std::nullopt;
}

}  // namespace velkor::i18n
