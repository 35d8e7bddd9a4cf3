#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;

float Radians(float degrees) {
    return degrees * (kPi / 180.0f);
}
float Degrees(float radians) {
    return radians * (180.0f / kPi);
}

}  // namespace

// --- Scalars -------------------------------------------------------------------------------------

float Clamp(float value, float min, float max) {
    return std::min(std::max(value, min), max);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length` for tiny negative values; fold that back to 0.
    return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float DeltaAngle(float from, float to) {
    float delta = Repeat(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// --- Vectors -------------------------------------------------------------------------------------

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistance || distance < kEpsilon) return target;
    return current + toTarget / distance * maxDistance;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vec3& v) {
    return glm::length(v);
}

Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > kEpsilon ? v / length : Vec3{0.0f};
}

float AngleBetween(const Vec3& from, const Vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < kEpsilon) return 0.0f;
    return Degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

// The closed-form step of a critically damped spring (Game Programming Gems 4, ch. 1.10), with
// the distance it may cover limited by the speed limit and a guard against passing the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = goal + (change + temp) * decay;
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = Vec3{0.0f};
    }
    return result;
}

// --- Rotations -----------------------------------------------------------------------------------

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

// Reads back the angles of Euler(). The matrix is Ry * Rx * Rz, whose row 1 is
// (cos x sin z, cos x cos z, -sin x). The pitch comes from atan2 rather than asin so that it stays
// exact right up to straight up or down, and the heading is read from M * Rz^-1 = Ry * Rx, so that
// whatever roll was read, heading and roll together always give back the same rotation.
Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int column) { return m[column][row]; };  // glm is column-major
    const float cosX = std::hypot(at(1, 0), at(1, 1));
    const float x = std::atan2(-at(1, 2), cosX);
    // Looking straight up or down, heading and roll turn about the same axis: put it all in y.
    const float z = cosX > kEpsilon ? std::atan2(at(1, 0), at(1, 1)) : 0.0f;
    const float sinZ = std::sin(z), cosZ = std::cos(z);
    const float y =
        std::atan2(at(2, 1) * sinZ - at(2, 0) * cosZ, at(0, 0) * cosZ - at(0, 1) * sinZ);
    return {Repeat(Degrees(x), 360.0f), Repeat(Degrees(y), 360.0f), Repeat(Degrees(z), 360.0f)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3{0.0f}) return kIdentity;
    return glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0.0f}) return kIdentity;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) {
        // Up is parallel to forward. Looking (nearly) straight up or down, keep right on the world
        // x, a pure pitch as just short of it from the front; otherwise stay level.
        const Vec3 fallbackUp =
            std::fabs(z.y) < 0.9f ? kUp : Vec3{0.0f, 0.0f, z.y > 0.0f ? -1.0f : 1.0f};
        x = glm::cross(fallbackUp, z);
    }
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

// From the turn between the two, as atan2 of its sine and cosine halves: acos of a dot product
// near 1 would round every turn below about 0.04 degrees to 0 and blur the next few.
float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    const float halfSine = glm::length(Vec3{turn.x, turn.y, turn.z});
    return Degrees(2.0f * std::atan2(halfSine, std::fabs(turn.w)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle < kEpsilon) return to;
    return Slerp(from, to, maxDegrees / angle);
}

Vec3 Rotate(const Quat& rotation, const Vec3& direction) {
    return rotation * direction;
}

Vec3 RotateAround(const Vec3& point, const Vec3& pivot, const Vec3& axis, float degrees) {
    return pivot + AngleAxis(degrees, axis) * (point - pivot);
}

}  // namespace engine
