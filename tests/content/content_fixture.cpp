/*
 * Reduces a loaded scene to plain geometry that the content checks can measure without stepping
 * physics. Trigger colliders become oriented world-space boxes, which the segment test then takes
 * one at a time, and the terrain's height field is copied into a sampler for ground heights. The
 * results are snapshots, so objects moved or deactivated afterwards need them gathered again.
 */
#include "content_fixture.h"

#include <algorithm>
#include <cmath>

namespace content_test {

std::vector<Volume> TriggerVolumes(const engine::Scene& scene) {
    std::vector<Volume> volumes;
    scene.ForEachObject([&](engine::GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        std::vector<engine::Collider*> colliders;
        object.GetComponents(colliders);
        for (engine::Collider* c : colliders) {
            if (!c->isTrigger || !c->Enabled()) continue;
            const engine::Transform& t = object.GetTransform();
            // A mirrored object has a negative scale; the absolute value keeps the half extents
            // positive, as the slab test needs.
            const Vec3 scale = glm::abs(t.LossyScale());
            Vec3 half{0.0f};
            if (auto* box = dynamic_cast<engine::BoxCollider*>(c)) {
                half = glm::abs(box->size) * 0.5f * scale;
            } else if (auto* ball = dynamic_cast<engine::SphereCollider*>(c)) {
                half = Vec3{ball->radius * std::max({scale.x, scale.y, scale.z})};
            } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(c)) {
                // A cube this size holds the capsule whichever way its axis points: radius 1 and
                // height 4 give a half side of 2 at scale 1.
                half = Vec3{std::max(capsule->radius, capsule->height * 0.5f) *
                            std::max({scale.x, scale.y, scale.z})};
            } else {
                continue;  // mesh and height-field triggers: none in the maps
            }
            volumes.push_back(
                {object.Name(), object.Tag(), t.TransformPoint(c->center), t.Rotation(), half});
        }
    });
    return volumes;
}

// A start already inside gives 0, and a equal to b tests a single point. Growing the box leaves
// its corners square, so near a corner contact is reported slightly beyond the margin.
float FirstContact(const Volume& box, const Vec3& a, const Vec3& b, float margin) {
    // Into the box's own axes, then the slab test against the grown box.
    const engine::Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 p = engine::Rotate(toLocal, a - box.centre);
    const Vec3 d = engine::Rotate(toLocal, b - a);
    const Vec3 half = box.half + Vec3{margin};
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would blow up, and the segment is either
        // between them all the way or never.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (std::fabs(p[axis]) > half[axis]) return -1.0f;
            continue;
        }
        float t0 = (-half[axis] - p[axis]) / d[axis];
        float t1 = (half[axis] - p[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        // With half 1, p -4 and d 10, the axis is inside from 0.3 to 0.5; contact needs one
        // stretch shared by all three axes.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return -1.0f;
    }
    return enter;
}

Ground::Ground(const engine::Scene& scene) {
    const engine::GameObject* terrain = scene.Find("Terrain");
    // Returning early leaves the width at 0, which makes Valid() false.
    if (!terrain) return;
    const auto* field = terrain->GetComponent<engine::HeightFieldCollider>();
    if (!field || field->isTrigger) return;
    origin_ = terrain->GetTransform().Position();
    width_ = field->width;
    depth_ = field->depth;
    cell_ = field->cellSize;
    heights_ = field->heights;
}

float Ground::Height(float x, float z) const {
    // Bilinear between the four samples around the point: the surface never strays from it by
    // more than the triangles' fold, which the margins of the checks cover.
    const float u = std::clamp((x - origin_.x) / cell_, 0.0f, static_cast<float>(width_ - 1));
    const float v = std::clamp((z - origin_.z) / cell_, 0.0f, static_cast<float>(depth_ - 1));
    // At the far edge the cell before is used, so i + 1 stays in the grid: width 5 and u 4 give i
    // 3 and fu 1.
    const int i = std::min(static_cast<int>(u), width_ - 2);
    const int j = std::min(static_cast<int>(v), depth_ - 2);
    const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    auto at = [&](int di, int dj) {
        return heights_[static_cast<std::size_t>((j + dj) * width_ + i + di)] + origin_.y;
    };
    return (at(0, 0) * (1 - fu) + at(1, 0) * fu) * (1 - fv) +
           (at(0, 1) * (1 - fu) + at(1, 1) * fu) * fv;
}

}  // namespace content_test
