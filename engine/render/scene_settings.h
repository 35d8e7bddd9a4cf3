#pragma once
// How a scene is lit and fogged: one sun, an ambient colour and linear fog. A scene carries its
// settings in a RenderSettings component on any object; the first active one counts, and a
// scene without one is drawn with the defaults below (fog off).

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct SunLight {
    Vec3 direction =
        Normalized(Vec3{0.3f, -1.0f, 0.5f});  // the way the light travels [down, ahead]
    Color color{1.0f, 0.96f, 0.88f, 1.0f};    // [warm white]
    float intensity = 1.0f;                   // multiplies the colour [1]
};

// Linear fog by distance from the camera: none up to `start`, all fog colour from `end` on.
struct Fog {
    bool enabled = false;                    // [off]
    Color color{0.62f, 0.70f, 0.78f, 1.0f};  // [haze]
    float start = 100.0f;                    // metres [100]
    float end = 500.0f;                      // metres, beyond start [500]
};

struct SceneSettings {
    SunLight sun;
    Color ambient{0.35f, 0.38f, 0.45f, 1.0f};  // light reaching every surface [bluish grey]
    Fog fog;
};

class RenderSettings : public Component {
public:
    SceneSettings settings;
};

}  // namespace engine
