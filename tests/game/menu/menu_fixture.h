#pragma once
// A small menu scene with every object the menu's logic finds by name or tag: "Internal" with
// MenuManager, MenuControls, MenuTranslate and stand-ins for the banner, the age gate and the
// game services that record what they are asked; "ButtonExit" with a second MenuControls; the
// three canvases; the gold, the loading cover and the sound button; the garage camera tagged
// "MainCamera"; the forty garage rotors; the garage's name, unlock group, property lines and its
// two dialogs; the quit question; the map, mode and track widgets; and the scene's fog.
//
// The stage runs it as the main loop does (the clock, the input fed between frames, a null
// sound and a null renderer); scenes 1 and 2 stand in for the gameplay scenes, so a requested
// load shows as the scene's index after the frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/drone_materials.h"
#include "engine/audio/null_sound.h"
#include "engine/frame/frame.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "game/ads/age_gate.h"
#include "game/ads/banner_placement.h"
#include "game/core/drone_catalogue.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"
#include "game/flight/rotate_rotor.h"
#include "game/i18n/menu_translate.h"
#include "game/menu/menu_controls.h"
#include "game/menu/menu_manager.h"
#include "game/services/game_services.h"

namespace menu_test {

namespace keys = velkor::keys;

// --- Stand-ins that record what the menu asks of them -------------------------------------------

class BannerProbe final : public engine::Component, public velkor::ads::BannerPlacement {
public:
    void showBanner() override { calls.push_back("show"); }
    void hiddeBanner() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

class AgeProbe final : public engine::Component, public velkor::ads::AgeGate {
public:
    void ShowDialogAge() override { ++asked; }
    int asked = 0;
};

class ServicesProbe final : public engine::Component, public velkor::services::GameServices {
public:
    bool IsAuthenticated() const override { return signedIn; }
    void LogIn() override { calls.push_back("LogIn"); }
    void OnAchievementUnlockedNovice() override { calls.push_back("Novice"); }
    void OnAchievementUnlockedApprentice() override { calls.push_back("Apprentice"); }
    void OnAchievementUnlockedModerate() override { calls.push_back("Moderate"); }
    void OnAchievementUnlockedExpert() override { calls.push_back("Expert"); }
    void OnAchievementUnlockedMaster() override { calls.push_back("Master"); }
    void OnAchievementUnlockedRacingApprentice() override { calls.push_back("RacingApprentice"); }
    void OnAchievementUnlockedRacingModerate() override { calls.push_back("RacingModerate"); }
    void OnAchievementUnlockedRacingMaster() override { calls.push_back("RacingMaster"); }
    bool signedIn = false;
    std::vector<std::string> calls;
};

// --- The scene ----------------------------------------------------------------------------------

inline constexpr const char* kPropertyStems[] = {"Acceleration", "Speed", "Altitude", "Battery"};

// Disables the image, text and button of an object and of what it carries, as a dialog starts.
inline void Hide(engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::Image>()) image->SetEnabled(false);
    if (auto* text = object.GetComponent<engine::Text>()) text->SetEnabled(false);
    if (auto* button = object.GetComponent<engine::Button>()) button->SetEnabled(false);
    for (engine::GameObject* child : object.Children())
        Hide(*child);
}

inline void BuildMenuScene(engine::Scene& scene) {
    using engine::GameObject;
    const auto at = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 40.0f});
    engine::Canvas& menuCanvas = engine::CreateCanvas(scene, "CanvasMenu");
    engine::Canvas& droneCanvas = engine::CreateCanvas(scene, "CanvasDrone");
    engine::Canvas& commonCanvas = engine::CreateCanvas(scene, "CanvasCommon", 1);
    GameObject& menu = menuCanvas.Object();
    GameObject& garage = droneCanvas.Object();
    GameObject& common = commonCanvas.Object();

    GameObject& sky = scene.CreateObject("RenderSettings");
    sky.AddComponent<engine::RenderSettings>().settings.fog.enabled = true;
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    for (int drone = 1; drone <= 10; ++drone) {
        GameObject& model = scene.CreateObject(velkor::DroneObjectName(drone));
        model.GetTransform().SetPosition({6.0f * static_cast<float>(drone), 0.0f, 0.0f});
        for (int k = 1; k <= 4; ++k)
            scene.CreateObject(velkor::RotorObjectName(drone, k), &model)
                .AddComponent<velkor::flight::RotateRotor>();
    }

    engine::CreateText(scene, common, "TextGold", at, "-");
    engine::CreateImage(scene, common, "LoadingUzsklanda", engine::RectDef::Fill());
    engine::CreateText(scene, common, "LoadingText", at, "Loading");
    engine::CreateButton(scene, common, "ButtonSound", at, "");
    engine::CreateButton(scene, common, "ButtonExit", at, "")
        .Object()
        .AddComponent<velkor::menu::MenuControls>();
    for (const char* name : {"DialogDroneNotEnought", "DialogDroneUnlock", "DialogQuit"})
        Hide(engine::CreateImage(scene, common, name, at).Object());
    for (const char* name : {"TextDroneNotEnought", "TextDroneUnlock2", "TextQuit"})
        Hide(engine::CreateText(scene, common, name, at, "").Object());
    for (const char* name : {"ButtonDroneNotEnoughtClose", "ButtonDroneUnlockNo",
                             "ButtonDroneUnlockYes", "ButtonQuitNo", "ButtonQuitYes"})
        Hide(engine::CreateButton(scene, common, name, at, "").Object());

    engine::CreateText(scene, garage, "TextDroneName", at, "-");
    engine::CreateButton(scene, garage, "ButtonDroneUnlock", at, "Unlock");
    engine::CreateText(scene, garage, "TextDroneCost", at, "-");
    engine::CreateImage(scene, garage, "ImageDroneGoldIcon", at);
    for (const char* stem : kPropertyStems) {
        const std::string p(stem);
        engine::CreateText(scene, garage, "Text" + p, at, "-");
        engine::CreateImage(scene, garage, "Image" + p, at, "bar0");
        engine::CreateText(scene, garage, "Text" + p + "Price", at, "-");
        engine::CreateText(scene, garage, "Text" + p + "Current", at, "-");
        engine::CreateButton(scene, garage, "Button" + p, at, "+");
        engine::CreateImage(scene, garage, "Image" + p + "Gold", at);
    }

    engine::CreateText(scene, menu, "TextMapA", at, "A");
    engine::CreateText(scene, menu, "TextMapB", at, "B");
    engine::CreateButton(scene, menu, "ButtonRacingMode", at, "Race");
    engine::CreateButton(scene, menu, "ButtonFreeFlight", at, "Free flight");
    engine::CreateText(scene, menu, "TextTrackNo", at, "-");
    for (int track = 1; track <= 10; ++track) {
        engine::CreateImage(scene, menu, "ImageTrack" + std::to_string(track), at);
        engine::CreateImage(scene, menu, "ImageLockedTrack" + std::to_string(track), at);
    }

    GameObject& internal = scene.CreateObject("Internal");
    auto& manager = internal.AddComponent<velkor::menu::MenuManager>();
    manager.canvasMenu = &menu;
    manager.canvasDrone = &garage;
    manager.canvasCommon = &common;
    manager.soundOn = "sound_on";
    manager.soundOff = "sound_off";
    std::string* bars[] = {&manager.propertyBar1, &manager.propertyBar2, &manager.propertyBar3,
                           &manager.propertyBar4, &manager.propertyBar5, &manager.propertyBar6,
                           &manager.propertyBar7, &manager.propertyBar8, &manager.propertyBar9,
                           &manager.propertyBar10};
    for (int level = 1; level <= 10; ++level)
        *bars[level - 1] = "bar" + std::to_string(level);
    internal.AddComponent<velkor::menu::MenuControls>();
    internal.AddComponent<velkor::i18n::MenuTranslate>();
    internal.AddComponent<BannerProbe>();
    internal.AddComponent<AgeProbe>();
    internal.AddComponent<ServicesProbe>();
}

