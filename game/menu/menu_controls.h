#pragma once
// The handlers the menu's buttons call, on "Internal" and on "ButtonExit". Each finds the menu's
// state (MenuManager) and texts (MenuTranslate) on "Internal" when it runs; without them it does
// nothing.
//
//   Garage          OnClickDrone (enter), OnClickBackDrone (leave, if the drone may be flown),
//                   OnClickLeftDrone, OnClickRightDrone (browse)
//   Unlocking       OnClickDroneUnlock (the question, or gold is short), OnClickDroneUnlockYes,
//                   ShowDialogUnlockDrone, HideDialogUnlockDrone
//   Messages        ShowDialogNotEnought, ShowDialogChooseNotUnlocked (one dialog, two texts),
//                   HideDialogNotEnought ("Enought": so spelt in the scene)
//   Upgrades        OnAccelerationClick, OnSpeedClick, OnAltitudeClick, OnBatteryClick
//   Skin locks      CheckSkinLock, CheckPropellerLock, IsSkinLocked, IsPropellerLocked
//   Maps and modes  SetMapA, SetMapB, SetGameModeRacing, SetFreeFlightModeRacing
//   Tracks, play    OnClickLeftMap, OnClickRightMap (previous / next track), OnPlayClick
//   Quit question   ShowQuitDialog, HideQuitDialog, OnClickQuitYes (ends the game)
//   Age question    ShowDialogAge
//   Other dialogs   HideDialogLogin, HideDialogRate, HideDialogSaverInfo, HideDialogSettings,
//                   HideDialogShop, HideDialogTranslate, HideQuality, HideWheelDialog: what the
//                   back and home keys close
//
// Choices are stored at once; browsing, unlocking, buying, choosing a track and playing also
// save the store at once.

#include <string_view>

#include "engine/scene/component.h"

namespace velkor::i18n {
class MenuTranslate;
}

namespace velkor::menu {

class MenuManager;
struct GarageProperty;

class MenuControls final : public engine::Component {
public:
    // --- Garage ---------------------------------------------------------------------------------
    // The garage shown, and the lock buttons of the drone in view's skin and propeller colour.
    void OnClickDrone();
    // Back to the main menu, unless the drone in view, its skin or its propeller colour is
    // locked: then the drone-locked message, and the garage stays.
    void OnClickBackDrone();
    // The previous / next drone: its name, the camera's slide, its display, stored as the
    // drone to fly (saved), its looks and lock buttons. Nothing before drone 1 or after 10.
    void OnClickLeftDrone();
    void OnClickRightDrone();

    // --- Unlocking the drone in view ------------------------------------------------------------
    // The unlock question when the gold covers the drone's price, else the not-enough message.
    void OnClickDroneUnlock();
    // Pays, unlocks (saved), refreshes the display and closes the question. A question that no
    // longer fits (the drone in view is unlocked, or the gold falls short of its price) closes
    // without paying; falling short also says so.
    void OnClickDroneUnlockYes();
    // "Unlock for 8000?", or in Japanese the price, the unlock text and "?" with no spaces.
    void ShowDialogUnlockDrone();
    void HideDialogUnlockDrone();

    // --- Messages -------------------------------------------------------------------------------
    void ShowDialogNotEnought();         // "Not enough gold coins."
    void ShowDialogChooseNotUnlocked();  // the drone in view is locked
    void HideDialogNotEnought();         // either message

    // --- Upgrades: one level of a property of the drone in view ---------------------------------
    // The gold pays the next level, the level rises by one (saved) and the display follows; gold
    // short: the not-enough message. The buy buttons are pressable only where a level is for
    // sale; a level with no next level buys nothing.
    void OnAccelerationClick();
    void OnSpeedClick();
    void OnAltitudeClick();
    void OnBatteryClick();

    // --- Skin and propeller colour locks --------------------------------------------------------
    // NOT BUILT YET: the locks belong to the skins and propellers. Until then every skin and
    // colour counts as free: nothing is locked, and the lock buttons stay as the scene has them.
    void CheckSkinLock(int skinNo);
    void CheckPropellerLock(int propellerNo);
    bool IsSkinLocked(int skinNo) const;
    bool IsPropellerLocked(int propellerNo) const;

    // --- Maps and modes (stored, not saved) -----------------------------------------------------
    void SetMapA();                  // velkor_currentMap 1, its text highlighted, the tracks
    void SetMapB();                  // velkor_currentMap 0, likewise
    void SetGameModeRacing();        // velkor_gameMode 0, its button highlighted, the tracks
    void SetFreeFlightModeRacing();  // velkor_gameMode 1, its button highlighted, no tracks

    // --- Tracks and play ------------------------------------------------------------------------
    // The previous / next track (saved), locked ones included; nothing before 1 or after 10.
    void OnClickLeftMap();
    void OnClickRightMap();
    // velkor_ShowAd 1; with the drone in view locked, the drone-locked message; else the play
    // counted (saved) and, when the chosen track is unlocked, the map's gameplay scene loaded.
    void OnPlayClick();

    // --- Quit question --------------------------------------------------------------------------
    void ShowQuitDialog();
    void HideQuitDialog();
    void OnClickQuitYes();  // velkor_internetChecked 0, the store saved, the game ended

    // --- Age question ---------------------------------------------------------------------------
    // Hands over to the age gate (ads::AgeGate) on "Internal", which puts the question up.
    void ShowDialogAge();

    // --- Dialogs closed by the back and home keys -----------------------------------------------
    // NOT BUILT YET: these dialogs belong to the settings, the shop, the languages and the prize
    // wheel; none of them can be opened so far. Until they are built, closing one only clears
    // its open flag, so the back key never finds a dialog open that is not there.
    void HideDialogLogin();
    void HideDialogRate();
    void HideDialogSaverInfo();
    void HideDialogSettings();
    void HideDialogShop();
    void HideDialogTranslate();
    void HideQuality();
    void HideWheelDialog();

private:
    MenuManager* Manager() const;
    i18n::MenuTranslate* Texts() const;
    void BrowseTo(int drone);
    void BuyLevel(const GarageProperty& property);
    void ShowMessage(std::string_view text);
    void ChooseTrack(int track);
};

}  // namespace velkor::menu
