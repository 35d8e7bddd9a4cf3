#include "content/maps/track_layout.h"

#include <algorithm>
#include <cmath>

#include "content/maps/noise.h"

namespace velkor::content {
namespace {

Vec2 Heading(float degrees) {
    const float r = degrees * engine::kPi / 180.0f;
    return {std::sin(r), std::cos(r)};  // 0 degrees is +z, 90 is +x
}

float HeadingOf(Vec2 v) {
    return std::atan2(v.x, v.y) * 180.0f / engine::kPi;
}

// How far the gates stand in front of gate 1 at the start: the player 17 units back along the
// gate's right axis, the rivals 15 back and 4 to either side along its up axis.
constexpr float kPlayerStart = 17.0f;
constexpr float kRivalStart = 15.0f;
constexpr float kRivalSide = 4.0f;

}  // namespace

engine::Quat GatePlacement::Rotation() const {
    Vec3 side = glm::cross(engine::kUp, direction);  // horizontal, to the right of the flight
    if (glm::length(side) < 1e-4f) side = engine::kRight;
    side = engine::Normalized(side);
    const Vec3 forward = glm::cross(direction, side);
    return engine::LookRotation(forward, side);
}

TrackLayout LayOutTrack(const TrackDefinition& t, const TracksDefinition& all,
                        const HeightMap& ground) {
    Scatter chance(t.seed);
    std::array<Vec2, kGatesPerTrack> flat{};
    flat[0] = t.start;
    float heading = t.heading;
    float turn = 0.0f;
    for (int c = 1; c < kGatesPerTrack; ++c) {
        flat[static_cast<std::size_t>(c)] =
            flat[static_cast<std::size_t>(c - 1)] + Heading(heading) * t.spacing;
        // Turns wander smoothly between the limits; near the edge of the map the course is
        // steered back towards the middle.
        turn = engine::Clamp(turn * 0.4f + chance.Range(-1.0f, 1.0f) * t.maxTurn, -t.maxTurn,
                             t.maxTurn);
        const Vec2 next = flat[static_cast<std::size_t>(c)] + Heading(heading + turn) * t.spacing;
        if (glm::length(next) > all.keepInside) {
            const float home = HeadingOf(-flat[static_cast<std::size_t>(c)]);
            const float wanted = engine::DeltaAngle(heading, home);
            turn = engine::Clamp(wanted, -std::max(t.maxTurn, 35.0f), std::max(t.maxTurn, 35.0f));
        }
        heading += turn;
    }

    // Heights: the course starts `altitude` above the ground and swings by `climb`; then every
    // gate is lifted until the lines to its neighbours clear the ground by `clearance`.
    std::array<float, kGatesPerTrack> y{};
    const float base = ground.Height(t.start.x, t.start.y) + t.altitude;
    const float phase = chance.Range(0.0f, 2.0f * engine::kPi);
    for (int c = 0; c < kGatesPerTrack; ++c)
        y[static_cast<std::size_t>(c)] =
            base + t.climb * std::sin(phase + static_cast<float>(c) * 0.9f);
    for (int c = 0; c < kGatesPerTrack; ++c) {
        const auto i = static_cast<std::size_t>(c);
        float floor = ground.Height(flat[i].x, flat[i].y) + t.clearance;
        if (c > 0) floor = std::max(floor, ground.HighestAlong(flat[i - 1], flat[i]) + t.clearance);
        if (c + 1 < kGatesPerTrack)
            floor = std::max(floor, ground.HighestAlong(flat[i], flat[i + 1]) + t.clearance);
        y[i] = engine::Clamp(std::max(y[i], floor), 0.0f, all.ceiling);
    }

    TrackLayout layout{};
    for (int c = 0; c < kGatesPerTrack; ++c) {
        const auto i = static_cast<std::size_t>(c);
        layout[i].position = {flat[i].x, y[i], flat[i].y};
    }
    for (int c = 0; c < kGatesPerTrack; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const Vec3 from = layout[c == 0 ? 0 : i - 1].position;
        const Vec3 to = layout[c == kGatesPerTrack - 1 ? i : i + 1].position;
        layout[i].direction = engine::Normalized(to - from);
    }
    return layout;
}

std::array<TrackLayout, kTracksPerMap> LayOutTracks(const TracksDefinition& tracks,
                                                    const HeightMap& ground) {
    std::array<TrackLayout, kTracksPerMap> layouts{};
    for (std::size_t t = 0; t < tracks.tracks.size(); ++t)
        layouts[t] = LayOutTrack(tracks.tracks[t], tracks, ground);
    return layouts;
}

std::vector<Segment> RivalLines(const std::array<TrackLayout, kTracksPerMap>& layouts) {
    std::vector<Segment> lines;
    for (const TrackLayout& gates : layouts) {
        const GatePlacement& first = gates[0];
        const engine::Quat rotation = first.Rotation();
        const Vec3 right = engine::Rotate(rotation, engine::kRight);
        const Vec3 up = engine::Rotate(rotation, engine::kUp);
        lines.push_back({first.position - right * kPlayerStart, first.position});
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 shift{0.0f, 0.0f, side};
            // side -1 is the right-hand rival: it aims at +1 z and starts 4 units back along up.
            lines.push_back({first.position - right * kRivalStart + up * (kRivalSide * side),
                             first.position - shift});
            for (int c = 0; c + 1 < kGatesPerTrack; ++c)
                lines.push_back({gates[static_cast<std::size_t>(c)].position - shift,
                                 gates[static_cast<std::size_t>(c + 1)].position - shift});
        }
    }
    return lines;
}

float SegmentDistance(const Segment& s, const Segment& t) {
    // Closest points of two segments (the standard clamped solution).
    const Vec3 d1 = s.b - s.a, d2 = t.b - t.a, r = s.a - t.a;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float u = 0.0f, v = 0.0f;
    if (a <= 1e-9f && e <= 1e-9f) return glm::length(r);
    if (a <= 1e-9f) {
        v = engine::Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-9f) {
            u = engine::Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            u = denom > 1e-9f ? engine::Clamp01((b * f - c * e) / denom) : 0.0f;
            v = (b * u + f) / e;
            if (v < 0.0f) {
                v = 0.0f;
                u = engine::Clamp01(-c / a);
            } else if (v > 1.0f) {
                v = 1.0f;
                u = engine::Clamp01((b - c) / a);
            }
        }
    }
    return glm::length((s.a + d1 * u) - (t.a + d2 * v));
}

}  // namespace velkor::content
