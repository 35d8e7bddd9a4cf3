#pragma once
// The game's three scenes by index: 0 the menu, 1 map B, 2 map A.

#include <unordered_map>

#include "engine/scene/scene.h"
#include "game/core/shared_types.h"

namespace velkor::content {

inline constexpr int kMenuScene = 0;
inline constexpr int kMapBScene = 1;
inline constexpr int kMapAScene = 2;

// The menu's stand-in starts sessions of `standInMode` (until the menu exists).
std::unordered_map<int, engine::SceneBuilder> GameScenes(
    GameMode standInMode = GameMode::FreeFlight);

}  // namespace velkor::content
