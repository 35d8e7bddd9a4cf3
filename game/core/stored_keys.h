#pragma once
// Every key the game keeps in the settings store, by its exact stored name, grouped by what it is
// about. Each line says the value's type and what it means; a missing key reads 0, 0.0 or "", and
// flags compare with 1. Keys composed at run time (per drone, per track, per shop button) are
// built by one function per family below, so the spelling of a family lives in one place.
//
// The names are the layout of every player's save: never rename one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkor::keys {

// --- Economy -----------------------------------------------------------------------------------
inline constexpr std::string_view kGoldAll = "velkor_goldAll";          // int: gold held now
inline constexpr std::string_view kGoldAllTime = "velkor_goldAllTime";  // int: gold ever earned

// --- Current choices ---------------------------------------------------------------------------
inline constexpr std::string_view kCurrentDrone = "velkor_currentDrone";  // int 1–10: drone in use
inline constexpr std::string_view kGameMode = "velkor_gameMode";      // int: 0 race, 1 free flight
inline constexpr std::string_view kCurrentMap = "velkor_currentMap";  // int: 1 map A, 0 map B

// --- Track progress and results ----------------------------------------------------------------
// int ≥ 1: track of the next race (one progress serves both maps)
inline constexpr std::string_view kCurrentLvlType0MapA = "velkor_currentLvlType0_MapA";
// int ≥ 1: highest unlocked track
inline constexpr std::string_view kMaxLvlType0MapA = "velkor_maxLvlType0_MapA";
// int flag: the last finished race unlocked a new track
inline constexpr std::string_view kNewLvlUnlocked = "velkor_newLvlUnlocked";
// int: number of the track just unlocked
inline constexpr std::string_view kNewLvlUnlockedNo = "velkor_newLvlUnlockedNo";
inline constexpr std::string_view kFailLvlType = "velkor_failLvlType";  // int: mode last failed
// int: track last failed
inline constexpr std::string_view kFailCurrentLvl = "velkor_failCurrentLvl";
// int: further failures on that same mode and track
inline constexpr std::string_view kFailLvlTimes = "velkor_failLvlTimes";

// int, whole seconds: best time of a track in a mode on a map. "trasa" is Lithuanian for track.
// Map 1 (A) appends "_MapA"; any other map appends nothing.
// TimeBest(3, 0, 1) == "velkor_timeBest_trasa3_type0_MapA", TimeBest(3, 0, 0) == "…_type0".
std::string TimeBest(int track, int mode, int map);

// --- Drones (one key per drone n = 1 … 10) -----------------------------------------------------
std::string DroneUnlocked(int drone);      // int flag: velkor_droneUnlocked + n
std::string DroneAcceleration(int drone);  // int 1–10: velkor_droneAcceleration + n
std::string DroneSpeed(int drone);         // int 1–10: velkor_droneSpeed + n
std::string DroneAltitude(int drone);      // int 1–10: velkor_droneAltitude + n
std::string DroneBattery(int drone);       // int 1–10: velkor_droneBattery + n
std::string DroneColor(int drone);         // int: velkor_droneColor + n, set by the first run only
std::string DroneMat(int drone);           // int 0–9 skin index: velkor_drone + n + Mat
std::string DronePropelerMat(int drone);   // int 0–7 propeller: velkor_drone + n + PropelerMat
// int 1–6: droneColor + n, WITHOUT the velkor_ prefix; written by the single-colour buttons and
// read by nothing.
std::string UnprefixedDroneColor(int drone);

// --- Skins and propeller colours (global, not per drone) ---------------------------------------
// int flags: the skin or propeller colour has been bought. Skins 2–9 and propellers 4–7 in order.
inline constexpr std::string_view kSkinBlackOrange = "velkor_skinBlackOrange";
inline constexpr std::string_view kSkinBlackGreen = "velkor_skinBlackGreen";
inline constexpr std::string_view kSkinBlackGold = "velkor_skinBlackGold";
inline constexpr std::string_view kSkinBlackBlue = "velkor_skinBlackBlue";
inline constexpr std::string_view kSkinBlackPink = "velkor_skinBlackPink";
inline constexpr std::string_view kSkinBlackRed = "velkor_skinBlackRed";
inline constexpr std::string_view kSkinGold = "velkor_skinGold";
inline constexpr std::string_view kSkinBlack = "velkor_skinBlack";
inline constexpr std::string_view kPropellerGreen = "velkor_propellerGreen";
inline constexpr std::string_view kPropellerBlue = "velkor_propellerBlue";
inline constexpr std::string_view kPropellerGold = "velkor_propellerGold";
inline constexpr std::string_view kPropellerBlack = "velkor_propellerBlack";

// The shop's buy buttons: the first eight buy skins 2–9, the last four propeller colours 4–7.
inline constexpr std::array<std::string_view, 12> kShopBuyButtonNames = {
    "ButtonBuySkinBlackOrange", "ButtonBuySkinBlackGreen", "ButtonBuySkinBlackGold",
    "ButtonBuySkinBlackBlue",   "ButtonBuySkinBlackPink",  "ButtonBuySkinBlackRed",
    "ButtonBuySkinGold",        "ButtonBuySkinBlack",      "ButtonBuyPropellerGreen",
    "ButtonBuyPropellerBlue",   "ButtonBuyPropellerGold",  "ButtonBuyPropellerBlack",
};

