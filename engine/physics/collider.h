#pragma once
// Colliders: the shapes of scene objects for the physics world. A collider on an object that
// also has a RigidBody is part of that body; any other collider is static (it stays where its
// transform puts it, and moving the transform teleports it). A trigger collider never pushes
// anything; it reports overlaps instead (see physics.h).
//
// Sizes are in the object's own space and are scaled by the object's world scale (its absolute
// value). Shape fields and the scale are read when the body is built: at the collider's set-up
// and whenever its object (or the collider) is switched on again.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

// The common base of every collider; trigger handlers receive the other object's collider.
// Object() gives its object, and so its name and tag.
class Collider : public Component {
public:
    enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh, HeightField };
    virtual ShapeKind Kind() const = 0;

    void SetUp() override;  // the body is built here

    bool isTrigger = false;  // reports overlaps, never pushes
    Vec3 center{0.0f};       // offset from the object's origin, object space

protected:
    Collider() = default;
    Collider(const Collider&) = default;  // a copy has no body of its own until its set-up
    Collider& operator=(const Collider&) = default;

private:
    friend struct PhysicsWorld::Impl;
    BodySlot slot_;
};

// A box of `size` (full edge lengths) centred on `center`.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& boxSize) : size(boxSize) {}
    ShapeKind Kind() const override { return ShapeKind::Box; }

    Vec3 size{1.0f};
};

// A ball; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float ballRadius) : radius(ballRadius) {}
    ShapeKind Kind() const override { return ShapeKind::Sphere; }

    float radius = 0.5f;
};

// A capsule along one object axis; `height` is its whole length, caps included.
class CapsuleCollider final : public Collider {
public:
    enum class Axis : std::uint8_t { X, Y, Z };
    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Axis along = Axis::Y)
        : radius(capsuleRadius), height(capsuleHeight), direction(along) {}
    ShapeKind Kind() const override { return ShapeKind::Capsule; }

    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
};

// A fixed triangle mesh (terrain pieces, rocks, plants): static or on a kinematic body only; on
// a moving (dynamic) body it is left out with a warning. Both faces of a triangle collide.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vec3> meshVertices, std::vector<std::uint32_t> meshIndices)
        : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {}
    ShapeKind Kind() const override { return ShapeKind::Mesh; }

    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

// Terrain: a grid of `width` × `depth` heights, `cellSize` apart. Sample (x, z) stands at
// (x × cellSize, heights[z × width + x], z × cellSize) in object space, so the grid starts at the
// object's origin and runs along +x and +z. Static or kinematic only, like a mesh.
class HeightFieldCollider final : public Collider {
public:
    HeightFieldCollider() = default;
    HeightFieldCollider(int samplesX, int samplesZ, float cell, std::vector<float> samples)
        : width(samplesX), depth(samplesZ), cellSize(cell), heights(std::move(samples)) {}
    ShapeKind Kind() const override { return ShapeKind::HeightField; }

    int width = 0;               // samples along x, at least 2
    int depth = 0;               // samples along z, at least 2
    float cellSize = 1.0f;       // distance between neighbouring samples
    std::vector<float> heights;  // width × depth values, row by row along x
};

}  // namespace engine
