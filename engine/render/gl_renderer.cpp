/*
 * Draws a gathered frame with OpenGL ES in a fixed order: shadow map, meshes, sprites, then the
 * step from the offscreen target to the window. Render fills frame_ and the later steps read it;
 * DrawShadowMap and DrawItems turn its items into Instance arrays, while Gpu keeps buffers,
 * targets and mesh copies between frames. Both passes use Gpu::Prepare, which uploads a mesh on
 * first use, then bind its vertex array before PointInstancesAt. The shadow pass comes first
 * because it sets the matrix and depth texture that the lit pass reads.
 */
#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/gl_post.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_sprites.h"
#include "engine/render/gl_target.h"

namespace engine {
namespace {

// Layout of one vertex in the GPU buffer, 28 bytes. Upload takes its offsets from here, so a moved
// field is followed, but a changed type also needs its glVertexAttribPointer call changed.
struct Vertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];  // 8 bits a channel is plenty for painted low-poly content
};

// What each copy of a mesh carries into the instanced draw.
struct Instance {
    // Column by column, as glm stores it and as the shader's mat4 takes it. The struct is 30
    // floats, 120 bytes, which is also the stride between copies.
    float model[16];
    float normalMatrix[9];  // inverse transpose of the model's 3 x 3: right under uneven scale
    float tint[4];
    float glossiness;
};

// Clamps first, as converting a float beyond a byte's range is undefined; the added 0.5 rounds to
// nearest, so 0.5 gives 127.5 + 0.5 = 128 and 1.0 gives 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

// A mesh's copy on the GPU. `source` notices when the mesh is gone. A mesh whose arrays do not
// fit together is remembered too, with nothing to draw, so that it is reported only once.
struct GpuMesh {
    // Weak, so that the GPU copy does not keep the mesh itself alive.
    std::weak_ptr<const Mesh> source;
    // True once Upload has seen the mesh, even if it refused it; indexCount then stays 0 and both
    // passes skip it.
    bool uploaded = false;
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

// The lit scene program and where its uniforms are.
struct SceneProgram {
    GLuint program = 0;
    GLint viewProjection = -1, cameraPosition = -1, toSun = -1, sunColor = -1, ambient = -1,
          fogColor = -1, fog = -1, shadowMatrix = -1;

    // Looks up locations by name. A uniform the variant lacks, such as uShadowMatrix without
    // shadows, gives -1, and GL silently ignores a set to -1.
    bool Build(bool shadows, std::string& error) {
        program = gl::BuildSceneProgram(shadows, error);
        if (!program) return false;
        viewProjection = glGetUniformLocation(program, "uViewProjection");
        cameraPosition = glGetUniformLocation(program, "uCameraPosition");
        toSun = glGetUniformLocation(program, "uToSun");
        sunColor = glGetUniformLocation(program, "uSunColor");
        ambient = glGetUniformLocation(program, "uAmbient");
        fogColor = glGetUniformLocation(program, "uFogColor");
        fog = glGetUniformLocation(program, "uFog");
        shadowMatrix = glGetUniformLocation(program, "uShadowMatrix");
        // glUniform1i acts on the program in use, so it has to be bound for a moment. The
        // sampler's unit 0 is stored in the program and matches the unit DrawItems binds the depth
        // map to.
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uShadowMap"), 0);
        glUseProgram(0);
        return true;
    }
};

// The sun's depth map: a depth texture read with comparison, so that one lookup filters four.
struct ShadowTarget {
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int size = 0;

    // Keeps the map while the size is unchanged, otherwise builds a new one. On failure everything
    // is freed and size returns to 0, so the next call tries again. It leaves framebuffer 0 bound.
    bool Ensure(int wanted) {
        if (framebuffer && size == wanted) return true;
        Free();
        size = wanted;
        glGenTextures(1, &depth);
        glBindTexture(GL_TEXTURE_2D, depth);
        // This storage is immutable: another size needs a new texture, which is why Ensure frees
        // the old one first.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // A lookup yields 1 where the pixel's depth is at most the stored one, meaning nothing
        // nearer to the sun covers it; linear filtering blends four such answers.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        // There is no colour attachment, so colour writes and reads are switched off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) Free();
        return complete;
    }
    // GL ignores the name 0 when deleting, so this also works on a target that was never made or
    // is half built.
    void Free() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &depth);
        *this = {};
    }
};

