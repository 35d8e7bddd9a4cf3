#pragma once
// The OpenGL ES 3.0 renderer. One shader program lights every mesh the same way: vertex colour
// times the renderer's tint, Lambert light from the sun plus ambient, a highlight that sharpens
// with glossiness, then linear fog by distance from the camera. Lighting and fog are worked out
// per vertex: the software rasteriser we aim at pays per pixel, and our meshes are low-poly
// with colour in the vertices, so per-pixel work would buy little.
//
// Each mesh goes to the GPU once, the first time it is drawn, and stays there while any
// renderer holds it. Copies of one mesh are drawn in one instanced call, each copy with its own
// placement, tint and glossiness.
//
// The quality preset (quality.h) decides the rest. When it asks for nothing extra and the
// camera has no effect on, the scene is drawn straight into the bound window framebuffer.
// Otherwise it is drawn into an offscreen target (multisampled if asked, and at the render scale
// when an effect is on), then copied into the window, or passed through the camera's full-screen
// effects (post_process.h), whose last pass stretches it to the window. At the shadowed presets the
// sun's depth map is drawn first and each lit pixel looks it up. Particles and lines are drawn
// after the meshes, before the effects.
//
// Lifetime: Create() and the destructor need the same GL context current (the window's);
// whoever creates the renderer destroys it before the context goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class GlRenderer final : public Renderer {
public:
    struct Stats {
        int drawCalls = 0;              // last frame
        int instances = 0;              // last frame: mesh renderers drawn
        std::size_t meshesOnGpu = 0;    // now
        std::uint64_t meshUploads = 0;  // since creation
        int shadowCasters = 0;          // last frame: instances drawn into the shadow map
        int passes = 0;                 // last frame: full-screen passes and copies after the scene
        bool offscreen = false;         // last frame: the scene went through an offscreen target
        int msaaSamples = 0;            // samples per pixel the preset got from the driver
    };

    // Compiles the shader in the current context; nullptr (and why in `error`) when it cannot.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;  // frees every buffer, array and the program
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Clears to the camera's colour and draws the frame into framebuffer 0 (the window's).
    void Render(const Scene& scene, int width, int height) override;
    // The pixels of framebuffer 0, RGBA 8 bits each, bottom row first.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;
    // Blocks until every frame drawn so far is finished (for measurements: llvmpipe and GPUs
    // draw after Render() returns).
    void WaitForGpu() const;
    // Frees the GPU copies of meshes no renderer holds any more (also done every few frames).
    void ReleaseUnusedMeshes();

    const FrameDraws& LastFrame() const { return frame_; }
    Stats LastStats() const;

private:
    struct Gpu;
    explicit GlRenderer(std::unique_ptr<Gpu> gpu);
    void DrawItems(bool shadows);
    bool DrawShadowMap(int size, float distance);
    void Finish(int width, int height);

    std::unique_ptr<Gpu> gpu_;
    FrameDraws frame_;
    std::uint64_t frames_ = 0;
    bool postFailureReported_ = false;
};

}  // namespace engine
