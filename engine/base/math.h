#pragma once
// Vectors, quaternions and the helpers the game's formulas are written with.
//
// The world is left-handed: x right, y up, z forward. Angles are degrees at every call. Euler
// angles (x, y, z) rotate about z first, then about x, then about y; reading a rotation back gives
// each angle in [0, 360). Rotations follow the left-hand rule: a positive turn about y carries
// forward (+z) towards right (+x).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // constructed as Quat(w, x, y, z)
using Mat4 = glm::mat4;

// RGBA, each channel in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// --- Scalars -----------------------------------------------------------------------------------
float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);                           // t clamped to [0, 1]
float MoveTowards(float current, float target, float maxDelta);  // never overshoots
float Repeat(float value, float length);                         // wraps into [0, length)
float DeltaAngle(float from, float to);  // shortest signed turn, (-180, 180]

// --- Vectors -----------------------------------------------------------------------------------
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);  // t clamped to [0, 1]
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
float Distance(const Vec3& a, const Vec3& b);
float Magnitude(const Vec3& v);
Vec3 Normalized(const Vec3& v);                        // zero stays zero
float AngleBetween(const Vec3& from, const Vec3& to);  // unsigned, degrees, [0, 180]

// The critically damped spring step ("smooth damp"): moves current towards target so that it
// arrives after about smoothTime seconds, never faster than maxSpeed, and never overshoots.
// velocity carries the spring's state from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float deltaTime);

// --- Rotations ---------------------------------------------------------------------------------
Quat Euler(const Vec3& degrees);  // z, then x, then y
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(const Quat& rotation);  // each in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);  // identity for a zero forward
Quat Slerp(const Quat& a, const Quat& b, float t);             // t clamped; shortest path
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);                 // degrees, [0, 180]
Vec3 Rotate(const Quat& rotation, const Vec3& direction);  // a direction turned by a rotation

// Where a point ends up after turning by `degrees` about `axis` through `pivot`.
Vec3 RotateAround(const Vec3& point, const Vec3& pivot, const Vec3& axis, float degrees);

}  // namespace engine
