#pragma once
// A 2D affine map (a 2 x 2 linear part and a translation): how a rect's own space, in canvas
// units around its pivot, lands on the screen in pixels.

#include <cmath>

#include "engine/base/math.h"

namespace engine {

struct Affine2 {
    Vec2 x{1.0f, 0.0f};  // where the unit x step goes
    Vec2 y{0.0f, 1.0f};  // where the unit y step goes
    Vec2 origin{0.0f, 0.0f};

    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
    Affine2 operator*(const Affine2& inner) const {  // inner first, then this
        return Affine2{ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // The inverse map; a flat map (zero scale) inverts to one that sends everything to the
    // origin, so a rect scaled to nothing is hit by nothing rather than by everything.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return Affine2{Vec2{0.0f}, Vec2{0.0f}, Vec2{1e30f}};
        const float inv = 1.0f / det;
        const Vec2 ix{y.y * inv, -x.y * inv};
        const Vec2 iy{-y.x * inv, x.x * inv};
        return Affine2{ix, iy, -(ix * origin.x + iy * origin.y)};
    }
    // Translation, then rotation by `degrees` (counter-clockwise on screen), then scale.
    static Affine2 Make(Vec2 translation, float degrees, Vec2 scale) {
        const float radians = degrees * (kPi / 180.0f);
        const float c = std::cos(radians), s = std::sin(radians);
        return Affine2{Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, translation};
    }
    static Affine2 Scale(Vec2 translation, float scale) {
        return Affine2{Vec2{scale, 0.0f}, Vec2{0.0f, scale}, translation};
    }
};

// Axis-aligned rectangle: min and max corners.
struct Rect {
    Vec2 min{0.0f}, max{0.0f};
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The upright box around `local` mapped by `world` (a rect of a node's own space, on the screen).
inline Rect ScreenBounds(const Affine2& world, const Rect& local) {
    const Vec2 a = world.Apply(local.min), b = world.Apply(Vec2{local.max.x, local.min.y});
    const Vec2 c = world.Apply(local.max), d = world.Apply(Vec2{local.min.x, local.max.y});
    return Rect{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    r.max = glm::max(r.max, r.min);
    return r;
}

}  // namespace engine
