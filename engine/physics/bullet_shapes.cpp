// Bullet shapes from our colliders. Sizes are scaled here rather than through Bullet's local
// scaling (except for the height field, which has no other way), so every shape reads its sizes
// as given.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Turns one collider and its object's scale into a Bullet shape plus the offset at which the
// caller places it. BuildShape cleans the scale, sets the offset from the collider's centre, then
// picks a builder by kind. Box, sphere and capsule builders hand back only a shape, while the mesh
// and height-field builders fill the shared BuiltShape, because Bullet goes on reading the arrays
// kept there. A null result means the collider is left out, with the reason logged.
constexpr float kMinSize = 1e-4f;  // Bullet misbehaves with shapes of no size

float MaxOf(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}
bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Bullet takes half extents, so a size of (2, 0, 1) at scale 1 becomes (1, 0.0001, 0.5): a flat
// box keeps a sliver of thickness.
std::unique_ptr<btCollisionShape> Box(const BoxCollider& box, const Vec3& scale) {
    if (!Finite(box.size)) return nullptr;
    const Vec3 half = glm::max(glm::abs(box.size) * scale * 0.5f, Vec3{kMinSize});
    return std::make_unique<btBoxShape>(ToBullet(half));
}

std::unique_ptr<btCollisionShape> Sphere(const SphereCollider& sphere, const Vec3& scale) {
    if (!std::isfinite(sphere.radius)) return nullptr;
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(std::abs(sphere.radius) * largest, kMinSize));
}

std::unique_ptr<btCollisionShape> Capsule(const CapsuleCollider& capsule, const Vec3& scale) {
    using Axis = CapsuleCollider::Axis;
    if (!std::isfinite(capsule.radius) || !std::isfinite(capsule.height)) return nullptr;
    // Any direction other than X or Z counts as Y, the axis of Bullet's plain capsule.
    const int along = capsule.direction == Axis::X ? 0 : capsule.direction == Axis::Z ? 2 : 1;
    const float across = along == 0   ? MaxOf(scale.y, scale.z)
                         : along == 1 ? MaxOf(scale.x, scale.z)
                                      : MaxOf(scale.x, scale.y);
    const float radius = std::max(std::abs(capsule.radius) * across, kMinSize);
    // The height counts both round caps, which Bullet's does not: height 2 and radius 0.5 leave a
    // cylinder of 1. A height below twice the radius leaves 0, which is a ball of that radius.
    const float length = std::abs(capsule.height) * scale[along];
    const float between = std::max(length - 2.0f * radius, 0.0f);  // Bullet's height: the cylinder
    if (along == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
    if (along == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
    return std::make_unique<btCapsuleShape>(radius, between);
}

bool BuildMesh(const MeshCollider& mesh, const Vec3& scale, BuiltShape& built, const char* name) {
    const std::size_t count = mesh.vertices.size();
    // Bullet takes its counts as int, so larger meshes are turned away before the casts below.
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0 || count == 0 || count > INT_MAX / 3 ||
        mesh.indices.size() > INT_MAX) {
        Log(LogLevel::Warning, "mesh collider of '%s' has no usable triangles; left out", name);
        return false;
    }
    // Bullet does not check indices itself; one past the end would make it read outside the vertex
    // array.
    for (std::uint32_t index : mesh.indices)
        if (index >= count) {
            Log(LogLevel::Warning, "mesh collider of '%s' names vertex %u of %zu; left out", name,
                index, count);
            return false;
        }
    built.vertices.reserve(count * 3);
    for (const Vec3& v : mesh.vertices) {
        if (!Finite(v)) {
            Log(LogLevel::Warning, "mesh collider of '%s' has a vertex that is not a number", name);
            return false;
        }
        const Vec3 scaled = v * scale;
        built.vertices.insert(built.vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    // The vertex array object stores pointers into these two vectors and copies nothing, so
    // neither may grow or be reassigned once it is made.
    built.indices.assign(mesh.indices.begin(), mesh.indices.end());
    built.mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built.indices.size() / 3), built.indices.data(),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(count), built.vertices.data(),
        static_cast<int>(3 * sizeof(btScalar)));
    // The constructor builds its tree from the triangles at once, so vertices and indices must be
    // complete by now. The shape in turn points at built.mesh, which has to outlive it.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.mesh.get(), true);
    return true;
}

bool BuildHeightField(const HeightFieldCollider& field, const Vec3& scale, BuiltShape& built,
                      const char* name) {
    // The sizes are tested first, so the product is taken only of positive numbers, and in size_t,
    // where it does not overflow int.
    const bool sized = field.width >= 2 && field.depth >= 2 &&
                       field.heights.size() == static_cast<std::size_t>(field.width) *
                                                   static_cast<std::size_t>(field.depth);
    if (!sized || !std::isfinite(field.cellSize) || field.cellSize <= 0.0f) {
        Log(LogLevel::Warning,
            "height field of '%s' needs at least 2 x 2 heights, width x depth of them and a "
            "positive cell size; left out",
            name);
        return false;
    }
    float low = field.heights.front(), high = field.heights.front();
    for (float h : field.heights) {
        if (!std::isfinite(h)) {
            Log(LogLevel::Warning, "height field of '%s' has a height that is not a number", name);
            return false;
        }
        low = std::min(low, h);
        high = std::max(high, h);
    }
    // Bullet keeps a pointer to the heights, so it gets a copy that lives as long as the shape
    // rather than the collider's own vector.
    built.heights = field.heights;
    // Each cell splits along its diagonal from sample (x, z) to (x + 1, z + 1), as the drawn
    // height field and the maps' ground heights split it; Bullet's default is the other one.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(
        field.width, field.depth, built.heights.data(), low, high, 1, true);
    // Bullet's samples stand one unit apart, so the cell size goes into the x and z scaling, while
    // y scales the heights alone.
    const Vec3 cell{field.cellSize * std::max(scale.x, kMinSize), std::max(scale.y, kMinSize),
                    field.cellSize * std::max(scale.z, kMinSize)};
    shape->setLocalScaling(ToBullet(cell));
    // Bullet centres the grid on its bounding box; ours starts at the object's origin.
    built.offset += Vec3{(field.width - 1) * 0.5f * cell.x, (low + high) * 0.5f * cell.y,
                         (field.depth - 1) * 0.5f * cell.z};
    built.shape = std::move(shape);
    return true;
}

}  // namespace

