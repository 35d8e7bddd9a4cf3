#pragma once
// The ten drone models "drone1" … "drone10", standing in a row on the start apron, far enough
// apart that they never touch before the assembler keeps one and removes the rest.
//
//   "drone" n            rigid body (below) and a solid box collider
//     body object        catalogue name, tag "droneBody": the body mesh in the skin's base colour
//       "Trim"           the skin's accent colour (SkinTrim keeps it on the body's material)
//       "Details"        motors, lenses and lights in their own colours
//     "RotorMotion" k …  tag "dronePropeler": propeller mesh; its own z axis is the spin axis
//
// Rigid body: mass 1 kg, drag 1.4 and angular drag 5, the first-run values of the stored drag
// settings, so the flight rules that read the body's drag and mass before the stored drag is
// applied see the same values as after. Gravity on; dynamic.

#include "content/maps/site_plan.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace velkor::content {

inline constexpr float kDroneMass = 1.0f;
inline constexpr float kDroneDrag = 1.4f;
inline constexpr float kDroneAngularDrag = 5.0f;
inline constexpr float kDroneSpacing = 8.0f;  // metres between neighbours on the apron

// Keeps the accent-coloured part of a drone's body in the material its parent body wears, so a
// skin set on the body object reaches both of its colours.
class SkinTrim : public engine::Component {
public:
    void LateUpdate() override;
    void Match();  // at once (the scene builder and tests)
};

// Puts skin `skin` and propeller colour `color` on drone object `drone` (the materials the
// library holds under the catalogue's paths; the material library must hold them). A drone,
// skin or colour the catalogue does not have changes nothing.
void DressDrone(engine::GameObject& drone, int droneNumber, int skin, int color,
                engine::MaterialLibrary& materials);

void BuildDrones(engine::Scene& scene, const SitePlan& plan, Vec2 apron,
                 engine::MaterialLibrary& materials);

}  // namespace velkor::content
