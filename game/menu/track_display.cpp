// The main menu's choice of map, mode and track as it shows: the chosen map's text and mode's
// button highlighted, and in race mode the chosen track's picture (or its locked picture) with
// its number.

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/stored_keys.h"
#include "game/gameplay_ui/widget_visibility.h"
#include "game/menu/menu_manager.h"
#include "game/menu/menu_names.h"
#include "game/menu/menu_widgets.h"

namespace velkor::menu {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void HideTrackPictures(const engine::Scene& scene) {
    for (int track = kFirstTrack; track <= kLastTrack; ++track) {
        gameplay_ui::ShowWidget(scene, names::ImageLockedTrack(track), false);
        gameplay_ui::ShowWidget(scene, names::ImageTrack(track), false);
    }
}

}  // namespace

void MenuManager::CheckMissionLocks() {
    const engine::SettingsStore& store = Platform().Store();
    const int mode = store.GetInt(keys::kGameMode);
    if (mode != 0 && mode != 2) return;  // modes 0 and 2 have tracks; others leave it as it is
    CheckTrasosLock();
    SetText(GetScene(), names::kTextTrackNo,
            std::to_string(store.GetInt(keys::kCurrentLvlType0MapA)));
}

void MenuManager::CheckTrasosLock() {
    const engine::SettingsStore& store = Platform().Store();
    const int track = store.GetInt(keys::kCurrentLvlType0MapA);
    const bool locked = store.GetInt(keys::kMaxLvlType0MapA) < track;
    HideTrackPictures(GetScene());
    gameplay_ui::ShowWidget(
        GetScene(), locked ? names::ImageLockedTrack(track) : names::ImageTrack(track), true);
}

void MenuManager::HighLightModeButton() {
    const int mode = Platform().Store().GetInt(keys::kGameMode);
    SetImageColor(GetScene(), names::kButtonRacingMode,
                  mode == 0 ? buttonColorHighlighted : kWhite);
    SetImageColor(GetScene(), names::kButtonFreeFlight,
                  mode == 1 ? buttonColorHighlighted : kWhite);
}

void MenuManager::HideTrakcs() {
    HideTrackPictures(GetScene());
    SetText(GetScene(), names::kTextTrackNo, "");
}

void MenuManager::SetMapA() {
    SetTextColor(GetScene(), names::kTextMapA, orangeColor);
    SetTextColor(GetScene(), names::kTextMapB, blackColor);
}

void MenuManager::SetMapB() {
    SetTextColor(GetScene(), names::kTextMapA, blackColor);
    SetTextColor(GetScene(), names::kTextMapB, orangeColor);
}

}  // namespace velkor::menu
