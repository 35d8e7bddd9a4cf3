#pragma once
// The menu scene's state, on "Internal": its set-up, its frame (the back and home keys and the
// sliding garage camera) and the display operations the menu's buttons ask for.
//
//   Scene steps   SetUp (the steps below), Update (back key, home key, garage camera slide)
//   Screens       ShowMainMenu, ShowDroneMenu: which of the two canvases shows
//   Garage camera Get/SetCameraLookingDrone, ActivateDroneCamera (starts a slide),
//                 EnableRotorsRotation (only the drone in view spins)
//   Garage        CheckDroneLock (the whole display of one drone), UpdateDroneName, GetDroneCost,
//                 SetDronePropertiesImage, SetDronePropertyCost, GetDronePropertyCost
//   Looks         SetDroneMat, SetDronePropelerMat
//   Tracks        CheckMissionLocks, CheckTrasosLock, HighLightModeButton, HideTrakcs, SetMapA,
//                 SetMapB ("Trasa" is Lithuanian for track)
//   Sound         ActivateSoundOnSprite, ActivateSoundOffSprite
//   Quality       SetQuality (the stored level), SetQsFastest … SetQsFantastic
//   Language      SetLanguage, LanguageField
//
// Set-up, in this order: the skin and propeller materials; the banner (shown when ads may
// show); the main menu; the store's initialisation (the first run's language applied to both
// text tables); the gold; the drone in view from the store, the camera placed before it; its
// display; the sound muted behind the loading cover; then either the first-run quality
// calibration in gameplay scene 1 (the cover stays) or the cover lifted, the sound and quality
// restored and the age question offered while no content rating is stored; the sound's face;
// the quality again; the stored language; the new-track flag cleared in race mode; the
// achievements reported when signed in, and the sign-in started once asked for; the mode
// buttons and the track display; the drone's looks.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/shared_types.h"

namespace velkor::menu {

class MenuControls;

class MenuManager final : public engine::Component {
public:
    MenuManager();

    // --- Scene steps ----------------------------------------------------------------------------
    void SetUp() override;
    void Update() override;

    // --- Screens --------------------------------------------------------------------------------
    void ShowMainMenu();   // main menu on, garage off, common on
    void ShowDroneMenu();  // main menu off, garage on, common on

    // --- Garage camera --------------------------------------------------------------------------
    int GetCameraLookingDrone() const { return cameraLookingDrone; }
    void SetCameraLookingDrone(int droneNo) { cameraLookingDrone = droneNo; }
    // A slide towards drone droneNo (x = droneNo × 6) to the right or left, then its display.
    void ActivateDroneCamera(int droneNo, bool right);
    // Every garage rotor stopped, then drone droneNo's four spinning; outside 1–10 none spins.
    void EnableRotorsRotation(int droneNo);

    // --- Garage display and prices --------------------------------------------------------------
    // The unlock group (price and button) of a locked drone, or hidden for an unlocked one; the
    // four property lines; the rotors. Outside 1–10 nothing changes.
    void CheckDroneLock(int droneNo);
    void UpdateDroneName(int droneNo);    // outside 1–10 no change
    int GetDroneCost(int droneNo) const;  // costDrones; 0 outside 1–10
    // Bar sprite propertyBar lvl on the object named `property`; lvl outside 1–10 no change.
    void SetDronePropertiesImage(std::string_view property, int lvl);
    // One property's line for the drone in view, by its object-name stem ("Speed"): its price
    // and buy button while the drone is unlocked and the level below its maximum, and the level
    // as "(L/max)".
    void SetDronePropertyCost(std::string_view property, int lvlCurrent);
    // The price of the next level of a property of drone droneNo, by its key stem
    // ("droneSpeed"): costImproving[level]; any other name costs costImproving[0]. A level with
    // no next level (10, or an odd stored value outside 0–9) has no price: 0.
    int GetDronePropertyCost(std::string_view property, int droneNo) const;

    // --- Looks ----------------------------------------------------------------------------------
    // NOT BUILT YET: putting a skin or propeller colour on a garage drone belongs to the skins
    // and propellers. Until then the garage drones keep the look the scene gives them.
    void SetDroneMat(int droneNo, int matNo);
    void SetDronePropelerMat(int droneNo, int matNo);

    // --- Maps, modes and tracks -----------------------------------------------------------------
    void CheckMissionLocks();    // in race mode the chosen track's picture and number
    void CheckTrasosLock();      // the chosen track's picture, or its locked picture
    void HighLightModeButton();  // the chosen mode's button in the highlight colour
    void HideTrakcs();           // no track picture, no track number (free flight)
    void SetMapA();              // "TextMapA" orange, "TextMapB" grey
    void SetMapB();              // the reverse

    // --- Sound ----------------------------------------------------------------------------------
    void ActivateSoundOnSprite();   // soundOn on "ButtonSound", the volume 1
    void ActivateSoundOffSprite();  // soundOff, the volume 0

    // --- Quality --------------------------------------------------------------------------------
    // The stored velkor_qsLevel's operation below; custom (6) or any odd value changes nothing.
    void SetQuality();
    // The renderer's preset of the level, velkor_qsLevel stored, the menu's fog on from
    // Beautiful up. Detail and effects are the gameplay scenes' business.
    void SetQsFastest() { SetQsLevel(0); }
    void SetQsFast() { SetQsLevel(1); }
    void SetQsSimple() { SetQsLevel(2); }
    void SetQsGood() { SetQsLevel(3); }
    void SetQsBeautiful() { SetQsLevel(4); }
    void SetQsFantastic() { SetQsLevel(5); }