// The store of a player who has played before: the first-run values, the calibration run at
// `quality`, the sound on.
inline void StorePlayedBefore(engine::SettingsStore& store, int quality = 3) {
    velkor::InitialiseStore(store, "English", {});
    store.SetInt(keys::kQualityTested, 1);
    store.SetInt(keys::kQsLevel, quality);
    store.SetInt(keys::kQsLevelMax, quality);
}

// --- The stage ----------------------------------------------------------------------------------

class MenuStage {
public:
    explicit MenuStage(std::unique_ptr<engine::SettingsStore> own = nullptr)
        : store(own ? std::move(own) : engine::SettingsStore::InMemory()) {
        velkor::content::RegisterDroneMaterials(materials);
        services.SetMaterials(&materials);
        services.SetInput(&input);
        services.SetSound(&sound);
        services.SetGraphics(&renderer);
        scene.SetBuilders({{0, BuildMenuScene},
                           {1, [](engine::Scene& s) { s.CreateObject("GameplayScene1"); }},
                           {2, [](engine::Scene& s) { s.CreateObject("GameplayScene2"); }}});
        scene.LoadNow(0);
    }

    // The menu's set-up alone, without the rest of its first frame (so a requested load has not
    // happened yet).
    void SetUp() { scene.RunSetUps(); }
    // One frame of `seconds`, as the main loop runs it, with what was fed since the last one.
    void Frame(float seconds = kFrame) { frameLoop.Run(seconds); }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // The key goes down for one frame and is let go.
    void Press(engine::Key key) {
        input.SetKey(key, true);
        Frame();
        input.SetKey(key, false);
    }

