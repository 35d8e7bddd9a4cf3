/*
 * Brings the menu scene to its starting state from the settings store, and applies sound, quality,
 * language and canvas changes. SetUp drives most of it: it fills the store on a first run, reads
 * the stored choices back and applies them through the same methods that serve later changes.
 * Those methods act on scene objects, on platform services that may be absent, and on the
 * manager's own texts and dialog flags. The order in SetUp matters, since later steps override the
 * volume and language that earlier ones set.
 */
#include "game/menu/menu_manager.h"

#include "engine/audio/sound_system.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/ads/ad_conditions.h"
#include "game/ads/banner_placement.h"
#include "game/core/drone_catalogue.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"
#include "game/flight/session_cameras.h"
#include "game/gameplay_ui/widget_visibility.h"
#include "game/i18n/menu_texts.h"
#include "game/i18n/menu_translate.h"
#include "game/menu/menu_controls.h"
#include "game/menu/menu_names.h"
#include "game/menu/menu_widgets.h"
#include "game/quality/quality_levels.h"
#include "game/services/achievements.h"
#include "game/services/game_services.h"

namespace velkor::menu {
namespace {

using gameplay_ui::ShowWidget;

// The current string of each row of i18n::MenuManagerTexts(), in the same order.
constexpr std::array<std::string MenuManager::*, i18n::kMenuManagerTextCount> kCurrentTexts = {
    &MenuManager::costText,
    &MenuManager::mode0Text,
    &MenuManager::mode1Text,
    &MenuManager::mode2Text,
};

using SkinMaterials = std::array<engine::SharedMaterial, kSkinCount>;
// Lets LoadLooks loop over ten separately named fields. Index 0 is drone 1, so a lookup subtracts
// one from the drone number.
constexpr std::array<SkinMaterials MenuManager::*, kDroneCount> kDroneMaterials = {
    &MenuManager::droneMaterials1,  &MenuManager::droneMaterials2, &MenuManager::droneMaterials3,
    &MenuManager::droneMaterials4,  &MenuManager::droneMaterials5, &MenuManager::droneMaterials6,
    &MenuManager::droneMaterials7,  &MenuManager::droneMaterials8, &MenuManager::droneMaterials9,
    &MenuManager::droneMaterials10,
};

// The first-run quality calibration runs in the gameplay scene of map B.
constexpr int kCalibrationScene = GameplaySceneOf(Map::B);

// The menu's fog is on from Beautiful up; the gameplay scenes set theirs by detail level.
constexpr int kFirstFoggyLevel = 4;

// The language is used as a column index without a check, so callers pass kEnglish or an index
// that LanguageIndex returned. Rows are matched by position with kCurrentTexts, so reordering one
// table means reordering the other.
void UseTexts(MenuManager& manager, std::size_t language) {
    const std::span<const i18n::MenuText> texts = i18n::MenuManagerTexts();
    for (std::size_t row = 0; row < texts.size(); ++row)
        manager.*kCurrentTexts[row] = texts[row].texts[language];
}

void SetVolume(const engine::Services& platform, float volume) {
    if (engine::SoundSystem* sound = platform.Sound()) sound->SetVolume(volume);
}

void ShowLoadingCover(const engine::Scene& scene, bool show) {
    ShowWidget(scene, names::kLoadingCover, show);
    ShowWidget(scene, names::kLoadingText, show);
}

}  // namespace

// English texts and catalogue names are in place from construction, before SetUp reads any stored
// language. Each number from kFirstDrone to kLastDrone must be in the catalogue, as the lookup
// result is used directly.
MenuManager::MenuManager() {
    UseTexts(*this, i18n::kEnglish);
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone)
        DroneName(drone) = FindDrone(drone)->displayName;
}

// --- Set-up
// ---------------------------------------------------------------------------------------

