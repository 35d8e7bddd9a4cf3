#pragma once
// Drawing sprites from signed distances: each shape is a function giving, for a point, its
// distance to the shape's edge in texels (negative inside); coverage is taken over one texel,
// so every edge is smooth. Coordinates have y up from the picture's bottom-left corner.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/math.h"

namespace engine::sprite_paint {

inline float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

inline float Box(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2{radius};
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float Segment(Vec2 p, Vec2 a, Vec2 b, float thickness) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - thickness * 0.5f;
}

inline float Ring(Vec2 p, Vec2 centre, float radius, float thickness) {
    return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f;
}

// A ring from angle `from` to `to` (degrees, counter-clockwise from +x) with round ends.
inline float Arc(Vec2 p, Vec2 centre, float radius, float thickness, float from, float to) {
    const Vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
    while (angle < from)
        angle += 360.0f;
    if (angle <= to) return Ring(p, centre, radius, thickness);
    const auto end = [&](float degrees) {
        const float r = degrees * kPi / 180.0f;
        return centre + Vec2{std::cos(r), std::sin(r)} * radius;
    };
    return std::min(glm::length(p - end(from)), glm::length(p - end(to))) - thickness * 0.5f;
}

// A simple polygon (either winding).
inline float Polygon(Vec2 p, const Vec2* v, std::size_t count) {
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = count - 1; i < count; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}
inline float Polygon(Vec2 p, std::initializer_list<Vec2> v) {
    return Polygon(p, v.begin(), v.size());
}
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    return Polygon(p, v.data(), v.size());
}

inline Vec2 Turn(Vec2 p, Vec2 centre, float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const Vec2 d = p - centre;
    return centre + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
}

class Painter {
public:
    Painter(int width, int height)
        : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Centre() const { return Vec2{width_ * 0.5f, height_ * 0.5f}; }

    // Paints `colour(p)` (straight alpha) over what is there, where `shape(p)` is inside.
    template <class Shape, class Colour>
    void Fill(Shape shape, Colour colour) {
        ForEachCovered(shape, [&](Vec2 p, Vec4& texel, float coverage) {
            const Vec4 c = colour(p);
            const float a = c.a * coverage;
            texel = Vec4{Vec3{c} * a, a} + texel * (1.0f - a);
        });
    }
    template <class Shape>
    void Fill(Shape shape, Vec4 colour) {
        Fill(shape, [colour](Vec2) { return colour; });
    }
    // Takes away what is inside `shape`.
    template <class Shape>
    void Cut(Shape shape) {
        ForEachCovered(shape, [](Vec2, Vec4& texel, float coverage) { texel *= 1.0f - coverage; });
    }

    // Rows top-down, straight alpha.
    std::vector<std::uint8_t> Rgba() const {
        std::vector<std::uint8_t> out(texels_.size() * 4);
        for (std::size_t i = 0; i < texels_.size(); ++i) {
            const Vec4 t = texels_[i];
            const Vec3 colour = t.a > 0.0f ? Vec3{t} / t.a : Vec3{1.0f};
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            out[i * 4 + 0] = byte(colour.r);
            out[i * 4 + 1] = byte(colour.g);
            out[i * 4 + 2] = byte(colour.b);
            out[i * 4 + 3] = byte(t.a);
        }
        return out;
    }

private:
    // Visits the texels `shape` covers. The shapes' distances never overstate the true
    // distance, so a block whose middle is farther out than its half diagonal is skipped whole.
    template <class Shape, class Visit>
    void ForEachCovered(Shape& shape, Visit visit) {
        constexpr int kBlock = 8;
        const float reach = kBlock * 0.7072f + 0.5f;
        for (int by = 0; by < height_; by += kBlock) {
            for (int bx = 0; bx < width_; bx += kBlock) {
                const int ex = std::min(bx + kBlock, width_), ey = std::min(by + kBlock, height_);
                const Vec2 middle{(bx + ex) * 0.5f, height_ - (by + ey) * 0.5f};
                const float d = shape(middle);
                if (d > reach) continue;
                const bool inside = d < -reach;
                for (int row = by; row < ey; ++row)
                    for (int x = bx; x < ex; ++x) {
                        const Vec2 p{x + 0.5f, height_ - row - 0.5f};
                        const float coverage =
                            inside ? 1.0f : std::clamp(0.5f - shape(p), 0.0f, 1.0f);
                        if (coverage > 0.0f)
                            visit(p, texels_[static_cast<std::size_t>(row) * width_ + x], coverage);
                    }
            }
        }
    }

    int width_, height_;
    std::vector<Vec4> texels_;  // premultiplied
};

}  // namespace engine::sprite_paint
