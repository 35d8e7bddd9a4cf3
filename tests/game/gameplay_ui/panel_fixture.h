/*
 * Builds a session stage whose scene also holds the widgets and components that the gameplay
 * screens work on. The constructor hangs the texts, bars, images and buttons on the success panel,
 * then adds the components to "Internal" and to the game manager. Tests act through the component
 * pointers and read the result back by object name. A widget that a screen looks up therefore has
 * to be in one of the name tables or be created in the constructor.
 */
#pragma once
// The gameplay session's small scene (session_fixture.h) with the objects the gameplay screens
// find by name: the completion panel's texts and bars, its claim, restart and menu buttons, the
// pause panel's question, the rate prompt and the fold-out button row; GameplayControls on
// "Internal" and "GameManager", CompleteTextAnimation and ScaleAnimation on "GameManager".

#include <string>
#include <string_view>

#include "../flight/session_fixture.h"
#include "engine/ui/widgets.h"
#include "game/gameplay_ui/complete_text_animation.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "game/gameplay_ui/scale_animation.h"

namespace panel_test {

// Each name becomes an empty text under the success panel, so whatever a test reads there later
// was written after the stage was built.
inline constexpr const char* kTexts[] = {"TextTimeHeader",    "TextFastHeader",   "TextCoinsHeader",
                                         "TextTime",          "TextBestTime",     "TextFast",
                                         "TextCoins",         "TextClaimDefault", "TextClaimDouble",
                                         "TextClaimDoubleAd", "TextRate"};
// These are created as Filled images, the type whose visible part follows the fill amount that
// Fill() reads.
inline constexpr const char* kBars[] = {"ImageTimeCurrent", "ImageTimeBest", "ImageFastCurrent",
                                        "ImageCoinsCurrent"};
inline constexpr const char* kImages[] = {"DialogRate", "ImageCoinsClaimDefault",
                                          "ImageCoinsClaimDouble"};
inline constexpr const char* kButtons[] = {
    "ButtonClaimDefault", "ButtonClaimDouble", "ButtonRestartSuccess", "ButtonMenuSuccess",
    "ButtonRateNo",       "ButtonRateYes",     "MenuArrowDownButton"};

struct PanelStage : session_test::SessionStage {
    // Without arguments the stage is a race session. A store handed in is moved on to the base
    // stage, so the caller's pointer is empty afterwards.
    explicit PanelStage(const session_test::SessionOptions& o = Race(),
                        std::unique_ptr<engine::SettingsStore> own = nullptr)
        : SessionStage(o, std::move(own)) {
        engine::GameObject& success = parts.success->Object();
        // All the widgets on the success panel share this one rectangle. They lie on top of each
        // other, which does not disturb lookups by name.
        const auto at = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f});
        for (const char* name : kTexts)
            engine::CreateText(scene, success, name, at, "");
        for (const char* name : kBars)
            engine::CreateImage(scene, success, name, at, "", {}, engine::ImageType::Filled);
        for (const char* name : kImages)
            engine::CreateImage(scene, success, name, at);
        for (const char* name : kButtons)
            engine::CreateButton(scene, success, name, at, "");
        quit = &engine::CreateText(scene, parts.pause->Object(), "TextQuit", at, "");
        engine::CreateCanvas(scene, "CanvasButtons");

        engine::GameObject& internal = scene.CreateObject("Internal");
        // GameplayControls exists twice, on "Internal" and on the game manager, and each has its
        // own pointer so that a test can choose which one it presses.
        controls = &internal.AddComponent<velkor::gameplay_ui::GameplayControls>();
        managerControls = &parts.gameManager->AddComponent<velkor::gameplay_ui::GameplayControls>();
        completion = &parts.gameManager->AddComponent<velkor::gameplay_ui::CompleteTextAnimation>();
        // Two different names let a test tell which of the two pictures was set.
        completion->revwardedVideoSprite = "video";
        completion->disabledVideoSprite = "no_video";
        pulse = &parts.gameManager->AddComponent<velkor::gameplay_ui::ScaleAnimation>();
    }

    // Static because the constructor uses it as a default argument, when there is no stage object
    // to call it on yet.
    static session_test::SessionOptions Race() {
        session_test::SessionOptions o;
        o.mode = 0;
        return o;
    }

    template <class T>
    T& Get(std::string_view name) const {
        engine::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    std::string Text(std::string_view name) const { return Get<engine::Text>(name).GetText(); }
    float Fill(std::string_view name) const { return Get<engine::Image>(name).FillAmount(); }
    // Drawn and pressable as a shown widget is: its image (or text) and its button enabled.
    bool Shown(std::string_view name) const {
        // A missing object counts as not shown and does not fail the test. An image decides before
        // a text does, and an object with neither is not shown. A disabled button makes the result
        // false even when its image is enabled.
        engine::GameObject* object = scene.Find(name);
        if (!object) return false;
        auto* image = object->GetComponent<engine::Image>();
        auto* text = object->GetComponent<engine::Text>();
        auto* button = object->GetComponent<engine::Button>();
        return (image ? image->Enabled() : text && text->Enabled()) &&
               (!button || button->Enabled());
    }

    // These point at objects that belong to the scene, so they must not be deleted or used after
    // the stage is gone.
    engine::Text* quit = nullptr;
    velkor::gameplay_ui::GameplayControls* controls = nullptr;
    velkor::gameplay_ui::GameplayControls* managerControls = nullptr;
    velkor::gameplay_ui::CompleteTextAnimation* completion = nullptr;
    velkor::gameplay_ui::ScaleAnimation* pulse = nullptr;
};

}  // namespace panel_test