    // --- Language -------------------------------------------------------------------------------
    // Stores `lang` (no save), takes its language's costText and mode texts ("" and "en"
    // English, any other unknown code keeps them), then refreshes the track display.
    void SetLanguage(std::string_view lang);
    // The per-language fields by name, "costText_EN" … "mode2Text_KR"; nothing for others.
    static std::optional<std::string_view> LanguageField(std::string_view fieldName);

    // --- Texts of the current language [English] -----------------------------------------------
    std::string costText;   // "TextDroneCost" = costText + ": " + price
    std::string mode0Text;  // the mode names; nothing shows them
    std::string mode1Text;
    std::string mode2Text;

    // --- Garage camera --------------------------------------------------------------------------
    bool droneCameraActive = false;        // a slide is under way
    float droneCameraMovementStep = 6.0f;  // slide speed, units per second
    float droneCameraPosXTarget = 0.0f;    // the world x it slides towards
    bool droneCameraMoveRight = false;
    int cameraLookingDrone = kFirstDrone;  // the drone in view, 1–10

    // --- Price tables (gold) --------------------------------------------------------------------
    std::array<int, kDroneCount> costDrones{1000,  1000,  2000,  4000,  8000,
                                            10000, 15000, 20000, 30000, 50000};  // unlock
    // Raising a property from level L costs costImproving[L]; entry 0 prices unknown names.
    std::array<int, kDroneCount> costImproving{500,  1000, 1500, 2000, 2500,
                                               3000, 3500, 4000, 4500, 5000};
    std::array<int, kDroneCount> maxLevelDrones{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    // Skins 2–9 and propeller colours 4–7, in index order.
    std::array<int, kSkinCount - kFirstBoughtSkin> costSkins{1000, 1000, 1500, 1500,
                                                             2000, 2000, 2500, 2500};
    std::array<int, kPropellerColorCount - kFirstBoughtPropeller> costPropelers{1000, 1000, 1000,
                                                                                1000};

    // --- Scene content --------------------------------------------------------------------------
    engine::ObjectRef canvasMenu;                                     // the main menu
    engine::ObjectRef canvasDrone;                                    // the garage
    engine::ObjectRef canvasCommon;                                   // shown with both
    engine::Color buttonColorHighlighted{1.0f, 0.47f, 0.015f, 1.0f};  // the chosen mode's button
    std::string soundOn;  // sprites: the sound button's faces
    std::string soundOff;
    // Set once the loading cover has been lifted (Lithuanian: "deactivate the cover").
    bool deaktyvuotiUzklanda = false;
    std::string saverOn;  // sprites: the battery-saver button's faces
    std::string saverOff;
    std::string propertyBar1;  // sprites: the property bars of levels 1 … 10
    std::string propertyBar2;
    std::string propertyBar3;
    std::string propertyBar4;
    std::string propertyBar5;
    std::string propertyBar6;
    std::string propertyBar7;
    std::string propertyBar8;
    std::string propertyBar9;
    std::string propertyBar10;
    std::string droneName1;  // the garage's names of drones 1 … 10 [the catalogue's]
    std::string droneName2;
    std::string droneName3;
    std::string droneName4;
    std::string droneName5;
    std::string droneName6;
    std::string droneName7;
    std::string droneName8;
    std::string droneName9;
    std::string droneName10;

    // --- Dialog flags: each true while its dialog shows; the back key reads them ----------------
    bool languageDialogActive = false;
    bool droneDialogActive = false;  // the garage
    bool saverDialogActive = false;
    bool settingsDialogActive = false;
    bool rateDialogActive = false;
    bool loginDialogActive = false;
    bool shopDialogActive = false;
    bool noInternetDialogActive = false;
    bool dialogQuit = false;              // never set; counted by the back key
    bool notEnoughtDialogActive = false;  // not enough gold, or the drone in view is locked
    bool unlockDialogActive = false;
    bool quitDialogActive = false;
    bool qualityDialogActive = false;
    bool prizeDialogActive = false;

    engine::Color orangeColor{1.0f, 0.47f, 0.015f, 1.0f};  // the chosen map's text
    engine::Color blackColor{0.3f, 0.3f, 0.3f, 1.0f};      // the other map's text

    // --- Looks
    // ------------------------------------------------------------------------------------ Loaded
    // at set-up by resource path (the catalogue's), in colour and skin index order.
    std::array<engine::SharedMaterial, kPropellerColorCount> propelerMaterials{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials1{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials2{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials3{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials4{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials5{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials6{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials7{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials8{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials9{};
    std::array<engine::SharedMaterial, kSkinCount> droneMaterials10{};
    std::array<std::string, kPropellerColorCount> propelerColorSprites{};  // swatches
    std::array<std::string, kSkinCount> droneColorSprites{};

    // The platform's name of the system language ("German"), for the first run's language; the
    // content sets it from the platform.
    std::string systemLanguageName = "Unknown";

    static constexpr float kDroneSpacing = 6.0f;                    // drone n stands at x = n × 6
    static constexpr engine::Vec3 kCameraRow{0.0f, 1.19f, -2.15f};  // the camera's y and z

private:
    MenuControls* Controls() const;
    void ClearDialogFlags();
    bool AnyDialogOpen() const;
    void LoadLooks();
    void ShowBanner() const;
    void InitialiseStore();
    bool HandOverOrLiftCover();  // true: handing over to the calibration
    void ReportToGameServices() const;
    void OnBackKey();
    void OnHomeKey();
    void SlideGarageCamera();
    void SetQsLevel(int level);
    std::string& DroneName(int drone);  // droneName1 … droneName10, for 1–10

    engine::ObjectRef garageCamera_;
};

}  // namespace velkor::menu
