#include "engine/ui_gl/gl_ui_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/ui_gl/gl_ui_atlas.h"
#include "engine/ui_gl/gl_ui_program.h"

namespace engine {
namespace {

struct Vertex {
    float position[2];  // screen pixels
    float uv[2];
    std::uint8_t tint[4];
};

// A run of consecutive quads with one atlas and one clip rect: one draw call.
struct Batch {
    int first = 0;  // quad index
    int count = 0;
    UiAtlas atlas = UiAtlas::Sprites;
    Vec4 clip{0.0f};
};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

struct GlUiRenderer::Gpu {
    ui_gl::UiProgram program;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLuint spriteTexture = 0, glyphTexture = 0;
    ui_gl::AtlasTexture sprites{0}, glyphs{0};
    GLint maxTextureSize = 0;

    // What the buffers hold: the list they were filled from, at which version.
    const UiDrawList* filledFrom = nullptr;
    std::uint64_t listVersion = 0;
    std::size_t listQuads = 0;
    bool filled = false;
    int capacity = 0;  // quads

    // Kept between frames so that rebuilding reuses their storage.
    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
    std::vector<Batch> batches;

    // The one place the pass's GL objects are made ...
    Gpu() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        GLuint textures[2] = {0, 0};
        glGenTextures(2, textures);
        spriteTexture = textures[0];
        glyphTexture = textures[1];
        sprites = ui_gl::AtlasTexture(spriteTexture);
        glyphs = ui_gl::AtlasTexture(glyphTexture);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);