// An item's bounding sphere in the world.
struct Sphere {
    Vec3 centre{0.0f};
    float radius = 0.0f;
};

// Half the box's diagonal, stretched by the model's longest axis, so uneven scale cannot push the
// mesh outside the sphere. A 2 x 2 x 1 box has a diagonal of 3; with scales 1, 2 and 1 the radius
// is 1.5 * 2 = 3.
Sphere WorldSphere(const DrawItem& item) {
    const Bounds& b = item.mesh->bounds;
    const float scale =
        std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                  glm::length(Vec3(item.model[2]))});
    return {Vec3(item.model * Vec4(b.Center(), 1.0f)), glm::length(b.Size()) * 0.5f * scale};
}

GLenum FilterOf(TextureFilter filter) {
    return filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
}

}  // namespace

struct GlRenderer::Gpu {
    SceneProgram plain;
    SceneProgram shadowed;  // built the first time a preset with shadows draws
    GLuint shadowProgram = 0;
    GLint shadowViewProjection = -1;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;  // in instances
    GLuint casterBuffer = 0;           // the shadow casters' instances
    std::size_t casterCapacity = 0;
    std::vector<Instance> instances;        // this frame's, in draw order; keeps its storage
    std::vector<Instance> casters;          // the part of them near enough to cast a shadow
    std::vector<std::uint32_t> casterRuns;  // per caster mesh run: first item index, count
    // Keyed by address, which a later mesh may reuse; Prepare tells the two apart through
    // GpuMesh::source.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    gl::Target scene;    // the offscreen scene, at the render scale, multisampled or not
    gl::Target resolve;  // the multisampled scene resolved, for the passes that sample it
    ShadowTarget shadow;
    gl::Sprites sprites;
    gl::PostEffects post;
    Mat4 shadowMatrix{1.0f};
    Mat4 previousViewProjection{1.0f};
    // Compared with the current camera and not dereferenced here, so it may outlive the camera it
    // points to.
    const Camera* previousCamera = nullptr;
    std::uint64_t uploads = 0;
    int drawCalls = 0;
    int drawnInstances = 0;
    int shadowCasters = 0;
    bool offscreen = false;
    int passes = 0;
    int sampleCountFor = -1;  // the preset sampleCount was worked out for
    int sampleCount = 0;

