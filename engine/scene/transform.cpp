/*
 * Keeps an object's placement as a position, rotation and scale relative to its parent, and
 * derives world values by walking up the parent chain on each call. World setters convert their
 * argument into the parent's space and, like the moving methods, end in the local setters, which
 * store the value and call Touch. An object without a parent has its local values as its world
 * values.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = object_->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Sums the counters up to the root, so a change to an ancestor's counter shows here although this
// transform's own stays put.
std::uint32_t Transform::Version() const {
    std::uint32_t sum = 0;
    for (const Transform* t = this; t; t = t->ParentTransform())
        sum += t->version_;
    return sum;
}

// --- Local -------------------------------------------------------------------------------------

Vec3 Transform::LocalEulerAngles() const {
    return engine::EulerAngles(localRotation_);
}

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // Normalizing here keeps rounding errors from building up when Rotate multiplies onto the
    // stored value again and again.
    localRotation_ = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    Touch();
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

// --- World -------------------------------------------------------------------------------------

Mat4 Transform::LocalToWorld() const {
    // Applies scale first, then rotation, then translation: unrotated, with scale 2 and position
    // (5,0,0), the point (1,0,0) lands at (7,0,0) in the parent's space.
    Mat4 local = glm::translate(Mat4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4{1.0f}, localScale_);
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? Vec3{parent->LocalToWorld() * Vec4{localPosition_, 1.0f}} : localPosition_;
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::EulerAngles() const {
    return engine::EulerAngles(Rotation());
}

// Multiplies scales per axis and ignores rotation, so it is inexact under a rotated, unevenly
// scaled hierarchy.
Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = ParentTransform();
    // The parent's matrix must be invertible, so no scale above this object may be zero on an
    // axis.
    SetLocalPosition(parent ? Vec3{glm::inverse(parent->LocalToWorld()) * Vec4{position, 1.0f}}
                            : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    // Solves parent * local = world for local; the inverse must stand on the left because
    // quaternion products do not commute.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::Forward() const {
    return Rotation() * kForward;
}
Vec3 Transform::Right() const {
    return Rotation() * kRight;
}
Vec3 Transform::Up() const {
    return Rotation() * kUp;
}

// --- Moving ------------------------------------------------------------------------------------

void Transform::Translate(const Vec3& offset, Space space) {
    // A Self offset is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left (below) about
        // the world's.
        SetLocalRotation(localRotation_ * Euler(eulerDegrees));
    } else {
        SetRotation(Euler(eulerDegrees) * Rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
    } else {
        SetRotation(AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(const Vec3& pivot, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Swings the offset from the pivot: half a turn about y around (1,0,0) takes (3,0,0) to
    // (-1,0,0).
    SetPosition(pivot + turn * (Position() - pivot));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 direction = worldTarget - Position();
    // Compares squared length, so a target closer than about 1e-6 units gives no usable direction
    // and the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

// --- Converting --------------------------------------------------------------------------------

Vec3 Transform::TransformPoint(const Vec3& localPoint) const {
    return Vec3{LocalToWorld() * Vec4{localPoint, 1.0f}};
}

Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3{glm::inverse(LocalToWorld()) * Vec4{worldPoint, 1.0f}};
}

// Rotation only: unlike TransformPoint, position and scale have no effect and the length is kept.
Vec3 Transform::TransformDirection(const Vec3& localDirection) const {
    return Rotation() * localDirection;
}

Vec3 Transform::InverseTransformDirection(const Vec3& worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

}  // namespace engine
