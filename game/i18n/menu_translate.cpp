/*
 * Keeps the menu's strings in the chosen language and puts them on the scene's text objects.
 * kCurrent ties each table row to a member by position, so one loop can copy the strings in and
 * another can write them out. SetUp passes the stored code to SetLanguage, which stores it, swaps
 * the strings and refreshes the objects.
 */
#include "game/i18n/menu_translate.h"

#include <array>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/ui_text.h"
#include "game/core/stored_keys.h"
#include "game/i18n/menu_texts.h"

namespace velkor::i18n {
namespace {

// The current string of each row of MenuTranslateTexts(), in the same order.
constexpr std::array<std::string MenuTranslate::*, kMenuTranslateTextCount> kCurrent = {
    &MenuTranslate::speedText,       &MenuTranslate::batteryText,
    &MenuTranslate::altitudeText,    &MenuTranslate::accelerationText,
    &MenuTranslate::exitText,        &MenuTranslate::TextLockedNotEnought,
    &MenuTranslate::droneLockedText, &MenuTranslate::unlockText,
    &MenuTranslate::forText,
};
// A list one entry short would still compile, with a null last pointer; this stops it.
static_assert(kCurrent.back() != nullptr, "every row of the table needs its current string");

}  // namespace

MenuTranslate::MenuTranslate() {
    // English goes in first, so an unknown stored code in SetUp still leaves readable strings.
    UseLanguage(kEnglish);
}

void MenuTranslate::SetUp() {
    SetLanguage(Platform().Store().GetString(keys::kLanguage));
}

void MenuTranslate::SetLanguage(std::string_view lang) {
    Platform().Store().SetString(keys::kLanguage, lang);
    if (const std::optional<std::size_t> language = LanguageIndex(lang)) UseLanguage(*language);
    UpdateControlsLanguage();
}

void MenuTranslate::UpdateControlsLanguage() {
    const std::span<const MenuText> texts = MenuTranslateTexts();
    for (std::size_t row = 0; row < texts.size(); ++row) {
        // These rows stay in their members, where the garage reads them to build messages.
        if (texts[row].object.empty()) continue;
        engine::GameObject* object = GetScene().Find(texts[row].object);
        if (engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr)
            text->SetText(this->*kCurrent[row]);
    }
}

std::optional<std::string_view> MenuTranslate::LanguageField(std::string_view fieldName) {
    return FindMenuText(MenuTranslateTexts(), fieldName);
}

void MenuTranslate::UseLanguage(std::size_t language) {
    const std::span<const MenuText> texts = MenuTranslateTexts();
    for (std::size_t row = 0; row < texts.size(); ++row)
        this->*kCurrent[row] = texts[row].texts[language];
}

}  // namespace velkor::i18n
