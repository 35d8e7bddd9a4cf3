#pragma once
// The shapes of the ten drones, about a metre and a half across. Each model has three painted
// layers: the body (tinted by the skin's base colour), the trim (tinted by its accent colour) and
// fixed-colour details (motors, lenses, lights); plus where its four rotors turn and how long
// their blades are.

#include <array>

#include "content/art/mesh_tools.h"

namespace velkor::content {

struct DroneModel {
    Mesh body;                     // painted white: the skin's base colour shows as it is
    Mesh trim;                     // painted white: the skin's accent colour
    Mesh details;                  // own colours
    std::array<Vec3, 4> rotors{};  // rotor hubs, drone space; front left, front right, rear...
    float bladeRadius = 0.3f;      // metres
    Vec3 colliderSize{1.2f, 0.4f, 1.2f};
    Vec3 colliderCentre{0.0f};
};

DroneModel MakeDroneModel(int drone);  // 1-10; an empty model for any other number
// A propeller in its rotor's axes: blades in the xy plane, turning about z.
Mesh MakePropeller(float bladeRadius);

}  // namespace velkor::content
