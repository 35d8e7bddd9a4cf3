#pragma once
// Where an object is: position, rotation and scale relative to its parent ("local") and in the
// world. World values are computed from the parent chain when asked; setting one converts it to
// the local value that gives it.

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    // --- Local (relative to the parent) ------------------------------------------------------
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const;  // each in [0, 360)
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees);

    // --- World -------------------------------------------------------------------------------
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const;  // each in [0, 360)
    Vec3 LossyScale() const;   // product of the scales up the chain
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Forward() const;  // the object's +z in the world
    Vec3 Right() const;    // +x
    Vec3 Up() const;       // +y
    Mat4 LocalToWorld() const;

    // --- Moving ------------------------------------------------------------------------------
    void Translate(const Vec3& offset, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    // Turns about `axis` through the world point `pivot`; position and orientation turn together.
    void RotateAround(const Vec3& pivot, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);

    // --- Converting --------------------------------------------------------------------------
    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const;  // rotation only
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const;

    // Counts every change of this transform or of an ancestor's (physics uses it to notice
    // that a body was moved by hand).
    std::uint32_t Version() const;
    GameObject& Object() const { return *object_; }

private:
    friend class GameObject;
    const Transform* ParentTransform() const;
    void Touch() { ++version_; }

    GameObject* object_ = nullptr;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    std::uint32_t version_ = 0;
};

}  // namespace engine