// The purchase key of a buy button: the leading "ButtonBuySkin" / "ButtonBuyPropeller" is replaced
// by "velkor_skin" / "velkor_propeller" ("ButtonBuySkinBlackGold" → "velkor_skinBlackGold").
// A name that does not start with the prefix, or is nothing but the prefix, gives no key: a
// mis-named button then buys nothing instead of writing a stray key.
std::optional<std::string> SkinPurchase(std::string_view buttonName);
std::optional<std::string> PropellerPurchase(std::string_view buttonName);

// --- Controls and cameras ----------------------------------------------------------------------
inline constexpr std::string_view kMode = "velkor_mode";  // int 1/2: on-screen stick mode
// int flag: 1 sticks at the bottom of the screen, 0 in the middle
inline constexpr std::string_view kControllerBottom = "velkor_controllerBottom";
// int 0–2: input type (touch sticks, controller axes, keyboard keys)
inline constexpr std::string_view kInputType = "velkor_inputType";
// int 0/1: controller flag of the gameplay control button
inline constexpr std::string_view kControler = "velkor_Controler";
// strings: controller axes of the left stick (vertical, horizontal) and the right stick (the
// "mouse" names: X is its vertical axis, Y its horizontal one); used only when present
inline constexpr std::string_view kAxisVerticalName = "velkor_axisVerticalName";
inline constexpr std::string_view kAxisHorizontalName = "velkor_axisHorizontalName";
inline constexpr std::string_view kMouseXName = "velkor_mouseXName";
inline constexpr std::string_view kMouseYName = "velkor_mouseYName";
inline constexpr std::string_view kUpSens = "velkor_upSens";      // float: climb sensitivity
inline constexpr std::string_view kDownSens = "velkor_downSens";  // float: descent sensitivity
inline constexpr std::string_view kMovSens = "velkor_movSens";    // float: tilt sensitivity
inline constexpr std::string_view kYawSens = "velkor_yawSens";    // float: yaw sensitivity
inline constexpr std::string_view kDrag = "velkor_drag";          // float: body's linear drag
inline constexpr std::string_view kDragAng = "velkor_dragAng";    // float: body's angular drag
inline constexpr std::string_view kCamera = "velkor_camera";      // int: gameplay camera code

// --- Graphics quality --------------------------------------------------------------------------
// int flag: the automatic quality calibration has run
inline constexpr std::string_view kQualityTested = "velkor_QualityTested";
inline constexpr std::string_view kQsLevel = "velkor_qsLevel";  // int 0–6: quality level
// int 0–5: level chosen by the calibration
inline constexpr std::string_view kQsLevelMax = "velkor_qsLevelMax";
inline constexpr std::string_view kDetail = "velkor_detail";  // int 0–3: detail level
inline constexpr std::string_view kAo = "velkor_ao";          // int flag: ambient occlusion
inline constexpr std::string_view kBloom = "velkor_bloom";    // int flag: bloom
inline constexpr std::string_view kDof = "velkor_dof";        // int flag: depth of field
inline constexpr std::string_view kMBlur = "velkor_mBlur";    // int flag: motion blur
inline constexpr std::string_view kGrain = "velkor_grain";    // int flag: film grain
// int 0/1: battery saver switch
inline constexpr std::string_view kBatterySaver = "velkor_BatterySaver";
// int flag: the battery-saver information has been shown once
inline constexpr std::string_view kBatterySaverMessageShowed = "velkor_batterySaverMessageShowed";

// --- Sound, language and prompts ---------------------------------------------------------------
inline constexpr std::string_view kSoundEnabled = "velkor_SoundEnabled";  // int 0/1: sound on
inline constexpr std::string_view kLanguage = "velkor_language";  // string: interface language code
inline constexpr std::string_view kRated = "velkor_rated";  // int flag: accepted the rate prompt
// int: presses of play with an unlocked drone
inline constexpr std::string_view kPlayClicked = "velkor_playClicked";

// --- Ads and consent ---------------------------------------------------------------------------
// string: maximum ad content rating; present once the age question is answered
inline constexpr std::string_view kMaxAdContentRating = "velkor_max_ad_content_rating";
// int 0/1: 1 non-personalised ads; present once the consent question is settled
inline constexpr std::string_view kNpa = "velkor_npa";
// int flag: the player is below the age of consent
inline constexpr std::string_view kTagForUnderAgeOfConsent = "velkor_tag_for_under_age_of_consent";

// --- Game services -----------------------------------------------------------------------------
// int flag: the player asked once to sign in; the menu signs in by itself from then on
inline constexpr std::string_view kSignedQuorvane = "velkor_signedQuorvane";

// --- Initialisation guards ---------------------------------------------------------------------
// int flag: the first-run values have been written
inline constexpr std::string_view kFirstTime = "velkor_firstTime";
// int flag: the first-run drone property levels have been written
inline constexpr std::string_view kFirstTimeDroneP = "velkor_firstTime_droneP";

// --- Written and never read (kept so stored data keeps one layout) -----------------------------
inline constexpr std::string_view kShowAd = "velkor_ShowAd";  // int: 1 on every press of play
// int: 0 when quitting is confirmed
inline constexpr std::string_view kInternetChecked = "velkor_internetChecked";
inline constexpr std::string_view kCurrentLvlType0 = "velkor_currentLvlType0";  // int: first run 1
inline constexpr std::string_view kMaxLvlType0 = "velkor_maxLvlType0";          // int: first run 1

}  // namespace velkor::keys
