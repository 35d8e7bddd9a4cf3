// Both gameplay maps speak the stored language from their first frame: the options panel's
// headers, the rate prompt, the battery-empty message and the completion panel's texts, with the
// calibration's prompts English whatever the language.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content_fixture.h"
#include "engine/ui/ui_text.h"
#include "game/controls/joystick_calibrate.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"
#include "game/gameplay_ui/complete_text_animation.h"
#include "game/gameplay_ui/complete_text_languages.h"
#include "game/i18n/gameplay_texts.h"
#include "game/i18n/gameplay_translate.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using velkor::i18n::GameplayTranslate;

class GameplayLanguage : public ::testing::TestWithParam<int> {
protected:
    // The map loaded again after the menu stored `code`, and its set-ups run.
    void LoadIn(std::string_view code) {
        map.store->SetString(keys::kLanguage, code);
        ASSERT_TRUE(map.scene.LoadNow(GetParam()));
        map.Frame();
    }
    std::string Shown(std::string_view object) const {
        const engine::GameObject* o = map.scene.Find(object);
        const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(missing)";
    }
    template <typename T>
    T* On(std::string_view object) const {
        const engine::GameObject* o = map.scene.Find(object);
        return o ? o->GetComponent<T>() : nullptr;
    }

    LoadedMap map{GetParam()};
};

TEST_P(GameplayLanguage, JapaneseStoredInTheMenuShowsAtTheNextLoad) {
    LoadIn("jp");
    const GameplayTranslate* translate = On<GameplayTranslate>("GameManager");
    ASSERT_NE(translate, nullptr);
    // Every text of the table, on its object, in Japanese.
    for (const auto& row : velkor::i18n::GameplayTexts())
        EXPECT_EQ(Shown(row.object), row.texts[7]) << row.object;
    EXPECT_EQ(Shown("UpHeaderText"), "上昇");
    EXPECT_EQ(translate->batteryEmptyText, "バッテリー切れ！");

    // The completion panel: its headers in Japanese and the quit question on the pause panel.
    const auto* completion = On<velkor::gameplay_ui::CompleteTextAnimation>("GameManager");
    ASSERT_NE(completion, nullptr);
    EXPECT_EQ(completion->timeText, "時間");
    EXPECT_EQ(Shown("TextQuit"), velkor::gameplay_ui::CompletionTextsFor("jp")->exitMessage);
    EXPECT_EQ(map.store->GetString(keys::kLanguage), "jp");

    // The calibration reads the table's prompts, which stay English.
    const auto* calibrate = On<velkor::controls::JoystickCalibrate>("Internal");
    ASSERT_NE(calibrate, nullptr);
    EXPECT_EQ(calibrate->prompts.calibrateMessage1Text, translate->calibrateMessage1Text);
    EXPECT_EQ(calibrate->prompts.calibrateMessage4Text, "Move right stick down(descend)");
    EXPECT_EQ(calibrate->prompts.releaseMessage, translate->releaseMessage);
}

TEST_P(GameplayLanguage, ACodeOutsideTheNineShowsEnglishAndIsKept) {
    LoadIn("pt");
    EXPECT_EQ(Shown("SensitivityHeaderText"), "Sensitivity");
    EXPECT_EQ(Shown("RestoreToDefaultsText"), "Reset to defaults");
    EXPECT_EQ(Shown("TextCrash"), "Battery discharged!");
    EXPECT_EQ(Shown("TextQuit"), "Quit to main menu?");
    EXPECT_EQ(map.store->GetString(keys::kLanguage), "pt");
    std::vector<engine::GameObject*> managers;
    map.scene.FindAllNamed("GameManager", managers);
    ASSERT_EQ(managers.size(), 1u);
}

TEST_P(GameplayLanguage, AnEmptyBatteryShowsTheMessageOfTheLanguage) {
    LoadIn("es");
    engine::GameObject* drone = map.scene.FindWithTag("Player");
    auto* player = drone ? drone->GetComponent<velkor::flight::PlayerManager>() : nullptr;
    ASSERT_NE(player, nullptr);
    player->DroneCrash(static_cast<int>(velkor::CrashType::BatteryEmpty), "");
    EXPECT_EQ(Shown("TextCrash"), "¡Batería descargada! ");
}

INSTANTIATE_TEST_SUITE_P(Maps, GameplayLanguage,
                         ::testing::Values(velkor::content::kMapAScene,
                                           velkor::content::kMapBScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
