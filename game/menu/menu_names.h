#pragma once
// The menu scene's objects that the menu's code finds by name or tag, grouped by the screen
// they belong to. The scene's content names its objects exactly so. ("Uzsklanda" is Lithuanian
// for cover.)
//
// Names composed at run time have a function each: the garage's property lines from a property's
// object-name stem, and the track pictures from a track number.

#include <string>
#include <string_view>

namespace velkor::menu::names {

// --- The whole menu ----------------------------------------------------------------------------
inline constexpr std::string_view kInternal = "Internal";              // the menu's components
inline constexpr std::string_view kTextGold = "TextGold";              // the gold held
inline constexpr std::string_view kLoadingCover = "LoadingUzsklanda";  // full-screen image
inline constexpr std::string_view kLoadingText = "LoadingText";
inline constexpr std::string_view kGarageCameraTag = "MainCamera";
inline constexpr std::string_view kButtonSound = "ButtonSound";  // shows the sound's face

// --- Garage ------------------------------------------------------------------------------------
inline constexpr std::string_view kTextDroneName = "TextDroneName";
inline constexpr std::string_view kButtonDroneUnlock = "ButtonDroneUnlock";  // the unlock group:
inline constexpr std::string_view kTextDroneCost = "TextDroneCost";
inline constexpr std::string_view kImageDroneGoldIcon = "ImageDroneGoldIcon";

// One property's line, from its object-name stem P ("Speed"): the bar "Image" P, the price
// "Text" P "Price", the level "Text" P "Current", the buy button "Button" P and its coin
// "Image" P "Gold".
std::string PropertyBar(std::string_view stem);
std::string PropertyPrice(std::string_view stem);
std::string PropertyLevel(std::string_view stem);
std::string PropertyButton(std::string_view stem);
std::string PropertyCoin(std::string_view stem);

// The message shared by not-enough-gold and drone-locked ("Enought": so spelt in the scene).
inline constexpr std::string_view kDialogDroneNotEnought = "DialogDroneNotEnought";
inline constexpr std::string_view kButtonDroneNotEnoughtClose = "ButtonDroneNotEnoughtClose";
inline constexpr std::string_view kTextDroneNotEnought = "TextDroneNotEnought";
// The unlock question.
inline constexpr std::string_view kDialogDroneUnlock = "DialogDroneUnlock";
inline constexpr std::string_view kButtonDroneUnlockNo = "ButtonDroneUnlockNo";
inline constexpr std::string_view kButtonDroneUnlockYes = "ButtonDroneUnlockYes";
inline constexpr std::string_view kTextDroneUnlock2 = "TextDroneUnlock2";

// --- Maps, modes and tracks --------------------------------------------------------------------
inline constexpr std::string_view kTextMapA = "TextMapA";
inline constexpr std::string_view kTextMapB = "TextMapB";
inline constexpr std::string_view kButtonRacingMode = "ButtonRacingMode";
inline constexpr std::string_view kButtonFreeFlight = "ButtonFreeFlight";
inline constexpr std::string_view kTextTrackNo = "TextTrackNo";
std::string ImageTrack(int track);        // "ImageTrack" + t
std::string ImageLockedTrack(int track);  // "ImageLockedTrack" + t

// --- Quit question -----------------------------------------------------------------------------
inline constexpr std::string_view kDialogQuit = "DialogQuit";
inline constexpr std::string_view kButtonQuitNo = "ButtonQuitNo";
inline constexpr std::string_view kButtonQuitYes = "ButtonQuitYes";
inline constexpr std::string_view kTextQuit = "TextQuit";

}  // namespace velkor::menu::names