    // Runs GL deletes, so the context must still be current. Shadow objects that were never built
    // are 0 and are ignored.
    ~Gpu() {
        for (auto& [mesh, gpu] : meshes)
            Free(gpu);
        scene.Free();
        resolve.Free();
        shadow.Free();
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &casterBuffer);
        glDeleteProgram(plain.program);
        glDeleteProgram(shadowed.program);
        glDeleteProgram(shadowProgram);
    }

    static void Free(GpuMesh& gpu) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertices);
        glDeleteBuffers(1, &gpu.indices);
        gpu = {};
    }

    // The GPU copy of the item's mesh, uploading it the first time.
    const GpuMesh& Prepare(const DrawItem& item) {
        // Creates an empty entry for an unknown mesh. References into an unordered_map survive
        // later inserts, but not the erase in ReleaseUnusedMeshes.
        GpuMesh& gpu = meshes[item.mesh];
        if (gpu.uploaded && !gpu.source.expired()) return gpu;
        if (gpu.uploaded) Free(gpu);  // another mesh now lives where an old one did
        // The item's own pointer is raw; the shared one from its renderer is needed to set the
        // weak source.
        Upload(item.renderer->mesh, gpu);
        return gpu;
    }

    // Packs the mesh's separate arrays into interleaved vertices and records the whole attribute
    // setup in one vertex array, so that drawing has just the instance pointers left to set.
    void Upload(const SharedMesh& mesh, GpuMesh& gpu) {
        gpu.source = mesh;
        // Set before the validity check, so that a refused mesh is not checked and logged again on
        // the next frame.
        gpu.uploaded = true;
        if (!mesh->IsValid()) {
            Log(LogLevel::Warning,
                "render: a mesh with %zu positions, %zu normals, %zu colours and %zu indices "
                "does not fit together (or indexes past its vertices); it is not drawn",
                mesh->positions.size(), mesh->normals.size(), mesh->colors.size(),
                mesh->indices.size());
            return;
        }
        ++uploads;
        gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
        std::vector<Vertex> packed(mesh->VertexCount());
        for (std::size_t i = 0; i < packed.size(); ++i) {
            const Vec3& p = mesh->positions[i];
            const Vec3& n = mesh->normals[i];
            const Color& c = mesh->colors[i];
            packed[i] = {{p.x, p.y, p.z},
                         {n.x, n.y, n.z},
                         {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
        }
        glGenVertexArrays(1, &gpu.vertexArray);
        // From here to the unbinding below, attribute settings and the index buffer binding are
        // recorded in this vertex array.
        glBindVertexArray(gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(Vertex)),
                     packed.data(), GL_STATIC_DRAW);
        // With a buffer bound, GL reads the pointer argument as a byte offset into it.
        const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(gl::kPosition);
        glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              at(offsetof(Vertex, position)));
        glEnableVertexAttribArray(gl::kNormal);
        glVertexAttribPointer(gl::kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              at(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(gl::kColor);
        // GL_TRUE maps bytes 0 .. 255 back to 0 .. 1 for the shader.
        glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              at(offsetof(Vertex, color)));
        glGenBuffers(1, &gpu.indices);
        // This binding belongs to the vertex array, so the index buffer must not be unbound before
        // the array is.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                     mesh->indices.data(), GL_STATIC_DRAW);
        // The per-copy attributes advance once per instance; where they start is set per draw.
        for (GLuint location = gl::kModel; location <= gl::kGlossiness; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        glBindVertexArray(0);
    }

    // Points the per-copy attributes of the bound vertex array at instance `first` of `buffer`.
    void PointInstancesAt(std::size_t first, GLuint buffer) const {
        // glVertexAttribPointer captures the buffer bound at the time of the call, and Upload may
        // have left another one bound.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // ES 3.0 has no base-instance draw, so a run starts by moving the pointers. For first = 3
        // the base is 3 * 120 = 360 bytes, and the normal matrix's last column, at offset 64 + 24,
        // is read from 448.
        const std::size_t base = first * sizeof(Instance);
        const auto at = [base](std::size_t offset) {
            return reinterpret_cast<const void*>(base + offset);
        };
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(gl::kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(offsetof(Instance, model) + column * 4 * sizeof(float)));
        for (GLuint column = 0; column < 3; ++column)
            glVertexAttribPointer(
                gl::kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                at(offsetof(Instance, normalMatrix) + column * 3 * sizeof(float)));
        glVertexAttribPointer(gl::kTint, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, tint)));
        glVertexAttribPointer(gl::kGlossiness, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, glossiness)));
    }

    // Replaces the buffer's contents with the list, reallocating only when it has outgrown the
    // capacity. Growth at least doubles: from 100, a list of 101 gives 200 and one of 500 gives
    // 500, so a slowly growing scene seldom reallocates.
    static void UploadInstances(const std::vector<Instance>& list, GLuint buffer,
                                std::size_t& capacity) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const auto bytes = static_cast<GLsizeiptr>(list.size() * sizeof(Instance));
        if (list.size() > capacity) {
            capacity = std::max(list.size(), capacity * 2);
            // Drops the old contents, which is fine because the whole list is written next.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Instance)),
                         nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.data());
    }
};