void MenuManager::SetUp() {
    ClearDialogFlags();
    engine::SettingsStore& store = Platform().Store();
    LoadLooks();
    ShowBanner();
    buttonColorHighlighted = {1.0f, 0.47f, 0.015f, 1.0f};
    ShowMainMenu();
    // Comes before gold, drone, sound and language are read, so those reads see whatever it has
    // written.
    InitialiseStore();
    ShowGold(GetScene(), store.GetInt(keys::kGoldAll));

    // Kept in a member because SlideGarageCamera moves the same object frame by frame.
    garageCamera_ = GetScene().FindWithTag(names::kGarageCameraTag);
    const int drone = store.GetInt(keys::kCurrentDrone);
    cameraLookingDrone = drone;
    // The camera is put straight in front of the stored drone, without a slide: drone 3 gives x =
    // 3 × 6 = 18. If no camera is found, the rest of the set-up still runs.
    if (engine::GameObject* camera = garageCamera_.Get())
        camera->GetTransform().SetPosition(
            {static_cast<float>(drone) * kDroneSpacing, kCameraRow.y, kCameraRow.z});
    CheckDroneLock(drone);
    UpdateDroneName(drone);

    // Must run before the sound choice is applied, because lifting the cover sets the volume to 1
    // and a stored 0 has to mute it again.
    const bool handingOver = HandOverOrLiftCover();
    // A value other than 0 or 1 changes neither the button's face nor the volume.
    const int sound = store.GetInt(keys::kSoundEnabled);
    if (sound == 1) ActivateSoundOnSprite();
    if (sound == 0) ActivateSoundOffSprite();
    // Handing over, the sound stays off: the calibration scene's first frame plays before its
    // calibration mutes it, and it must not be heard behind the cover.
    if (handingOver) SetVolume(Platform(), 0.0f);
    SetQuality();
    SetLanguage(store.GetString(keys::kLanguage));
    if (store.GetInt(keys::kNewLvlUnlocked) == 1 && store.GetInt(keys::kGameMode) == 0)
        store.SetInt(keys::kNewLvlUnlocked, 0);
    ReportToGameServices();

    HighLightModeButton();
    if (store.GetInt(keys::kGameMode) != 0)
        HideTrakcs();
    else
        CheckMissionLocks();
    SetDroneMat(drone, store.GetInt(keys::DroneMat(drone)));
    SetDronePropelerMat(drone, store.GetInt(keys::DronePropelerMat(drone)));
}

// This list and the one in AnyDialogOpen must name the same flags. A flag missing here could stay
// set into a new set-up; one missing there would be ignored by the back key.
void MenuManager::ClearDialogFlags() {
    for (bool* flag :
         {&languageDialogActive, &droneDialogActive, &saverDialogActive, &settingsDialogActive,
          &rateDialogActive, &loginDialogActive, &shopDialogActive, &noInternetDialogActive,
          &dialogQuit, &notEnoughtDialogActive, &unlockDialogActive, &quitDialogActive,
          &qualityDialogActive, &prizeDialogActive})
        *flag = false;
}

// Decides whether the back key closes something or asks to quit.
bool MenuManager::AnyDialogOpen() const {
    return languageDialogActive || droneDialogActive || saverDialogActive || settingsDialogActive ||
           rateDialogActive || loginDialogActive || shopDialogActive || noInternetDialogActive ||
           dialogQuit || notEnoughtDialogActive || unlockDialogActive || quitDialogActive ||
           qualityDialogActive || prizeDialogActive;
}

// Looked up by name on each call and not cached. The result is null when the object or the
// component is missing, so callers test it.
MenuControls* MenuManager::Controls() const {
    engine::GameObject* internal = GetScene().Find(names::kInternal);
    return internal ? internal->GetComponent<MenuControls>() : nullptr;
}

void MenuManager::LoadLooks() {
    engine::MaterialLibrary* library = Platform().Materials();
    // Without a material library the arrays keep what they held, and set-up goes on.
    if (!library) return;
    for (int color = 0; color < kPropellerColorCount; ++color)
        propelerMaterials[static_cast<std::size_t>(color)] =
            library->Load(PropellerMaterialPath(color));
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone) {
        // For drone 3 this picks entry 2, droneMaterials3, and the inner loop fills it in skin
        // order.
        SkinMaterials& skins = this->*kDroneMaterials[static_cast<std::size_t>(drone - 1)];
        for (int skin = 0; skin < kSkinCount; ++skin)
            skins[static_cast<std::size_t>(skin)] = library->Load(SkinMaterialPath(drone, skin));
    }
}

void MenuManager::ShowBanner() const {
    auto* banner = Object().GetComponent<ads::BannerPlacement>();
    if (!banner) return;
    // Both outcomes are applied explicitly, so a banner already showing is hidden when the
    // conditions do not hold.
    if (ads::AdConditionsHold(Platform().Store()))
        banner->showBanner();
    else
        banner->hiddeBanner();
}

void MenuManager::InitialiseStore() {
    // The namespace is spelled out because the member function of the same name would otherwise
    // hide the free one. The result holds a language only on a first run.
    const std::optional<std::string> firstRunLanguage = velkor::InitialiseStore(
        Platform().Store(), systemLanguageName, MachineInputDevices(Platform().GetInput()));
    if (!firstRunLanguage) return;
    // The translation component has its own texts, so it is told separately from the manager's
    // SetLanguage below.
    if (auto* texts = Object().GetComponent<i18n::MenuTranslate>())
        texts->SetLanguage(*firstRunLanguage);
    SetLanguage(*firstRunLanguage);
}

