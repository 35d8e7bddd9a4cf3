#pragma once
// Things a drone can fly into: wind turbines, masts, rocks and buildings. Each stands on the
// ground with solid box colliders and, a little larger, trigger volumes (tag "Obstacle"), so a
// fast contact crashes the drone and a slow one just bumps. None is placed within the corridor
// margin of any rival line, so the rivals always get through.

#include "content/maps/map_definition.h"
#include "content/maps/site_plan.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace velkor::content {

inline constexpr float kObstacleVolumeGrowth = 1.5f;  // trigger volumes exceed the solid boxes

// Turns a wind turbine's rotor about its own z axis.
class TurbineSpin : public engine::Component {
public:
    void Update() override;
    float degreesPerSecond = 40.0f;  // [40]
};

void BuildObstacles(engine::Scene& scene, const ObstacleDefinition& obstacles, SitePlan& plan);

}  // namespace velkor::content
