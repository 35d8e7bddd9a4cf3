// The menu's text table: the strings every stored code gives (English for each language so far),
// the code written back, the objects that show them, and the manager's cost and mode texts.

#include "game/i18n/menu_translate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/widgets.h"
#include "game/core/stored_keys.h"
#include "game/i18n/menu_texts.h"

namespace {

namespace keys = velkor::keys;
using velkor::i18n::MenuTranslate;
using velkor::i18n::MenuTranslateTexts;

// A scene with the text objects the table fills, each showing "-" until the table writes it.
class MenuTranslateTest : public ::testing::Test {
protected:
    // The text objects exist before the component is added, and neither RunSetUps nor SetLanguage
    // is called here. Each test therefore starts with "-" on screen and picks for itself which of
    // the two puts the strings up.
    MenuTranslateTest() {
        engine::Canvas& canvas = engine::CreateCanvas(scene, "CanvasCommon");
        for (const char* name :
             {"TextSpeed", "TextBattery", "TextAltitude", "TextAcceleration", "TextQuit"})
            engine::CreateText(scene, canvas.Object(), name,
                               engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {300, 40}), "-");
        translate = &scene.CreateObject("Internal").AddComponent<MenuTranslate>();
    }
    // An absent object and an object without a Text both give "(missing)", so a wrong name fails a
    // comparison instead of dereferencing null.
    std::string Shown(std::string_view object) const {
        const engine::GameObject* o = scene.Find(object);
        const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(missing)";
    }

    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    // Members are initialised in declaration order: the store has to exist before it is
    // dereferenced here, and the services before the scene is built from them.
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    MenuTranslate* translate = nullptr;
};

// The fields are read without any language having been applied, so they must already hold English
// once the component is constructed.
TEST_F(MenuTranslateTest, TheEnglishStringsOfTheMenu) {
    const MenuTranslate& t = *translate;
    EXPECT_EQ(t.TextLockedNotEnought, "Not enough gold coins.");
    EXPECT_EQ(t.droneLockedText,
              "Current drone is locked, please choose unlocked drone to continue.");
    EXPECT_EQ(t.unlockText, "Unlock");
    EXPECT_EQ(t.forText, "for");
    EXPECT_EQ(t.exitText, "Quit the game?");
    EXPECT_EQ(t.speedText, "Speed");
    EXPECT_EQ(t.batteryText, "Battery");
    EXPECT_EQ(t.altitudeText, "Altitude");
    EXPECT_EQ(t.accelerationText, "Acceleration");
}

// Only the English strings are written so far, so every one of the nine codes shows them; the
// code itself is stored as given.
TEST_F(MenuTranslateTest, EveryCodeStoresItselfAndPutsTheStringsUp) {
    for (const auto& language : velkor::i18n::kLanguages) {
        SCOPED_TRACE(std::string(language.code));
        translate->SetLanguage(language.code);
        EXPECT_EQ(store->GetString(keys::kLanguage), language.code);
        EXPECT_EQ(Shown("TextQuit"), "Quit the game?");
        EXPECT_EQ(Shown("TextSpeed"), "Speed");
        EXPECT_EQ(Shown("TextAcceleration"), "Acceleration");
        EXPECT_EQ(translate->unlockText, "Unlock");
        // LanguageField is asked by full field name, the plain name plus the language's suffix:
        // for "en" that is "unlockText_EN".
        EXPECT_EQ(MenuTranslate::LanguageField("unlockText" + std::string(language.suffix)),
                  "Unlock");
    }
}

TEST_F(MenuTranslateTest, SetUpAppliesTheStoredCodeAndAnOddCodeIsWrittenBack) {
    // "pt" is not one of the nine codes. Set-up must still leave it in the store as it is, not
    // replace it with "en", and the labels must change from "-" to English all the same.
    store->SetString(keys::kLanguage, "pt");
    scene.RunSetUps();
    EXPECT_EQ(store->GetString(keys::kLanguage), "pt");
    EXPECT_EQ(Shown("TextBattery"), "Battery");  // the constructor's English, now on screen
    EXPECT_EQ(Shown("TextAltitude"), "Altitude");
}

TEST_F(MenuTranslateTest, AMissingObjectIsSkipped) {
    scene.Destroy(*scene.Find("TextQuit"));
    // The frame is ended between the destroy and SetLanguage, so the language is applied to a
    // scene that no longer has TextQuit. TextSpeed must still be filled, which shows that one
    // absent label does not stop the others.
    scene.EndFrame();
    translate->SetLanguage("en");
    EXPECT_EQ(Shown("TextQuit"), "(missing)");
    EXPECT_EQ(Shown("TextSpeed"), "Speed");
}

TEST(MenuTexts, FieldNamesOfEachTable) {
    using velkor::i18n::FindMenuText;
    using velkor::i18n::MenuManagerTexts;
    // Each field name is asked of both tables, and a name that belongs to one must give nullopt in
    // the other. The suffix is part of the name: "unlockText" alone finds nothing, and neither
    // does the unknown suffix "_XX".
    struct Case {
        std::string_view field;
        std::optional<std::string_view> translate;  // in MenuTranslate's table
        std::optional<std::string_view> manager;    // in MenuManager's
    };
    const Case cases[] = {
        {"TextLockedNotEnought_EN", "Not enough gold coins.", std::nullopt},
        {"forText_KR", "for", std::nullopt},
        {"costText_DE", std::nullopt, "Cost"},
        {"mode0Text_EN", std::nullopt, "Checkpoint Mode"},
        {"mode1Text_JP", std::nullopt, "Landing Mode"},
        {"mode2Text_FR", std::nullopt, "Free Flight Mode"},
        {"unlockText", std::nullopt, std::nullopt},
        {"unlockText_XX", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindMenuText(MenuTranslateTexts(), c.field), c.translate) << c.field;
        EXPECT_EQ(FindMenuText(MenuManagerTexts(), c.field), c.manager) << c.field;
    }
}

}  // namespace