// Until the first-run calibration has run, the menu hands over to gameplay scene 1, where it
// runs behind the loading cover; the menu's remaining steps still run before the load.
bool MenuManager::HandOverOrLiftCover() {
    engine::SettingsStore& store = Platform().Store();
    // Muted and covered before the choice is made, so both outcomes start from the same silent,
    // hidden scene.
    SetVolume(Platform(), 0.0f);
    ShowLoadingCover(GetScene(), true);
    if (deaktyvuotiUzklanda || store.GetInt(keys::kQualityTested) != 1) {
        GetScene().RequestLoad(kCalibrationScene);
        return true;
    }
    SetVolume(Platform(), 1.0f);
    // Applied while the cover is still up, so the change of preset and fog happens behind it.
    SetQuality();
    ShowLoadingCover(GetScene(), false);
    deaktyvuotiUzklanda = true;
    // Reached only when the cover was lifted; a hand-over has already returned, so the question is
    // not asked behind the cover.
    if (!store.HasKey(keys::kMaxAdContentRating))
        if (MenuControls* controls = Controls()) controls->ShowDialogAge();
    return false;
}

void MenuManager::ReportToGameServices() const {
    auto* services = Object().GetComponent<services::GameServices>();
    if (!services) return;
    const engine::SettingsStore& store = Platform().Store();
    // The two steps are independent: achievements need a present sign-in, while LogIn depends only
    // on the stored flag and is called even when already signed in.
    if (services->IsAuthenticated())
        services::ReportEarnedAchievements(*services, store.GetInt(keys::kGoldAllTime),
                                           store.GetInt(keys::kMaxLvlType0MapA));
    if (store.GetInt(keys::kSignedQuorvane) == 1) services->LogIn();
}

// --- Screens -------------------------------------------------------------------------------------

void MenuManager::ShowMainMenu() {
    flight::ShowCanvas(canvasMenu.Get(), true);
    flight::ShowCanvas(canvasDrone.Get(), false);
    flight::ShowCanvas(canvasCommon.Get(), true);
}

void MenuManager::ShowDroneMenu() {
    flight::ShowCanvas(canvasMenu.Get(), false);
    flight::ShowCanvas(canvasDrone.Get(), true);
    flight::ShowCanvas(canvasCommon.Get(), true);
}

// --- Looks ---------------------------------------------------------------------------------------

void MenuManager::SetDroneMat(int /*droneNo*/, int /*matNo*/) {}

void MenuManager::SetDronePropelerMat(int /*droneNo*/, int /*matNo*/) {}

// --- Sound ---------------------------------------------------------------------------------------

void MenuManager::ActivateSoundOnSprite() {
    // Face and volume change together so that the button matches what is heard. The stored sound
    // choice is not written here.
    SetImageSprite(GetScene(), names::kButtonSound, soundOn);
    SetVolume(Platform(), 1.0f);
}

void MenuManager::ActivateSoundOffSprite() {
    SetImageSprite(GetScene(), names::kButtonSound, soundOff);
    SetVolume(Platform(), 0.0f);
}

// --- Quality -------------------------------------------------------------------------------------

void MenuManager::SetQuality() {
    SetQsLevel(Platform().Store().GetInt(keys::kQsLevel));
}

void MenuManager::SetQsLevel(int level) {
    // Checked before the level indexes the table and before it is stored. A custom 6 therefore
    // returns here and stays in the store as it was.
    if (!quality::IsQualityLevel(level)) return;
    // A missing renderer skips only the preset; the level is still stored and the fog still set.
    if (engine::Renderer* renderer = Platform().Graphics())
        renderer->SetQualityPreset(
            quality::kQualityLevels[static_cast<std::size_t>(level)].platformLevel);
    Platform().Store().SetInt(keys::kQsLevel, level);
    const auto looks = GetScene().ComponentsOfType<engine::RenderSettings>();
    // Applies to all render settings in the scene: level 3 turns the fog off, level 4 turns it on.
    for (std::size_t i = 0; i < looks.Size(); ++i)
        looks[i].settings.fog.enabled = level >= kFirstFoggyLevel;
}

// --- Language ------------------------------------------------------------------------------------

void MenuManager::SetLanguage(std::string_view lang) {
    // The code is stored even when it is unknown; in that case only the texts stay as they were.
    Platform().Store().SetString(keys::kLanguage, lang);
    if (const std::optional<std::size_t> language = i18n::LanguageIndex(lang))
        UseTexts(*this, *language);
    CheckMissionLocks();
}

std::optional<std::string_view> MenuManager::LanguageField(std::string_view fieldName) {
    // Searches the whole table of per-language fields, so the answer does not depend on the
    // language in use.
    return i18n::FindMenuText(i18n::MenuManagerTexts(), fieldName);
}

}  // namespace velkor::menu