// Builds what each frame needs; the shadow programs wait until a preset asks for them. On failure
// the half-filled Gpu goes out of scope and its destructor deletes what was made.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    auto gpu = std::make_unique<Gpu>();
    if (!gpu->plain.Build(false, error) || !gpu->sprites.Create(error)) return nullptr;
    glGenBuffers(1, &gpu->instanceBuffer);
    glGenBuffers(1, &gpu->casterBuffer);
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(gpu)));
}

GlRenderer::GlRenderer(std::unique_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}
// Defined here because Gpu is an incomplete type in the header, and unique_ptr needs the full type
// to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const Scene& scene, int width, int height) {
    // Every 256th frame, drops the copies of meshes that have died since.
    if (++frames_ % 256 == 0) ReleaseUnusedMeshes();
    GatherFrame(scene, width, height, frame_, Quality());
    Gpu& gpu = *gpu_;
    gpu.drawCalls = 0;
    gpu.drawnInstances = 0;
    gpu.shadowCasters = 0;
    gpu.passes = 0;
    gpu.offscreen = false;

    const QualityPreset& quality = frame_.quality;
    // The supported sample count is looked up again only when the preset changes.
    if (gpu.sampleCountFor != QualityPresetIndex()) {
        gpu.sampleCountFor = QualityPresetIndex();
        gpu.sampleCount = gl::SupportedSamples(quality.msaaSamples);
    }
    const bool post = frame_.camera && frame_.postProcess.AnyEnabled();
    // A smaller scene pays only when the frame ends in a window-sized pass anyway (quality.h).
    const float scale = post ? quality.renderScale : 1.0f;
    // Rounded and kept to at least one pixel: 1280 at a scale of 0.75 gives 960. Without effects
    // the scale is 1, so then multisampling alone can send the scene offscreen.
    const int sceneWidth =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneHeight =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // Ensure is tried last, when a target is really wanted. If it fails, the frame falls back to
    // the window at full size and Finish, with its effects, is skipped.
    const bool offscreen =
        frame_.camera && width > 0 && height > 0 &&
        (post || sceneWidth != width || sceneHeight != height || gpu.sampleCount > 0) &&
        gpu.scene.Ensure(sceneWidth, sceneHeight, gpu.sampleCount, true);
    // Comes before the scene's framebuffer is bound, because the shadow pass binds its own
    // framebuffer and viewport.
    const bool shadows = frame_.camera && !frame_.items.empty() && quality.shadowMapSize > 0 &&
                         DrawShadowMap(quality.shadowMapSize, quality.shadowDistance);

    // With nothing to add, the scene goes straight to the window: no extra pass at all.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? gpu.scene.framebuffer : 0);
    glViewport(0, 0, offscreen ? sceneWidth : width, offscreen ? sceneHeight : height);
    const Color clear = frame_.camera ? frame_.camera->clearColor : Color{0, 0, 0, 1};
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // glClear obeys the depth mask, so depth would keep its old values if an earlier draw had left
    // the mask off.
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!frame_.camera) {
        // Forgets the camera, so that the matrix from before the gap is not used as the previous
        // frame's.
        gpu.previousCamera = nullptr;
        return;
    }
    if (!frame_.items.empty()) DrawItems(shadows);
    gpu.sprites.Draw(frame_);
    gpu.drawCalls += gpu.sprites.LastDrawCalls();
    if (offscreen) Finish(width, height);
    // Stored after Finish, which still needs the last frame's matrix.
    gpu.previousViewProjection = frame_.viewProjection;
    gpu.previousCamera = frame_.camera;
}

