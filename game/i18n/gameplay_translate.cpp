/*
 * Keeps the current language's strings in public members and puts them on the scene's text
 * objects. UseLanguage copies a table column into the members and UpdateControlsLanguage copies
 * the members to the screen; kCurrent ties each table row to its member, so its order must follow
 * the table's.
 */
#include "game/i18n/gameplay_translate.h"

#include <array>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/ui_text.h"
#include "game/core/stored_keys.h"
#include "game/i18n/gameplay_texts.h"

namespace velkor::i18n {
namespace {

// The current string of each row of GameplayTexts(), in the same order.
constexpr std::array<std::string GameplayTranslate::*, kGameplayTextCount> kCurrent = {
    &GameplayTranslate::rateTxt,          &GameplayTranslate::sensitivityText,
    &GameplayTranslate::upText,           &GameplayTranslate::downText,
    &GameplayTranslate::movementText,     &GameplayTranslate::yawText,
    &GameplayTranslate::controllerText,   &GameplayTranslate::defaultsText,
    &GameplayTranslate::batteryEmptyText, &GameplayTranslate::pausedText,
    &GameplayTranslate::resumeText,       &GameplayTranslate::quitText,
    &GameplayTranslate::crashedText,      &GameplayTranslate::restartText,
    &GameplayTranslate::menuText,
};
// Too few entries would leave null pointers at the end of the array, so testing the last one
// catches a row added without its member. The order of the entries is not checked.
static_assert(kCurrent.back() != nullptr, "every row of the table needs its current string");

}  // namespace

// Fills the strings at once, so a later unknown language code still leaves English to show.
GameplayTranslate::GameplayTranslate() {
    UseLanguage(kEnglish);
}

void GameplayTranslate::SetUp() {
    SetLanguage(Platform().Store().GetString(keys::kLanguage));
}

void GameplayTranslate::SetLanguage(std::string_view lang) {
    Platform().Store().SetString(keys::kLanguage, lang);
    if (const std::optional<std::size_t> language = LanguageIndex(lang)) UseLanguage(*language);
    UpdateControlsLanguage();
}

void GameplayTranslate::UpdateControlsLanguage() {
    const std::span<const GameplayText> texts = GameplayTexts();
    // One row index selects both the text object's name and the member shown on it.
    for (std::size_t row = 0; row < texts.size(); ++row) {
        engine::GameObject* object = GetScene().Find(texts[row].object);
        if (engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr)
            text->SetText(this->*kCurrent[row]);
    }
}

std::optional<std::string_view> GameplayTranslate::LanguageField(std::string_view fieldName) {
    return FindGameplayText(fieldName);
}

// Changes the members only; the screen follows at the next UpdateControlsLanguage. The index isn't
// checked here, so it must be a valid column.
void GameplayTranslate::UseLanguage(std::size_t language) {
    const std::span<const GameplayText> texts = GameplayTexts();
    for (std::size_t row = 0; row < texts.size(); ++row)
        this->*kCurrent[row] = texts[row].texts[language];
}

}  // namespace velkor::i18n
