#pragma once
// What the detail levels and the tree replacement do to a gameplay scene.
//
//   ApplyDetail    one detail level's column, in this order: fog, trees (tag "egle"), the
//                  detailed water (tag "Water": its mesh and its water-rendering behaviour), the
//                  plain water (tag "waterSimple"), corn (tag "corn") and the extra plants (the
//                  hierarchy of "PapildomiAugalai": meshes and mesh colliders)
//   ReplaceEgles   every tiered tree becomes a copy of the light template "baum ld2 mobile",
//                  55 units lower, turned by a random 0–90 degrees, named new_egle<c>_Detal<t>
//
// The trigger volumes of trees and water are never switched: a hidden tree still stops a drone
// (as it always did), and water still crashes it.

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/quality/quality_levels.h"

namespace velkor::quality {

inline constexpr std::string_view kTreeTag = "egle";
inline constexpr std::string_view kTreeTemplate = "baum ld2 mobile";
inline constexpr std::string_view kWaterTag = "Water";
inline constexpr std::string_view kSimpleWaterTag = "waterSimple";
inline constexpr std::string_view kCornTag = "corn";
inline constexpr std::string_view kExtraPlants = "PapildomiAugalai";
inline constexpr float kReplacementDrop = 55.0f;
inline constexpr float kReplacementTurn = 90.0f;  // degrees, at most

// `found` is scratch storage, kept by the caller so that repeated switches reuse it.
void ApplyDetail(engine::Scene& scene, const DetailLevel& level,
                 std::vector<engine::GameObject*>& found);

// Returns how many trees were replaced. Without the template nothing changes.
int ReplaceEgles(engine::Scene& scene, engine::Random& random);

}  // namespace velkor::quality