// From the offscreen scene to the window: resolve the samples, then one stretching copy, or the
// effects.
void GlRenderer::Finish(int width, int height) {
    Gpu& gpu = *gpu_;
    gpu.offscreen = true;
    const gl::Target* source = &gpu.scene;
    // Multisampled pixels cannot be sampled as a plain texture, so they are first merged into a
    // single-sample target of equal size.
    if (gpu.scene.samples > 0 && gpu.resolve.Ensure(gpu.scene.width, gpu.scene.height, 0, true)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.resolve.framebuffer);
        // A multisample resolve needs equal rectangles, and a blit that includes depth accepts
        // nearest filtering only.
        glBlitFramebuffer(0, 0, gpu.scene.width, gpu.scene.height, 0, 0, gpu.scene.width,
                          gpu.scene.height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        source = &gpu.resolve;
        ++gpu.passes;
    }
    const GLenum filter = FilterOf(frame_.quality.textureFilter);
    std::string error;
    bool done = false;
    if (frame_.postProcess.AnyEnabled()) {
        // At full scale every tap lands on a texel's centre: filtering would only cost.
        const bool stretched = source->width != width || source->height != height;
        // Linear filtering is used just when the sizes differ and the preset asks for it; a
        // Nearest preset stays nearest when stretched.
        source->SetFilter(stretched && filter == GL_LINEAR);
        gl::PostInput in;
        in.color = source->color;
        in.depth = source->depth;
        in.width = source->width;
        in.height = source->height;
        in.windowWidth = width;
        in.windowHeight = height;
        // A floor of 0.01 keeps a zero or negative near plane from reaching the effects.
        in.nearClip = std::max(frame_.camera->nearClip, 0.01f);
        in.farClip = frame_.farClip;
        in.projectionScaleY = frame_.projection[1][1];
        in.inverseViewProjection = glm::inverse(frame_.viewProjection);
        // After a camera switch the current matrix stands in for the previous one, so the cut does
        // not read as one huge movement.
        in.previousViewProjection = gpu.previousCamera == frame_.camera ? gpu.previousViewProjection
                                                                        : frame_.viewProjection;
        in.frame = frames_;
        // If the effects cannot run, done stays false and the plain copy below still brings the
        // scene to the window; the error is logged once per renderer.
        done = gpu.post.Run(frame_.postProcess, in, error);
        if (!done && !postFailureReported_) {
            postFailureReported_ = true;
            Log(LogLevel::Error, "render: the full-screen effects are off: %s", error.c_str());
        }
        gpu.passes += gpu.post.LastPassCount();
    }
    if (!done) {
        // A blit reads from one binding and writes to the other, and stretches when the source is
        // smaller than the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, source->width, source->height, 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT, filter);
        ++gpu.passes;
    }
    // Binds the window for reading as well as drawing, which ReadPixels relies on.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

// The sun's view of the casters within `distance` of the camera, into the shadow map. False
// when the map cannot be made.
bool GlRenderer::DrawShadowMap(int size, float distance) {
    Gpu& gpu = *gpu_;
    // Both shadow programs are built together, on the first frame that wants shadows.
    if (!gpu.shadowProgram) {
        std::string error;
        gpu.shadowProgram = gl::BuildShadowProgram(error);
        if (!gpu.shadowProgram || !gpu.shadowed.Build(true, error)) {
            Log(LogLevel::Error, "render: shadows are off: %s", error.c_str());
            return false;
        }
        gpu.shadowViewProjection = glGetUniformLocation(gpu.shadowProgram, "uViewProjection");
    }
    // If only the lit program failed, shadowProgram is already set, so later frames stop here
    // without compiling or logging again.
    if (!gpu.shadowed.program || !gpu.shadow.Ensure(size)) return false;

    // A box around the part of the view near the camera, seen along the sunlight.
    const Vec3 forward = Normalized(Vec3(glm::inverse(frame_.view)[2]));
    // The box reaches exactly as far ahead as asked: for distance 50 the radius is 30 and the
    // centre lies 20 ahead, covering 10 behind the camera to 50 in front.
    const float radius = distance * 0.6f;
    const Vec3 centre = frame_.cameraPosition + forward * (distance * 0.4f);
    const Vec3 toSun = -Normalized(frame_.settings.sun.direction);
    // lookAt breaks down when the up vector is parallel to the line of sight, so a sun within
    // about 8 degrees of the vertical uses another axis.
    const Vec3 up = std::abs(toSun.y) > 0.99f ? kForward : kUp;
    const float reach = radius + 200.0f;  // casters above the box still shade it
    const Mat4 sunView = glm::lookAt(centre + toSun * reach, centre, up);
    const Mat4 sunProjection = glm::ortho(-radius, radius, -radius, radius, 0.0f, reach + radius);
    const Mat4 sunViewProjection = sunProjection * sunView;
    // Scale applies first, then the shift, taking clip space -1 .. 1 to 0 .. 1 on all three axes:
    // -1 becomes -0.5 + 0.5 = 0.
    const Mat4 toTexture =
        glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    gpu.shadowMatrix = toTexture * sunViewProjection;

    // The casters keep the frame's order, so that one mesh's copies stay together.
    gpu.casters.clear();
    // Entries come in pairs, so the size is always even, back() is the current run's count and the
    // one before it is the index of its first item.
    gpu.casterRuns.clear();
    const auto& items = frame_.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Sphere sphere = WorldSphere(items[i]);
        // 1.5 radii cover the corners of the box's square face, which lie at about 1.41. With
        // radius 30, an item whose sphere measures 2 is kept up to 47 from the centre.
        if (glm::length(sphere.centre - centre) > radius * 1.5f + sphere.radius) continue;
        // The depth shader reads only the model matrix; the rest stays zero. Sharing the Instance
        // layout lets the same vertex arrays serve both passes.
        Instance instance{};
        std::copy_n(glm::value_ptr(items[i].model), 16, instance.model);
        // Compares with the last run, not the previous item, so a skipped item inside a run does
        // not split it. Items A, A, B with the second A skipped give the pairs (0, 1) and (2, 1).
        const bool sameMesh =
            !gpu.casterRuns.empty() &&
            items[gpu.casterRuns[gpu.casterRuns.size() - 2]].mesh == items[i].mesh;
        if (sameMesh) {
            ++gpu.casterRuns.back();
        } else {
            gpu.casterRuns.push_back(static_cast<std::uint32_t>(i));
            gpu.casterRuns.push_back(1);
        }
        gpu.casters.push_back(instance);
    }
    gpu.shadowCasters = static_cast<int>(gpu.casters.size());
    Gpu::UploadInstances(gpu.casters, gpu.casterBuffer, gpu.casterCapacity);

    glBindFramebuffer(GL_FRAMEBUFFER, gpu.shadow.framebuffer);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // thin leaves and gates cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, more on steep slopes, so that rounding
    // does not make lit faces shade themselves.
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(gpu.shadowProgram);
    glUniformMatrix4fv(gpu.shadowViewProjection, 1, GL_FALSE, glm::value_ptr(sunViewProjection));
    // Counts positions in casters, whereas the run's first entry is an index into items; the two
    // drift apart as soon as one item is skipped.
    std::size_t first = 0;
    for (std::size_t run = 0; run < gpu.casterRuns.size(); run += 2) {
        const DrawItem& item = items[gpu.casterRuns[run]];
        const std::size_t count = gpu.casterRuns[run + 1];
        const GpuMesh& mesh = gpu.Prepare(item);
        if (mesh.indexCount > 0) {
            glBindVertexArray(mesh.vertexArray);
            gpu.PointInstancesAt(first, gpu.casterBuffer);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(count));
            ++gpu.drawCalls;
        }
        // Must advance even when the mesh has nothing to draw, because its instances still take up
        // room in the buffer.
        first += count;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glUseProgram(0);
    return true;
}

