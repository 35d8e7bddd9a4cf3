#pragma once
// Spins a rotor object about its own z axis, every frame, in a gameplay session and in the
// garage alike; the menu switches the whole component on and off.

#include "engine/scene/component.h"

namespace velkor::flight {

class RotateRotor : public engine::Component {
public:
    void Update() override;
    void StopRotors() { rotationEnabled = false; }

    bool rotationEnabled = true;
    float rotationSpeed = 1000.0f;  // degrees per second
    bool ccw = false;               // spin the other way [configured with the scene]
};

}  // namespace velkor::flight
