#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/gl_program.h"

namespace engine {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];  // 8 bits a channel is plenty for painted low-poly content
};

// What each copy of a mesh carries into the instanced draw.
struct Instance {
    float model[16];
    float normalMatrix[9];  // inverse transpose of the model's 3 x 3: right under uneven scale
    float tint[4];
    float glossiness;
};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

// A mesh's copy on the GPU. `source` notices when the mesh is gone. A mesh whose arrays do not
// fit together is remembered too, with nothing to draw, so that it is reported only once.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    bool uploaded = false;
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

}  // namespace

struct GlRenderer::Gpu {
    GLuint program = 0;
    GLint viewProjection = -1, cameraPosition = -1, toSun = -1, sunColor = -1, ambient = -1,
          fogColor = -1, fog = -1;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;  // in instances
    std::vector<Instance> instances;   // this frame's, in draw order; keeps its storage
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::uint64_t uploads = 0;
    int drawCalls = 0;
    int drawnInstances = 0;

    ~Gpu() {
        for (auto& [mesh, gpu] : meshes)
            Free(gpu);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteProgram(program);
    }

    static void Free(GpuMesh& gpu) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertices);
        glDeleteBuffers(1, &gpu.indices);
        gpu = {};
    }

    // The GPU copy of the item's mesh, uploading it the first time.
    const GpuMesh& Prepare(const DrawItem& item) {
        GpuMesh& gpu = meshes[item.mesh];
        if (gpu.uploaded && !gpu.source.expired()) return gpu;
        if (gpu.uploaded) Free(gpu);  // another mesh now lives where an old one did
        Upload(item.renderer->mesh, gpu);
        return gpu;
    }

    void Upload(const SharedMesh& mesh, GpuMesh& gpu) {
        gpu.source = mesh;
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
        glBindVertexArray(gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(Vertex)),
                     packed.data(), GL_STATIC_DRAW);
        const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(gl::kPosition);
        glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              at(offsetof(Vertex, position)));
        glEnableVertexAttribArray(gl::kNormal);
        glVertexAttribPointer(gl::kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              at(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(gl::kColor);
        glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              at(offsetof(Vertex, color)));
        glGenBuffers(1, &gpu.indices);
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

    // Points the per-copy attributes of the bound vertex array at instance `first`.
    void PointInstancesAt(std::size_t first) const {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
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

    void UploadInstances() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
        if (instances.size() > instanceCapacity) {
            instanceCapacity = std::max(instances.size(), instanceCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(instanceCapacity * sizeof(Instance)), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    }
};

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    const GLuint program = gl::BuildProgram(error);
    if (!program) return nullptr;
    auto gpu = std::make_unique<Gpu>();
    gpu->program = program;
    gpu->viewProjection = glGetUniformLocation(program, "uViewProjection");
    gpu->cameraPosition = glGetUniformLocation(program, "uCameraPosition");
    gpu->toSun = glGetUniformLocation(program, "uToSun");
    gpu->sunColor = glGetUniformLocation(program, "uSunColor");
    gpu->ambient = glGetUniformLocation(program, "uAmbient");
    gpu->fogColor = glGetUniformLocation(program, "uFogColor");
    gpu->fog = glGetUniformLocation(program, "uFog");
    glGenBuffers(1, &gpu->instanceBuffer);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(gpu)));
}

GlRenderer::GlRenderer(std::unique_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const Scene& scene, int width, int height) {
    if (++frames_ % 256 == 0) ReleaseUnusedMeshes();
    GatherFrame(scene, width, height, frame_, Quality());
    gpu_->drawCalls = 0;
    gpu_->drawnInstances = 0;

    glViewport(0, 0, width, height);
    const Color clear = frame_.camera ? frame_.camera->clearColor : Color{0, 0, 0, 1};
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!frame_.camera || frame_.items.empty()) return;
    DrawItems();
}

void GlRenderer::DrawItems() {
    Gpu& gpu = *gpu_;
    gpu.instances.clear();
    for (const DrawItem& item : frame_.items) {
        Instance instance;
        std::copy_n(glm::value_ptr(item.model), 16, instance.model);
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
        const Color& t = item.tint;
        instance.tint[0] = t.r;
        instance.tint[1] = t.g;
        instance.tint[2] = t.b;
        instance.tint[3] = t.a;
        instance.glossiness = Clamp01(item.glossiness);
        gpu.instances.push_back(instance);
    }
    gpu.UploadInstances();

    // Front faces are clockwise on screen (see mesh.h); the projection keeps screen winding.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    const SceneSettings& s = frame_.settings;
    const Vec3 toSun = -Normalized(s.sun.direction);
    const Vec3 sun = Vec3{s.sun.color.r, s.sun.color.g, s.sun.color.b} * s.sun.intensity;
    const Fog& fog = s.fog;
    glUseProgram(gpu.program);
    glUniformMatrix4fv(gpu.viewProjection, 1, GL_FALSE, glm::value_ptr(frame_.viewProjection));
    glUniform3fv(gpu.cameraPosition, 1, glm::value_ptr(frame_.cameraPosition));
    glUniform3fv(gpu.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(gpu.sunColor, 1, glm::value_ptr(sun));
    glUniform3f(gpu.ambient, s.ambient.r, s.ambient.g, s.ambient.b);
    glUniform3f(gpu.fogColor, fog.color.r, fog.color.g, fog.color.b);
    glUniform3f(gpu.fog, fog.start, 1.0f / std::max(fog.end - fog.start, 1e-3f),
                fog.enabled ? 1.0f : 0.0f);

    const auto& items = frame_.items;
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && items[end].mesh == items[first].mesh)
            ++end;
        const GpuMesh& mesh = gpu.Prepare(items[first]);
        if (mesh.indexCount == 0) {
            first = end;
            continue;
        }
        glBindVertexArray(mesh.vertexArray);
        gpu.PointInstancesAt(first);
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
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void GlRenderer::ReleaseUnusedMeshes() {
    auto& meshes = gpu_->meshes;
    for (auto entry = meshes.begin(); entry != meshes.end();) {
        if (entry->second.source.expired()) {
            Gpu::Free(entry->second);
            entry = meshes.erase(entry);
        } else {
            ++entry;
        }
    }
}

GlRenderer::Stats GlRenderer::LastStats() const {
    return {gpu_->drawCalls, gpu_->drawnInstances, gpu_->meshes.size(), gpu_->uploads};
}

}  // namespace engine
