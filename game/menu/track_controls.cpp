// The main menu's handlers of map, mode and track, and play.

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/stored_keys.h"
#include "game/menu/menu_controls.h"
#include "game/menu/menu_manager.h"

namespace velkor::menu {

// --- Maps and modes ------------------------------------------------------------------------------

void MenuControls::SetMapA() {
    MenuManager* menu = Manager();
    if (!menu) return;
    // OnPlayClick picks the scene by this stored map; the menu's SetMapA only recolours the two
    // map texts.
    Platform().Store().SetInt(keys::kCurrentMap, static_cast<int>(Map::A));
    menu->SetMapA();
    menu->CheckMissionLocks();
}

void MenuControls::SetMapB() {
    MenuManager* menu = Manager();
    if (!menu) return;
    Platform().Store().SetInt(keys::kCurrentMap, static_cast<int>(Map::B));
    menu->SetMapB();
    menu->CheckMissionLocks();
}

void MenuControls::SetGameModeRacing() {
    MenuManager* menu = Manager();
    if (!menu) return;
    // The mode is stored first because both calls below read it back from the store; the other way
    // round they would show the old mode.
    Platform().Store().SetInt(keys::kGameMode, static_cast<int>(GameMode::Race));
    menu->HighLightModeButton();
    menu->CheckMissionLocks();
}

void MenuControls::SetFreeFlightModeRacing() {
    MenuManager* menu = Manager();
    if (!menu) return;
    Platform().Store().SetInt(keys::kGameMode, static_cast<int>(GameMode::FreeFlight));
    menu->HighLightModeButton();
    // CheckMissionLocks changes nothing in mode 1, so the track's picture and number have to be
    // taken away here.
    menu->HideTrakcs();
}

// --- Tracks and play -----------------------------------------------------------------------------

// A track number outside 1–10 (an odd stored value) steps back into the range.
void MenuControls::OnClickLeftMap() {
    const int track = Platform().Store().GetInt(keys::kCurrentLvlType0MapA);
    // Track 2 goes to 1 and track 1 stays. A stored 15 becomes min(14, 10) = 10.
    if (track >= kFirstTrack + 1) ChooseTrack(std::min(track - 1, kLastTrack));
}

void MenuControls::OnClickRightMap() {
    const int track = Platform().Store().GetInt(keys::kCurrentLvlType0MapA);
    // Track 10 stays, and a stored -3 becomes max(-2, 1) = 1.
    if (track <= kLastTrack - 1) ChooseTrack(std::max(track + 1, kFirstTrack));
}

// Takes the number unchecked, so callers must keep it in range. A locked track can be chosen:
// CheckMissionLocks then shows its locked picture.
void MenuControls::ChooseTrack(int track) {
    MenuManager* menu = Manager();
    if (!menu) return;
    engine::SettingsStore& store = Platform().Store();
    store.SetInt(keys::kCurrentLvlType0MapA, track);
    store.Save();
    menu->CheckMissionLocks();
}

void MenuControls::OnPlayClick() {
    MenuManager* menu = Manager();
    if (!menu) return;
    engine::SettingsStore& store = Platform().Store();
    store.SetInt(keys::kShowAd, 1);
    // A locked drone ends the click before the play counter and Save; kShowAd is already set by
    // then.
    if (store.GetInt(keys::DroneUnlocked(menu->cameraLookingDrone)) != 1) {
        ShowDialogChooseNotUnlocked();
        return;
    }
    store.SetInt(keys::kPlayClicked, store.GetInt(keys::kPlayClicked) + 1);
    store.Save();
    // A locked track plays nothing, and says nothing.
    if (store.GetInt(keys::kCurrentLvlType0MapA) <= store.GetInt(keys::kMaxLvlType0MapA))
        GetScene().RequestLoad(GameplaySceneOf(MapFromStored(store.GetInt(keys::kCurrentMap))));
}

}  // namespace velkor::menu
