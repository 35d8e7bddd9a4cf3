#pragma once
// Plants of a map, in the groups the detail levels switch:
//   spruces    tag "egle" (spruce), named "Spruce" n "_Detal" tier: tier 1 stays at low detail,
//              tier 2 joins at medium, tier 3 at high; a trigger volume each (crash on contact)
//   template   "baum ld2 mobile" (tag "egle"): the light spruce each tree is replaced by at the
//              start of a session, copied 55 units below the tree it replaces, so its mesh and
//              volume stand 55 units above its own origin
//   corn       tag "corn", named "Corn" n "_Detal" tier: fields of rows, tilted to the slope
//   extras     children of "PapildomiAugalai" (additional plants): bushes and stones with
//              mesh colliders, shown from medium detail on

#include "content/maps/map_definition.h"
#include "content/maps/site_plan.h"
#include "engine/scene/scene.h"

namespace velkor::content {

// How far below a tree its replacement is copied; the template's geometry is raised by as much.
inline constexpr float kTreeReplacementDrop = 55.0f;

void BuildVegetation(engine::Scene& scene, const VegetationDefinition& plants, SitePlan& plan,
                     Vec2 apron);

}  // namespace velkor::content