std::unique_ptr<BuiltShape> BuildShape(const Collider& collider, const Vec3& scale) {
    // The builders count on a scale that is finite and not negative; a scale with any part that is
    // not finite is replaced whole by 1.
    const Vec3 s = Finite(scale) ? glm::abs(scale) : Vec3{1.0f};
    auto built = std::make_unique<BuiltShape>();
    // A centre that is not finite falls back to the origin and keeps the collider, unlike a bad
    // size, which drops it.
    built->offset = Finite(collider.center) ? collider.center * s : Vec3{0.0f};
    const char* name = collider.Object().Name().c_str();
    switch (collider.Kind()) {
        case Collider::ShapeKind::Box:
            built->shape = Box(static_cast<const BoxCollider&>(collider), s);
            break;
        case Collider::ShapeKind::Sphere:
            built->shape = Sphere(static_cast<const SphereCollider&>(collider), s);
            break;
        case Collider::ShapeKind::Capsule:
            built->shape = Capsule(static_cast<const CapsuleCollider&>(collider), s);
            break;
        case Collider::ShapeKind::Mesh:
            if (!BuildMesh(static_cast<const MeshCollider&>(collider), s, *built, name))
                return nullptr;
            break;
        case Collider::ShapeKind::HeightField:
            if (!BuildHeightField(static_cast<const HeightFieldCollider&>(collider), s, *built,
                                  name))
                return nullptr;
            break;
    }
    // Only box, sphere and capsule get here without a shape; the other two have logged their own
    // reason and returned.
    if (!built->shape) {
        Log(LogLevel::Warning, "collider of '%s' has a size that is not a number; left out", name);
        return nullptr;
    }
    return built;
}

}  // namespace engine