    // --- The scene's objects --------------------------------------------------------------------
    engine::GameObject& Object(std::string_view name) const {
        engine::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    template <class T>
    T& Get(std::string_view name) const {
        T* component = Object(name).GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    template <class T>
    T& OnInternal() const {
        return Get<T>("Internal");
    }
    velkor::menu::MenuManager& Manager() const { return OnInternal<velkor::menu::MenuManager>(); }
    velkor::menu::MenuControls& Controls() const {
        return OnInternal<velkor::menu::MenuControls>();
    }
    std::string Text(std::string_view name) const { return Get<engine::Text>(name).GetText(); }
    std::string Sprite(std::string_view name) const {
        return Get<engine::Image>(name).SpriteName();
    }
    // Drawn as a shown widget is: its image (or text) enabled, and its button if it has one.
    bool Shown(std::string_view name) const {
        engine::GameObject& object = Object(name);
        auto* image = object.GetComponent<engine::Image>();
        auto* text = object.GetComponent<engine::Text>();
        auto* button = object.GetComponent<engine::Button>();
        return (image ? image->Enabled() : text && text->Enabled()) &&
               (!button || button->Enabled());
    }
    bool Pressable(std::string_view name) const { return Get<engine::Button>(name).Interactable(); }
    bool CanvasShown(std::string_view name) const { return Get<engine::Canvas>(name).Enabled(); }
    float CameraX() const { return Object("Main Camera").GetTransform().Position().x; }
    // Which drones' rotors spin (their RotateRotor enabled), by drone number.
    std::vector<int> SpinningDrones() const {
        std::vector<int> drones;
        for (int drone = 1; drone <= 10; ++drone) {
            int spinning = 0;
            for (int k = 1; k <= 4; ++k)
                spinning +=
                    Get<velkor::flight::RotateRotor>(velkor::RotorObjectName(drone, k)).Enabled();
            EXPECT_TRUE(spinning == 0 || spinning == 4) << drone;
            if (spinning == 4) drones.push_back(drone);
        }
        return drones;
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store;
    engine::MaterialLibrary materials;
    engine::Input input;
    engine::NullSound sound;
    engine::NullRenderer renderer;
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};  // after the scene: attaches to it and lets go first
    engine::FrameLoop frameLoop{scene, {.physics = &world, .input = &input}};
};

// The menu of a player who has played before (StorePlayedBefore), not yet set up.
struct PlayedBeforeStage : MenuStage {
    explicit PlayedBeforeStage(int quality = 3) { StorePlayedBefore(*store, quality); }
};

// A menu start of a player who has played before and answered the age question; Start runs its
// first frame.
class LaterStart : public ::testing::Test {
protected:
    LaterStart() { stage.store->SetString(keys::kMaxAdContentRating, "T"); }
    void Start() { stage.Frame(); }
    velkor::menu::MenuManager& manager() { return stage.Manager(); }
    velkor::menu::MenuControls& controls() { return stage.Controls(); }

    PlayedBeforeStage stage;
};

}  // namespace menu_test