// Draws the frame's items with the lit program, one instanced call per run of equal meshes. With
// shadows set, it expects DrawShadowMap to have succeeded this frame.
void GlRenderer::DrawItems(bool shadows) {
    Gpu& gpu = *gpu_;
    gpu.instances.clear();
    for (const DrawItem& item : frame_.items) {
        Instance instance;
        std::copy_n(glm::value_ptr(item.model), 16, instance.model);
        // Scaling x by 2 scales the normal's x by 0.5, which keeps it at right angles to the
        // stretched surface.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
        const Color& t = item.tint;
        instance.tint[0] = t.r;
        instance.tint[1] = t.g;
        instance.tint[2] = t.b;
        instance.tint[3] = t.a;
        instance.glossiness = Clamp01(item.glossiness);
        // One instance per item, in the same order, so an item's index below is also its place in
        // the buffer.
        gpu.instances.push_back(instance);
    }
    Gpu::UploadInstances(gpu.instances, gpu.instanceBuffer, gpu.instanceCapacity);

    // Front faces are clockwise on screen (see mesh.h); the projection keeps screen winding.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    const SceneProgram& program = shadows ? gpu.shadowed : gpu.plain;
    const SceneSettings& s = frame_.settings;
    // The setting holds the direction the light travels; the shader wants the way back to the sun.
    const Vec3 toSun = -Normalized(s.sun.direction);
    const Vec3 sun = Vec3{s.sun.color.r, s.sun.color.g, s.sun.color.b} * s.sun.intensity;
    const Fog& fog = s.fog;
    glUseProgram(program.program);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(frame_.viewProjection));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(frame_.cameraPosition));
    glUniform3fv(program.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(program.sunColor, 1, glm::value_ptr(sun));
    glUniform3f(program.ambient, s.ambient.r, s.ambient.g, s.ambient.b);
    glUniform3f(program.fogColor, fog.color.r, fog.color.g, fog.color.b);
    // The shader multiplies instead of dividing: start 10 and end 60 give 1 / 50 = 0.02, so at
    // distance 35 the fog is 25 * 0.02 = 0.5. The lower bound avoids a division by zero when end
    // does not exceed start.
    glUniform3f(program.fog, fog.start, 1.0f / std::max(fog.end - fog.start, 1e-3f),
                fog.enabled ? 1.0f : 0.0f);
    if (shadows) {
        glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(gpu.shadowMatrix));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.shadow.depth);
    }

    const auto& items = frame_.items;
    for (std::size_t first = 0; first < items.size();) {
        // Only neighbours are joined: the order A, A, B, A takes three draws, so grouping by mesh
        // has to happen when the frame is gathered.
        std::size_t end = first + 1;
        while (end < items.size() && items[end].mesh == items[first].mesh)
            ++end;
        const GpuMesh& mesh = gpu.Prepare(items[first]);
        // A refused mesh is passed over as a whole run and counts neither as a draw nor as
        // instances.
        if (mesh.indexCount == 0) {
            first = end;
            continue;
        }
        glBindVertexArray(mesh.vertexArray);
        gpu.PointInstancesAt(first, gpu.instanceBuffer);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        ++gpu.drawCalls;
        gpu.drawnInstances += static_cast<int>(end - first);
        first = end;
    }
    glBindVertexArray(0);
    glUseProgram(0);
}

void GlRenderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
    // Four bytes per pixel, so 640 x 480 needs 1228800. Widening before the multiplication keeps
    // large sizes from overflowing int.
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void GlRenderer::WaitForGpu() const {
    glFinish();
}

// Deletes GL objects, so the context must be current. Refused meshes are dropped here too once
// their source is gone.
void GlRenderer::ReleaseUnusedMeshes() {
    auto& meshes = gpu_->meshes;
    for (auto entry = meshes.begin(); entry != meshes.end();) {
        if (entry->second.source.expired()) {
            Gpu::Free(entry->second);
            // erase returns the following entry; advancing the erased iterator would be undefined.
            entry = meshes.erase(entry);
        } else {
            ++entry;
        }
    }
}

GlRenderer::Stats GlRenderer::LastStats() const {
    const Gpu& gpu = *gpu_;
    // Filled by position, so the order must follow the fields of Stats; several are ints, and
    // swapping two of them would still compile. The mesh count includes refused meshes that are
    // only remembered.
    return {gpu.drawCalls,     gpu.drawnInstances, gpu.meshes.size(), gpu.uploads,
            gpu.shadowCasters, gpu.passes,         gpu.offscreen,     gpu.sampleCount};
}

}  // namespace engine
