// Gathering a frame: the camera, the settings, and every visible mesh renderer.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Drawn, listened to or looked through: enabled, on an active object that is not being destroyed.
bool On(const Component& component) {
    return component.Enabled() && component.Object().ActiveInHierarchy() &&
           !component.Object().IsDestroyPending();
}

// The scene's lists in scene order, so particles and lines keep it; the camera and the settings
// are chosen by id (the earliest added wins a tie), whatever order they come in.
void Gather(const Scene& scene, FrameDraws& frame, float particleScale, const Camera*& camera,
            const RenderSettings*& settings) {
    const ComponentList<ParticleSystem> particles = scene.ComponentsOfType<ParticleSystem>();
    for (std::size_t i = 0; i < particles.Size(); ++i) {
        ParticleSystem& system = particles[i];
        if (!On(system)) continue;
        // Set before the alive check, so a system with no particles yet still gets the current
        // scale.
        system.SetEmissionScale(particleScale);
        if (system.AliveCount() > 0) frame.particles.push_back(&system);
    }
    const ComponentList<LineRenderer> lines = scene.ComponentsOfType<LineRenderer>();
    for (std::size_t i = 0; i < lines.Size(); ++i) {
        const LineRenderer& line = lines[i];
        if (On(line) && line.points.size() >= 2 && line.width > 0.0f) frame.lines.push_back(&line);
    }
    const ComponentList<MeshRenderer> renderers = scene.ComponentsOfType<MeshRenderer>();
    for (std::size_t i = 0; i < renderers.Size(); ++i) {
        const MeshRenderer& renderer = renderers[i];
        // Outside reads the mesh's bounds through item.mesh without a null check, so a renderer
        // without a mesh must be dropped here.
        if (!On(renderer) || !renderer.mesh || renderer.mesh->indices.empty()) continue;
        DrawItem item;
        item.renderer = &renderer;
        // The item borrows the renderer and its mesh and owns neither, so the list must not be
        // used after they are gone.
        item.mesh = renderer.mesh.get();
        item.model = renderer.GetTransform().LocalToWorld();
        item.tint = renderer.Tint();
        item.glossiness = renderer.material ? renderer.material->glossiness : 0.0f;
        frame.items.push_back(item);
    }
    const ComponentList<Camera> cameras = scene.ComponentsOfType<Camera>();
    for (std::size_t i = 0; i < cameras.Size(); ++i) {
        const Camera& c = cameras[i];
        if (!On(c)) continue;
        // With depths 0, 5, 5 and ids 3, 9, 7 in list order, id 3 is taken first, id 9 replaces it
        // by depth, and id 7 then wins the tie.
        if (!camera || c.depth > camera->depth ||
            (c.depth == camera->depth && c.Id() < camera->Id()))
            camera = &c;
    }
    const ComponentList<RenderSettings> allSettings = scene.ComponentsOfType<RenderSettings>();
    for (std::size_t i = 0; i < allSettings.Size(); ++i) {
        const RenderSettings& s = allSettings[i];
        if (On(s) && (!settings || s.Id() < settings->Id())) settings = &s;
    }
}

// The six planes of the view frustum (x, y, z = inward normal, w = offset), from the rows of
// the view-projection matrix in GL's -w..w clip volume.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
    // glm indexes the column first, so holding the second index fixed picks out a row.
    const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<Vec4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Unit normals make the plane equation give a distance in world units, which Outside can
    // compare with a radius.
    for (Vec4& p : planes)
        p /= glm::length(Vec3(p));
    return planes;
}

// Tests a sphere around the mesh's bounds, scaled by the longest model axis. Bounds of size (2, 2,
// 1) have a diagonal of 3, so at scale 2 the radius is 3. A sphere that crosses a plane is kept,
// and one near a corner of the frustum may be kept though nothing of it shows.
bool Outside(const std::array<Vec4, 6>& planes, const DrawItem& item) {
    const Bounds& b = item.mesh->bounds;
    const Vec3 centre = Vec3(item.model * Vec4(b.Center(), 1.0f));
    const float scale =
        std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                  glm::length(Vec3(item.model[2]))});
    const float radius = glm::length(b.Size()) * 0.5f * scale;
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return true;
    return false;
}

// The first enabled volume on the camera's own object.
PostProcessProfile ProfileOf(const Camera& camera) {
    // A disabled volume does not end the search; with no enabled one the default profile comes
    // back.
    for (const auto& component : camera.Object().Components())
        if (const auto* volume = dynamic_cast<const PostProcessVolume*>(component.get()))
            if (volume->Enabled()) return volume->profile;
    return {};
}

}  // namespace

bool Renderer::SetQualityPreset(int index) {
    // The valid range is 0 to kQualityPresetCount - 1; a rejected index leaves the current preset
    // in place.
    if (index < 0 || index >= kQualityPresetCount) {
        Log(LogLevel::Warning, "render: there is no quality preset %d (0 ... %d); kept %d", index,
            kQualityPresetCount - 1, quality_);
        return false;
    }
    quality_ = index;
    return true;
}

void GatherFrame(const Scene& scene, int width, int height, FrameDraws& frame,
                 const QualityPreset& quality) {
    // The caller's frame is reused, so the old entries must go before Gather appends new ones.
    frame.items.clear();
    frame.particles.clear();
    frame.lines.clear();
    frame.width = width;
    frame.height = height;
    frame.quality = quality;
    const Camera* camera = nullptr;
    const RenderSettings* settings = nullptr;
    Gather(scene, frame, quality.particleScale, camera, settings);

    frame.camera = camera;
    frame.settings = settings ? settings->settings : SceneSettings{};
    frame.postProcess = camera ? ProfileOf(*camera) : PostProcessProfile{};
    // Also guards the division by height below. On this path the matrices, far distance and camera
    // position keep their earlier values, while the settings and profile are already those of this
    // call.
    if (!camera || width <= 0 || height <= 0) {
        frame.items.clear();
        frame.particles.clear();
        frame.lines.clear();
        return;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    frame.view = camera->ViewMatrix();
    // The same scale goes to both calls, so frame.farClip matches the far plane built into the
    // projection.
    frame.projection = camera->ProjectionMatrix(aspect, quality.drawDistanceScale);
    frame.farClip = camera->FarClipDrawn(quality.drawDistanceScale);
    frame.viewProjection = frame.projection * frame.view;
    frame.cameraPosition = camera->GetTransform().Position();

    const std::array<Vec4, 6> planes = FrustumPlanes(frame.viewProjection);
    // Culling before sorting leaves fewer items to order. Only meshes are tested; particles and
    // lines stay as gathered.
    std::erase_if(frame.items, [&](const DrawItem& item) { return Outside(planes, item); });
    // Puts items that share a mesh next to each other. The order of the meshes follows their
    // addresses and can differ between runs; within one mesh the ids fix it.
    std::sort(frame.items.begin(), frame.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.renderer->Id() < b.renderer->Id();
    });
}

// Without listDraws_ only the size is recorded and the rest of frame_ stays as it was; the frame
// counts either way.
void NullRenderer::Render(const Scene& scene, int width, int height) {
    if (listDraws_) {
        GatherFrame(scene, width, height, frame_, Quality());
    } else {
        frame_.width = width;
        frame_.height = height;
    }
    ++frames_;
}

}  // namespace engine
