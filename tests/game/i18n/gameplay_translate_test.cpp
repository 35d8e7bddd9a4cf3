// The gameplay text table: which strings each stored code gives, what is written back to the
// store, which objects receive them, and the calibration prompts that never change.

#include "game/i18n/gameplay_translate.h"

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
#include "game/i18n/gameplay_texts.h"

namespace {

namespace keys = velkor::keys;
using velkor::i18n::GameplayTexts;
using velkor::i18n::GameplayTranslate;

// A scene with every text object the table fills, each showing "-" until the table writes it.
class TranslateTest : public ::testing::Test {
protected:
    TranslateTest() {
        engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
        for (const auto& row : GameplayTexts())
            engine::CreateText(scene, canvas.Object(), row.object,
                               engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {300, 40}), "-");
        translate = &scene.CreateObject("GameManager").AddComponent<GameplayTranslate>();
    }
    // The table's set-up with `code` stored, as a gameplay scene loads.
    void LoadWith(std::string_view code) {
        store->SetString(keys::kLanguage, code);
        scene.RunSetUps();
    }
    std::string Shown(std::string_view object) const {
        const engine::GameObject* o = scene.Find(object);
        const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(missing)";
    }
    // The current strings in the table's row order.
    std::vector<std::string> Current() const {
        const GameplayTranslate& t = *translate;
        return {t.rateTxt,    t.sensitivityText, t.upText,       t.downText,         t.movementText,
                t.yawText,    t.controllerText,  t.defaultsText, t.batteryEmptyText, t.pausedText,
                t.resumeText, t.quitText,        t.crashedText,  t.restartText,      t.menuText};
    }

    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    GameplayTranslate* translate = nullptr;
};

TEST_F(TranslateTest, EachCodeTakesItsLanguageAndPutsItOnEveryObject) {
    // One string per language as the game stores it, and the field it is read from.
    struct Case {
        std::string_view code;
        std::string_view field;
        std::string_view object;
        std::string_view shown;
        std::string suffix;
    };
    const Case cases[] = {
        {"", "sensitivityText", "SensitivityHeaderText", "Sensitivity", "_EN"},
        {"en", "batteryEmptyText", "TextCrash", "Battery discharged!", "_EN"},
        {"ru", "batteryEmptyText", "TextCrash", "Батарея разряжена!", "_RU"},
        {"es", "batteryEmptyText", "TextCrash", "¡Batería descargada! ", "_ES"},
        {"pr", "defaultsText", "RestoreToDefaultsText", "Padrão", "_PR"},
        {"de", "sensitivityText", "SensitivityHeaderText", "Empfindlichkeit", "_DE"},
        {"fr", "upText", "UpHeaderText", "Up", "_FR"},
        {"it", "upText", "UpHeaderText", "Su", "_IT"},
        {"jp", "controllerText", "ControllerHeaderText", "コントローラー", "_JP"},
        {"kr", "yawText", "YawHeaderText", "회전", "_KR"},
        {"jp", "resumeText", "TextResume", "再開", "_JP"},
        {"fr", "crashedText", "TextFailTitle", "Écrasé\u00A0!", "_FR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code '") + std::string(c.code) + "'");
        translate->SetLanguage(c.code);
        EXPECT_EQ(Shown(c.object), c.shown);
        EXPECT_EQ(GameplayTranslate::LanguageField(std::string(c.field) + c.suffix), c.shown);
        EXPECT_EQ(store->GetString(keys::kLanguage), c.code);
        // Every row: the current string is the language's field, and its object shows it.
        const std::vector<std::string> current = Current();
        for (std::size_t row = 0; row < GameplayTexts().size(); ++row) {
            const auto& text = GameplayTexts()[row];
            EXPECT_EQ(current[row],
                      GameplayTranslate::LanguageField(std::string(text.field) + c.suffix));
            EXPECT_EQ(Shown(text.object), current[row]) << text.object;
        }
    }
}

TEST_F(TranslateTest, AStoredCodeOutsideTheNineKeepsTheStringsAndIsWrittenBack) {
    for (std::string_view code : {"pt", "EN", "russian"}) {
        translate->SetLanguage("jp");
        translate->SetLanguage(code);
        EXPECT_EQ(store->GetString(keys::kLanguage), code);
        EXPECT_EQ(translate->upText, "上昇") << code;  // still the strings it had
    }
    GameplayTranslate fresh;  // a new table keeps its constructor's English
    EXPECT_EQ(fresh.rateTxt,
              "We hope you are enjoying our game. Will you please take a moment to rate it?");
    EXPECT_EQ(fresh.defaultsText, "Reset to defaults");
}

TEST_F(TranslateTest, SetUpAppliesTheStoredCode) {
    LoadWith("pt");
    EXPECT_EQ(Shown("YawHeaderText"), "Yaw");  // English from the constructor, now on screen
    EXPECT_EQ(store->GetString(keys::kLanguage), "pt");
}

TEST_F(TranslateTest, SetUpInGerman) {
    LoadWith("de");
    EXPECT_EQ(Shown("TextCrash"), "Akku leer!");
    EXPECT_EQ(Shown("TextRate"), translate->rateTxt);
    EXPECT_NE(translate->rateTxt, GameplayTranslate().rateTxt);
}

TEST_F(TranslateTest, TheCalibrationPromptsStayEnglishInEveryLanguage) {
    const GameplayTranslate english;
    for (const auto& language : velkor::i18n::kLanguages) {
        translate->SetLanguage(language.code);
        EXPECT_EQ(translate->calibrateMessage1Text, "Move left stick to the left(left)");
        EXPECT_EQ(translate->calibrateMessage2Text, "Move left stick down(bacward)");
        EXPECT_EQ(translate->calibrateMessage3Text, english.calibrateMessage3Text);
        EXPECT_EQ(translate->calibrateMessage4Text, "Move right stick down(descend)");
        EXPECT_EQ(translate->completeMessage, "Complete");
        EXPECT_EQ(translate->releaseMessage, "Release stick");
    }
    EXPECT_EQ(english.calibrateMessage3Text, "Move right stick to the left(rotate)");
}

TEST_F(TranslateTest, AMissingObjectIsSkipped) {
    scene.Destroy(*scene.Find("TextRate"));
    scene.EndFrame();
    translate->SetLanguage("it");
    EXPECT_EQ(Shown("TextRate"), "(missing)");
    EXPECT_EQ(Shown("DownHeaderText"), "Giù");
}

TEST(GameplayTexts, FieldNamesAndTheQuotedRows) {
    struct Case {
        std::string_view field;
        std::optional<std::string_view> text;
    };
    const Case cases[] = {
        {"rateText_EN",
         "We hope you are enjoying our game. Will you please take a moment to rate it?"},
        {"upText_IT", "Su"},
        {"timeText_RU", std::nullopt},  // the completion panel's, not this table's
        {"rateTxt_EN", std::nullopt},   // the current field's name has no languages
        {"upText", std::nullopt},
        {"upText_XX", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameplayTranslate::LanguageField(c.field), c.text) << c.field;
    // French keeps its no-break spaces and typographic apostrophe.
    const std::string_view french = *GameplayTranslate::LanguageField("rateText_FR");
    EXPECT_NE(french.find("\u00A0?"), std::string_view::npos);
    EXPECT_NE(french.find("\u2019"), std::string_view::npos);
    // No row is left empty in any language.
    for (const auto& row : GameplayTexts())
        for (std::string_view text : row.texts)
            EXPECT_FALSE(text.empty()) << row.field;
}

}  // namespace
