#pragma once
// The renderer contract and the frame it draws. Every backend draws the same FrameDraws:
// GatherFrame() picks the camera, reads the scene's settings and lists what that camera sees
// (enabled MeshRenderers with a mesh, on active objects, inside the view frustum between the
// near and far clipping distances), grouped by mesh so that one mesh's copies go in one draw.
//
// Steady state allocates nothing: the frame's list keeps its storage from one frame to the next.

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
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
    SceneSettings settings;
    std::vector<DrawItem> items;  // sorted by mesh, then by when the renderer was added
};

// Fills `frame` for a `width` x `height` pixel view of `scene`, reusing its storage.
void GatherFrame(const Scene& scene, int width, int height, FrameDraws& frame);

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the scene into the current target, `width` x `height` pixels.
    virtual void Render(const Scene& scene, int width, int height) = 0;
};

// Draws nothing; keeps the last frame for tests and headless runs to inspect.
class NullRenderer final : public Renderer {
public:
    void Render(const Scene& scene, int width, int height) override;
    const FrameDraws& LastFrame() const { return frame_; }
    std::uint64_t FrameCount() const { return frames_; }

private:
    FrameDraws frame_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
