#pragma once
// The renderer contract and the frame it draws. Every backend draws the same FrameDraws:
// GatherFrame() picks the camera, reads the scene's settings and lists what that camera sees
// (enabled MeshRenderers with a mesh, on active objects, inside the view frustum between the
// near and far clipping distances), grouped by mesh so that one mesh's copies go in one draw,
// with the particle systems and lines to draw, the camera's post-processing profile and the
// active quality preset (whose draw distance scales the camera's far clip).
//
// Steady state allocates nothing: the frame's list keeps its storage from one frame to the next.

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/render/quality.h"
#include "engine/render/scene_settings.h"

namespace engine {

class Scene;

// One mesh renderer to draw this frame.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    Mat4 model{1.0f};  // object -> world
    Color tint{};      // the material colour the vertex colours are multiplied by
    float glossiness = 0.0f;
};

struct FrameDraws {
    const Camera* camera = nullptr;  // nullptr: no enabled camera; the frame is cleared black
    int width = 0;                   // pixels
    int height = 0;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0.0f};
    float farClip = 0.0f;  // the camera's, times the preset's draw distance scale
    SceneSettings settings;
    QualityPreset quality = kQualityPresets[kDefaultQualityPreset];
    PostProcessProfile postProcess;  // the camera's volume's; every effect off without one
    std::vector<DrawItem> items;     // sorted by mesh, then by when the renderer was added
    std::vector<const ParticleSystem*> particles;  // with live particles, in scene order
    std::vector<const LineRenderer*> lines;        // with two points or more, in scene order
};

// Fills `frame` for a `width` x `height` pixel view of `scene` at quality `quality`, reusing its
// storage. Sets every particle system's emission scale from the preset.
void GatherFrame(const Scene& scene, int width, int height, FrameDraws& frame,
                 const QualityPreset& quality = kQualityPresets[kDefaultQualityPreset]);

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the scene into the current target, `width` x `height` pixels.
    virtual void Render(const Scene& scene, int width, int height) = 0;

    // --- Quality (see quality.h) -------------------------------------------------------------
    // Switches to preset `index`, 0 Fastest ... 5 Fantastic, from the next frame on; any other
    // value is refused (false, with a warning) and changes nothing.
    bool SetQualityPreset(int index);
    int QualityPresetIndex() const { return quality_; }  // [3 Good]
    const QualityPreset& Quality() const { return kQualityPresets[std::size_t(quality_)]; }

private:
    int quality_ = kDefaultQualityPreset;
};

// Draws nothing; keeps the last frame for tests to inspect. A game run without a window lists no
// draws at all (`listDraws` false): nobody looks at them, and gathering them is most of what a
// headless frame would cost. The frame's size is kept either way.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(bool listDraws = true) : listDraws_(listDraws) {}
    void Render(const Scene& scene, int width, int height) override;
    const FrameDraws& LastFrame() const { return frame_; }
    std::uint64_t FrameCount() const { return frames_; }

private:
    bool listDraws_;
    FrameDraws frame_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
