#pragma once
// Full-screen effects, switched per camera: a PostProcessVolume on a camera's object holds a
// profile of five effects, each with its own `enabled` switch and a few settings. The frame's
// camera uses its own object's volume (the first enabled one); a camera without one, or a volume
// with every effect off, gets no full-screen pass at all.
//
// What each effect does in the GL renderer (cheap forms, fit for a software rasteriser):
//   ambient occlusion  darkens pixels whose depth neighbours stand in front of them (creases,
//                      the foot of a tree)
//   bloom              bright parts, shrunk to a quarter and blurred, are added back: a glow
//   depth of field     pixels far from the focus distance fade into a blurred copy
//   motion blur        each pixel is smeared along the way the camera's motion moved it since the
//                      last frame (from depth and the previous frame's view)
//   film grain         a fresh noise pattern every frame

#include "engine/scene/component.h"

namespace engine {

struct AmbientOcclusionSettings {
    bool enabled = false;
    float intensity = 0.8f;  // 0 none ... 1 full darkening of an enclosed pixel [0.8]
    float radius = 0.5f;     // metres around a pixel that are looked at [0.5]
};

struct BloomSettings {
    bool enabled = false;
    float threshold = 0.75f;  // brightness (0 ... 1) above which a pixel glows [0.75]
    float intensity = 1.0f;   // multiplies the glow added back [1]
};

struct DepthOfFieldSettings {
    bool enabled = false;
    float focusDistance = 10.0f;  // metres from the camera that stay sharp [10]
    float focusRange = 20.0f;     // metres beyond which the picture is fully blurred [20]
};

struct MotionBlurSettings {
    bool enabled = false;
    float intensity = 0.5f;  // fraction of the last frame's motion smeared, 0 ... 1 [0.5]
};

struct GrainSettings {
    bool enabled = false;
    float intensity = 0.08f;  // noise amplitude, in colour units (0 ... 1) [0.08]
};

struct PostProcessProfile {
    AmbientOcclusionSettings ambientOcclusion;
    BloomSettings bloom;
    DepthOfFieldSettings depthOfField;
    MotionBlurSettings motionBlur;
    GrainSettings grain;

    bool AnyEnabled() const {
        return ambientOcclusion.enabled || bloom.enabled || depthOfField.enabled ||
               motionBlur.enabled || grain.enabled;
    }
};

class PostProcessVolume : public Component {
public:
    PostProcessProfile profile;
};

}  // namespace engine
