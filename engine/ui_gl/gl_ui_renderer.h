#pragma once
// The renderer's 2D pass: draws the interface's UiDrawList (ui/draw_list.h) over the frame, in
// OpenGL ES 3.0, after the 3D scene.
//
// Each quad is textured from its atlas, multiplied by its tint, blended with straight alpha
// and scissored to its clip rect, back to front. Consecutive quads with the same atlas and clip
// rect go in one draw call. The glyph atlas (coverage only) is sampled as white with that
// alpha through a texture swizzle, so one shader serves both atlases.
//
// Nothing is sent to the GPU that it already has: an atlas is uploaded again only when its
// Bitmap::version (or the bitmap itself) changes, the vertices only when the list's version
// changes. One vertex and one index buffer are kept and grown only when the quad count grows,
// so a steady frame uploads and allocates nothing.
//
// GL state: Draw() sets what it needs (viewport, no depth test, no culling, blending, scissor)
// and leaves blending and the scissor test off, the default blend function, vertex array,
// program and texture 0 bound and unpack alignment 4. Depth test and culling stay off; the
// 3D pass turns them on again itself each frame.
//
// Lifetime: Create() and the destructor need the same GL context current (the window's);
// whoever creates the renderer destroys it before the context goes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/draw_list.h"

namespace engine {

class GlUiRenderer {
public:
    struct Stats {
        int drawCalls = 0;                // last Draw()
        int quads = 0;                    // last Draw(): quads drawn
        std::uint64_t atlasUploads = 0;   // since creation: atlas pictures sent to the GPU
        std::uint64_t vertexUploads = 0;  // since creation: vertex buffer fills
        std::uint64_t bufferGrowths = 0;  // since creation: vertex and index buffers made larger
        int quadCapacity = 0;             // now: quads the buffers hold
    };

    // Compiles the shader and makes the buffers and textures in the current context; nullptr
    // (and why in `error`) when it cannot.
    static std::unique_ptr<GlUiRenderer> Create(std::string& error);
    ~GlUiRenderer();  // frees the program, buffers, vertex array and both textures
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Draws `list` into the bound framebuffer, `framebufferWidth` x `framebufferHeight` pixels.
    // The list's screen size maps onto the whole framebuffer (they are normally the same).
    void Draw(const UiDrawList& list, int framebufferWidth, int framebufferHeight);

    const Stats& LastStats() const { return stats_; }

private:
    struct Gpu;
    explicit GlUiRenderer(std::unique_ptr<Gpu> gpu);

    std::unique_ptr<Gpu> gpu_;
    Stats stats_;
};

}  // namespace engine
