#pragma once
// The six rendering quality presets, 0 Fastest ... 5 Fantastic. The game's quality levels pick
// one of them; the first-run calibration measures them, so each preset costs strictly more than
// the one below it. A renderer switches preset at once (targets are rebuilt on the next frame).
//
// What each preset contains, and why it costs what it does on a software rasteriser (which pays
// per pixel far more than per triangle):
//
//   preset      render scale   MSAA  shadow map        draw distance  particles  filtering
//   0 Fastest   0.50 (effects) -     -                 x 0.45         x 0.25     nearest
//   1 Fast      0.60 (effects) -     -                 x 0.55         x 0.50     nearest
//   2 Simple    1.00           -     -                 x 0.70         x 0.75     linear
//   3 Good      1.00           -     -                 x 1.00         x 1.00     linear
//   4 Beautiful 1.00           -     1024 px, 60 m     x 1.00         x 1.00     mipmapped
//   5 Fantastic 1.00           4     2048 px, 120 m    x 1.00         x 1.00     mipmapped
//
// - Render scale: with a full-screen effect on, the scene is drawn into an offscreen target of
//   that fraction of the window in each direction, and the effects' last pass stretches it to
//   the window (0.5 draws a quarter of the pixels, and the effects read a quarter as many).
//   With no effect on, every preset draws at full size straight into the window: a stretching
//   copy of its own is a window-sized textured pass that costs more than the pixels it saves
//   (on llvmpipe at 1280 x 720 with 2 threads about 3 ms, as much as a whole chase view of a
//   map drawn at full size).
// - MSAA: samples per pixel of the scene target; llvmpipe offers 4 (and no 2).
// - Shadow map: the sun's depth drawn into a square map of that size covering casters up to that
//   distance from the camera; lit surfaces look it up per pixel.
// - Draw distance: multiplies every camera's far clipping distance (nearer far plane, fewer trees
//   and less far ground to fill). With no effect on, this is what makes the lower presets
//   cheaper.
// - Particles: multiplies every particle system's emission (rate and bursts).
// - Filtering: how the window-sized image is sampled from a smaller target, and how interface
//   atlases are to be sampled (nearest, linear, or linear with mipmaps).

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };

struct QualityPreset {
    std::string_view name;
    float renderScale = 1.0f;        // with an effect on: share of the window's sides drawn [1]
    int msaaSamples = 0;             // samples per pixel of the scene, 0 = none [0]
    int shadowMapSize = 0;           // pixels along a side of the sun's depth map, 0 = none [0]
    float shadowDistance = 0.0f;     // metres from the camera that cast shadows [0]
    float drawDistanceScale = 1.0f;  // multiplies cameras' far clipping distance [1]
    float particleScale = 1.0f;      // multiplies particle emission [1]
    TextureFilter textureFilter = TextureFilter::Linear;
};

inline constexpr int kQualityPresetCount = 6;
inline constexpr int kDefaultQualityPreset = 3;  // Good: full resolution, nothing extra

inline constexpr std::array<QualityPreset, kQualityPresetCount> kQualityPresets{{
    {"Fastest", 0.50f, 0, 0, 0.0f, 0.45f, 0.25f, TextureFilter::Nearest},
    {"Fast", 0.60f, 0, 0, 0.0f, 0.55f, 0.50f, TextureFilter::Nearest},
    {"Simple", 1.00f, 0, 0, 0.0f, 0.70f, 0.75f, TextureFilter::Linear},
    {"Good", 1.00f, 0, 0, 0.0f, 1.00f, 1.00f, TextureFilter::Linear},
    {"Beautiful", 1.00f, 0, 1024, 60.0f, 1.00f, 1.00f, TextureFilter::Mipmapped},
    {"Fantastic", 1.00f, 4, 2048, 120.0f, 1.00f, 1.00f, TextureFilter::Mipmapped},
}};

// The preset at `index`, clamped into 0 ... 5.
inline const QualityPreset& QualityPresetAt(int index) {
    return kQualityPresets[static_cast<std::size_t>(
        index < 0 ? 0 : (index >= kQualityPresetCount ? kQualityPresetCount - 1 : index))];
}

}  // namespace engine