        for (GLuint texture : textures) {
            // Linear, no mipmaps: the interface is drawn at about its atlas's scale.
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        }
        glBindTexture(GL_TEXTURE_2D, 0);

        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);  // remembered by the array
        const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
        glEnableVertexAttribArray(ui_gl::kPosition);
        glVertexAttribPointer(ui_gl::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(ui_gl::kUv);
        glVertexAttribPointer(ui_gl::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offset(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(ui_gl::kTint);
        glVertexAttribPointer(ui_gl::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              offset(offsetof(Vertex, tint)));
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // ... and the one place they are freed.
    ~Gpu() {
        if (program.program) glDeleteProgram(program.program);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        const GLuint textures[2] = {spriteTexture, glyphTexture};
        glDeleteTextures(2, textures);
    }
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    void Fill(const UiDrawList& list, Stats& stats);
};

// Rebuilds the vertices and the batches from the list, growing the buffers when it has more
// quads than they hold.
void GlUiRenderer::Gpu::Fill(const UiDrawList& list, Stats& stats) {
    const std::vector<UiQuad>& quads = list.quads;
    const int count = static_cast<int>(quads.size());
    vertices.clear();
    batches.clear();
    for (int i = 0; i < count; ++i) {
        const UiQuad& q = quads[static_cast<std::size_t>(i)];
        const float u[4] = {q.uv0.x, q.uv1.x, q.uv1.x, q.uv0.x};
        const float v[4] = {q.uv0.y, q.uv0.y, q.uv1.y, q.uv1.y};
        const std::uint8_t tint[4] = {ToByte(q.tint.r), ToByte(q.tint.g), ToByte(q.tint.b),
                                      ToByte(q.tint.a)};
        for (int k = 0; k < 4; ++k)
            vertices.push_back(Vertex{{q.corners[k].x, q.corners[k].y},
                                      {u[k], v[k]},
                                      {tint[0], tint[1], tint[2], tint[3]}});
        if (!batches.empty() && batches.back().atlas == q.atlas && batches.back().clip == q.clip)
            ++batches.back().count;
        else
            batches.push_back(Batch{i, 1, q.atlas, q.clip});
    }

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (count > capacity) {
        // Grown ahead of need, so that a list growing a few quads at a time does not grow the
        // buffers every frame. The index pattern is fixed: two triangles per quad.
        capacity = std::max({count, capacity * 2, 256});
        indices.resize(static_cast<std::size_t>(capacity) * 6);
        for (int i = 0; i < capacity; ++i) {
            const GLuint base = static_cast<GLuint>(i) * 4;
            const GLuint quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
            std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(i) * 6);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity) * 4 * sizeof(Vertex),
                     nullptr, GL_DYNAMIC_DRAW);
        ++stats.bufferGrowths;
        stats.quadCapacity = capacity;
    }
    if (!vertices.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
        ++stats.vertexUploads;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(std::string& error) {
    ui_gl::UiProgram program = ui_gl::BuildUiProgram(error);
    if (!program.program) return nullptr;
    auto gpu = std::make_unique<Gpu>();
    gpu->program = program;
    return std::unique_ptr<GlUiRenderer>(new GlUiRenderer(std::move(gpu)));
}

GlUiRenderer::GlUiRenderer(std::unique_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}

GlUiRenderer::~GlUiRenderer() = default;

void GlUiRenderer::Draw(const UiDrawList& list, int framebufferWidth, int framebufferHeight) {
    Gpu& gpu = *gpu_;
    stats_.drawCalls = 0;
    stats_.quads = 0;
    if (framebufferWidth <= 0 || framebufferHeight <= 0) return;

    // The buffers follow the list: filled again when it is another list or it changed.
    if (!gpu.filled || gpu.filledFrom != &list || gpu.listVersion != list.version ||
        gpu.listQuads != list.quads.size()) {
        gpu.Fill(list, stats_);
        gpu.filledFrom = &list;
        gpu.listVersion = list.version;
        gpu.listQuads = list.quads.size();
        gpu.filled = true;
    }
    if (gpu.batches.empty()) return;

    // The list's screen maps onto the whole framebuffer.
    const float screenWidth =
        static_cast<float>(list.screenWidth > 0 ? list.screenWidth : framebufferWidth);
    const float screenHeight =
        static_cast<float>(list.screenHeight > 0 ? list.screenHeight : framebufferHeight);
    const float toPixelsX = static_cast<float>(framebufferWidth) / screenWidth;
    const float toPixelsY = static_cast<float>(framebufferHeight) / screenHeight;

    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight alpha for colour; the destination's alpha gathers coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(gpu.program.program);
    glUniform2f(gpu.program.screenScale, 2.0f / screenWidth, 2.0f / screenHeight);
    glUniform1i(gpu.program.atlas, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gpu.vertexArray);

    const bool sprites = gpu.sprites.Sync(list.sprites, gpu.maxTextureSize, stats_.atlasUploads);
    const bool glyphs = gpu.glyphs.Sync(list.glyphs, gpu.maxTextureSize, stats_.atlasUploads);
    GLuint bound = 0;
    for (const Batch& batch : gpu.batches) {
        const bool glyphBatch = batch.atlas == UiAtlas::Glyphs;
        if (!(glyphBatch ? glyphs : sprites)) continue;
        // Pixels whose centres lie inside the clip rect, as the layout means it.
        const int x0 = std::max(0, static_cast<int>(std::ceil(batch.clip.x * toPixelsX - 0.5f)));
        const int y0 = std::max(0, static_cast<int>(std::ceil(batch.clip.y * toPixelsY - 0.5f)));
        const int x1 = std::min(framebufferWidth,
                                static_cast<int>(std::ceil(batch.clip.z * toPixelsX - 0.5f)));
        const int y1 = std::min(framebufferHeight,
                                static_cast<int>(std::ceil(batch.clip.w * toPixelsY - 0.5f)));
        if (x1 <= x0 || y1 <= y0) continue;
        const GLuint texture = glyphBatch ? gpu.glyphTexture : gpu.spriteTexture;
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
        }
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glDrawElements(GL_TRIANGLES, batch.count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(batch.first) * 6 *
                                                     sizeof(GLuint)));
        ++stats_.drawCalls;
        stats_.quads += batch.count;
    }

    // Left as GL's defaults, so that the next frame's clear is not cut to the last clip rect.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

}  // namespace engine
