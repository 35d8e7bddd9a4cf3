/*
 * Draws the interface's pictures in code and adds them, as pixels under a name, to the sprite
 * library the caller passes. A group function makes a Painter of the sprite's pixel size, layers
 * shapes on it with Fill and Cut, and hands it to Register. A shape maps a point to a distance,
 * negative inside: std::min joins two shapes, std::max with a negated one cuts a hole, and
 * subtracting a constant grows the shape. Y runs upward. Later layers cover earlier ones, so the
 * order of the calls is part of the picture.
 */
#include "content/art/game_sprites.h"

#include <string>
#include <vector>

#include "engine/ui/sprite_painter.h"
#include "engine/ui/widget_sprites.h"

namespace velkor::content {
namespace {

using namespace engine::sprite_paint;
using engine::kPi;
using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

Vec4 Grey(float v, float a = 1.0f) {
    return Vec4{v, v, v, a};
}

// The name is the key that widgets ask for, as the benchmark does with "stick_knob", so a rename
// has to reach the users too.
void Register(engine::SpriteLibrary& library, const char* name, const Painter& p) {
    library.Add(name, p.Width(), p.Height(), p.Rgba());
}

void Pointer(engine::SpriteLibrary& library) {
    Painter pointer(96, 96);
    // The base lies at y 84 and the tip at y 8, so it points down. Subtracting 2 moves the edge
    // out two pixels and rounds the corners.
    pointer.Fill([](Vec2 p) { return Polygon(p, {{12, 84}, {84, 84}, {48, 8}}) - 2.0f; }, kWhite);
    Register(library, "pointer", pointer);
}

void Sticks(engine::SpriteLibrary& library) {
    // The frame: a rounded square with its two diagonals, which cut it into the four direction
    // triangles the sticks read.
    Painter frame(256, 256);
    frame.Fill([](Vec2 p) { return Box(p, Vec2{128}, Vec2{124}, 36); }, Grey(1.0f, 0.12f));
    // The absolute value makes a band along the box's edge: 3 pixels either side of half-size 122,
    // so from 119 to 125.
    frame.Fill([](Vec2 p) { return std::abs(Box(p, Vec2{128}, Vec2{122}, 34)) - 3.0f; },
               Grey(1.0f, 0.85f));
    frame.Fill(
        [](Vec2 p) {
            const float a = Segment(p, Vec2{34}, Vec2{222}, 3.0f);
            const float b = Segment(p, Vec2{34, 222}, Vec2{222, 34}, 3.0f);
            // Keeps the diagonals out of a circle of radius 30 at the centre, so they stop short
            // of crossing.
            return std::max(std::min(a, b), -Circle(p, Vec2{128}, 30));
        },
        Grey(1.0f, 0.35f));
    for (int i = 0; i < 4; ++i)
        frame.Fill(
            [i](Vec2 q) {
                // Turns the sample point rather than the shape: one arrow above the centre, read
                // at four quarter turns, shows up on all four sides.
                const Vec2 p = Turn(q, Vec2{128}, -90.0f * static_cast<float>(i));
                return Polygon(p, {{112, 214}, {144, 214}, {128, 232}});
            },
            Grey(1.0f, 0.7f));
    Register(library, "stick_frame", frame);

    Painter knob(128, 128);
    knob.Fill([](Vec2 p) { return Circle(p, Vec2{64}, 60); }, Grey(1.0f, 0.9f));
    knob.Fill([](Vec2 p) { return Ring(p, Vec2{64}, 46, 6); }, Grey(0.7f));
    // A highlight up and to the left of the centre, painted last so that it lies over the body.
    knob.Fill([](Vec2 p) { return Circle(p, Vec2{56, 74}, 14); }, Grey(1.0f, 0.8f));
    Register(library, "stick_knob", knob);

    Painter pad(256, 256);
    pad.Fill([](Vec2 p) { return Circle(p, Vec2{128}, 124); }, Grey(1.0f, 0.2f));
    pad.Fill([](Vec2 p) { return Ring(p, Vec2{128}, 120, 5); }, Grey(1.0f, 0.7f));
    for (int i = 0; i < 4; ++i)
        pad.Fill(
            [i](Vec2 q) {
                const Vec2 p = Turn(q, Vec2{128}, -90.0f * static_cast<float>(i));
                return Polygon(p, {{96, 176}, {160, 176}, {128, 220}}) - 3.0f;
            },
            Grey(1.0f, 0.9f));
    Register(library, "stick_pad", pad);
}

// Ten corners 36 degrees apart, alternately on the outer and inner radius. The first is at 90
// degrees, so one point faces straight up.
void Star(Painter& p, Vec2 centre, float outer, float inner, Vec4 colour) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = (90.0f + 36.0f * static_cast<float>(i)) * kPi / 180.0f;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    p.Fill([points](Vec2 q) { return Polygon(q, points); }, colour);
}

// The battery indicator, one picture per remaining segment: "battery_5" (full) to
// "battery_1". Spent segments stay as faint slots; the charge turns amber at two segments and
// red, shell and all, at the last one.
void Batteries(engine::SpriteLibrary& library) {
    const Vec4 green{0.36f, 0.92f, 0.42f, 1.0f}, amber{1.0f, 0.74f, 0.18f, 1.0f},
        red{0.96f, 0.24f, 0.20f, 1.0f};
    for (int left = 1; left <= 5; ++left) {
        const Vec4 charge = left == 1 ? red : left == 2 ? amber : green;
        const Vec4 shell = left == 1 ? red : Grey(0.95f);
        Painter battery(160, 80);
        battery.Fill(
            [](Vec2 p) {
                return std::abs(Box(p, Vec2{74, 40}, Vec2{66, 34}, 12)) - 4.0f;
            },
            shell);
        battery.Fill([](Vec2 p) { return Box(p, Vec2{149, 40}, Vec2{7, 16}, 4); }, shell);
        // Cells fill from the left: with left at 2, cells 0 and 1 take the charge colour and 2 to
        // 4 stay faint.
        for (int k = 0; k < 5; ++k) {
            // Centres run from 28 to 120 in steps of 23; cells 19 wide leave gaps of 4 and sit
            // evenly inside the shell.
            const Vec2 centre{28.0f + 23.0f * static_cast<float>(k), 40.0f};
            battery.Fill(
                [centre](Vec2 p) {
                    return Box(p, centre, Vec2{9.5f, 23.0f}, 4);
                },
                k < left ? charge : Grey(1.0f, 0.16f));
        }
        // The joined string lives until this call ends, so the pointer is valid throughout it.
        Register(library, ("battery_" + std::to_string(left)).c_str(), battery);
    }
}

void Economy(engine::SpriteLibrary& library) {
    Painter coin(128, 128);
    coin.Fill([](Vec2 p) { return Circle(p, Vec2{64}, 62); }, Vec4{0.80f, 0.55f, 0.08f, 1.0f});
    // Covers the darker disc except for a rim 12 pixels wide; the ring after it softens the seam
    // at radius 50.
    coin.Fill([](Vec2 p) { return Circle(p, Vec2{64}, 50); }, Vec4{1.0f, 0.80f, 0.22f, 1.0f});
    coin.Fill([](Vec2 p) { return Ring(p, Vec2{64}, 50, 3); }, Vec4{0.93f, 0.68f, 0.12f, 1.0f});
    Star(coin, Vec2{64, 62}, 30, 13, Vec4{0.88f, 0.62f, 0.10f, 1.0f});
    coin.Fill([](Vec2 p) { return Circle(p, Vec2{46, 88}, 9); }, Vec4{1.0f, 0.95f, 0.7f, 0.7f});
    Register(library, "coin", coin);

    Painter star(128, 128);
    // The star reaches 62 above its centre but only about 50 below, so the centre sits under the
    // middle of the picture.
    Star(star, Vec2{64, 60}, 62, 26, kWhite);
    Register(library, "star", star);

    Painter segment(32, 64);
    segment.Fill([](Vec2 p) { return Box(p, Vec2{16, 32}, Vec2{14, 30}, 6); }, kWhite);
    Register(library, "battery_segment", segment);

    // The empty shell has the same outline as the pictures in Batteries; change both together to
    // keep them matching.
    Painter battery(160, 80);
    battery.Fill(
        [](Vec2 p) {
            return std::abs(Box(p, Vec2{74, 40}, Vec2{66, 34}, 12)) - 4.0f;
        },
        kWhite);
    battery.Fill([](Vec2 p) { return Box(p, Vec2{149, 40}, Vec2{7, 16}, 4); }, kWhite);
    Register(library, "battery", battery);
    Batteries(library);

    Painter lock(96, 128);
    lock.Fill([](Vec2 p) { return Arc(p, Vec2{48, 78}, 24, 11, 0, 180); }, kWhite);
    // The legs continue the arc's ends at x 48 - 24 and 48 + 24, and run down to y 60, inside the
    // body whose top is at 70.
    lock.Fill([](Vec2 p) { return Segment(p, Vec2{24, 78}, Vec2{24, 60}, 11); }, kWhite);
    lock.Fill([](Vec2 p) { return Segment(p, Vec2{72, 78}, Vec2{72, 60}, 11); }, kWhite);
    lock.Fill([](Vec2 p) { return Box(p, Vec2{48, 38}, Vec2{40, 32}, 8); }, kWhite);
    // The keyhole, a circle joined to a slot, comes after the body because a Cut removes only what
    // is already painted.
    lock.Cut([](Vec2 p) {
        return std::min(Circle(p, Vec2{48, 44}, 8), Box(p, Vec2{48, 30}, Vec2{3.5f, 12}, 2));
    });
    Register(library, "lock", lock);

    // Eight sectors in two shades under a rim: the prize wheel's face.
    Painter wheel(256, 256);
    wheel.Fill([](Vec2 p) { return Circle(p, Vec2{128}, 126); },
               [](Vec2 p) {
                   const Vec2 d = p - Vec2{128};
                   float a = std::atan2(d.y, d.x) * 180.0f / kPi;
                   // atan2 gives -180 to 180. Without the wrap, -30 / 45 would truncate to sector
                   // 0 and share its shade with the neighbour; as 330 it falls in sector 7.
                   if (a < 0.0f) a += 360.0f;
                   return (static_cast<int>(a / 45.0f) % 2 == 0) ? Grey(1.0f) : Grey(0.8f);
               });
    wheel.Fill([](Vec2 p) { return Ring(p, Vec2{128}, 122, 8); }, Grey(0.6f));
    wheel.Fill([](Vec2 p) { return Circle(p, Vec2{128}, 14); }, Grey(0.6f));
    Register(library, "wheel", wheel);
}

void Icons(engine::SpriteLibrary& library) {
    Painter cross(96, 96);
    cross.Fill(
        [](Vec2 p) {
            return std::min(Segment(p, Vec2{22}, Vec2{74}, engine::kIconStroke),
                            Segment(p, Vec2{22, 74}, Vec2{74, 22}, engine::kIconStroke));
        },
        kWhite);
    Register(library, "cross", cross);

    Painter gear(128, 128);
    gear.Fill(
        [](Vec2 q) {
            float d = Circle(q, Vec2{64}, 40);
            for (int i = 0; i < 8; ++i) {
                const Vec2 p = Turn(q, Vec2{64}, 45.0f * static_cast<float>(i));
                // A tooth spans y 90 to 118 and the disc ends at 104, so its root is sunk into the
                // disc.
                d = std::min(d, Box(p, Vec2{64, 104}, Vec2{11, 14}, 3));
            }
            return std::max(d, -Circle(q, Vec2{64}, 17));
        },
        kWhite);
    Register(library, "gear", gear);

    Painter pause(96, 96);
    pause.Fill(
        [](Vec2 p) {
            return std::min(Box(p, Vec2{32, 48}, Vec2{10, 34}, 4),
                            Box(p, Vec2{64, 48}, Vec2{10, 34}, 4));
        },
        kWhite);
    Register(library, "pause", pause);

    Painter play(96, 96);
    play.Fill([](Vec2 p) { return Polygon(p, {{24, 12}, {24, 84}, {82, 48}}) - 3.0f; }, kWhite);
    Register(library, "play", play);

    Painter home(128, 128);
    home.Fill([](Vec2 p) { return Polygon(p, {{10, 62}, {64, 116}, {118, 62}}) - 2.0f; }, kWhite);
    home.Fill([](Vec2 p) { return Box(p, Vec2{64, 38}, Vec2{38, 32}, 3); }, kWhite);
    // The door starts at y 4, below the wall's bottom edge at 6, so it is open at the foot.
    home.Cut([](Vec2 p) { return Box(p, Vec2{64, 24}, Vec2{12, 20}, 3); });
    Register(library, "home", home);

    Painter restart(128, 128);
    // Angles may pass 360: 110 to 400 sweeps 290 degrees and leaves a gap from 40 to 110, with the
    // arrowhead at the 110 end.
    restart.Fill([](Vec2 p) { return Arc(p, Vec2{64}, 42, engine::kIconStroke, 110, 400); },
                 kWhite);
    restart.Fill(
        [](Vec2 p) {
            return Polygon(p, {{26, 104}, {64, 118}, {52, 80}}) - 2.0f;
        },
        kWhite);
    Register(library, "restart", restart);

    Painter camera(128, 128);
    camera.Fill([](Vec2 p) { return Box(p, Vec2{64, 56}, Vec2{56, 38}, 10); }, kWhite);
    camera.Fill([](Vec2 p) { return Box(p, Vec2{64, 96}, Vec2{20, 10}, 4); }, kWhite);
    // Cutting a ring instead of a disc leaves the lens solid in the middle.
    camera.Cut([](Vec2 p) { return Ring(p, Vec2{64, 56}, 22, 8); });
    Register(library, "camera", camera);

    Painter board(128, 128);
    board.Fill(
        [](Vec2 p) {
            // All three bars stand on y 12, so a centre's y is 12 plus the half-height: 28 gives
            // 40, 44 gives 56, 20 gives 32.
            return std::min({Box(p, Vec2{28, 40}, Vec2{16, 28}, 3),
                             Box(p, Vec2{64, 56}, Vec2{16, 44}, 3),
                             Box(p, Vec2{100, 32}, Vec2{16, 20}, 3)});
        },
        kWhite);
    Register(library, "leaderboard", board);

    // Shared by both sound icons, so the speaker stays in the same place when one replaces the
    // other.
    const auto speaker = [](Vec2 p) {
        return std::min(Box(p, Vec2{26, 64}, Vec2{14, 18}, 3),
                        Polygon(p, {{30, 64}, {64, 102}, {64, 26}}) - 2.0f);
    };
    Painter soundOn(128, 128);
    soundOn.Fill(speaker, kWhite);
    soundOn.Fill([](Vec2 p) { return Arc(p, Vec2{64}, 22, 9, -45, 45); }, kWhite);
    soundOn.Fill([](Vec2 p) { return Arc(p, Vec2{64}, 44, 9, -45, 45); }, kWhite);
    Register(library, "sound_on", soundOn);

    Painter soundOff(128, 128);
    soundOff.Fill(speaker, kWhite);
    soundOff.Fill(
        [](Vec2 p) {
            return std::min(Segment(p, Vec2{80, 46}, Vec2{114, 82}, 10),
                            Segment(p, Vec2{80, 82}, Vec2{114, 46}, 10));
        },
        kWhite);
    Register(library, "sound_off", soundOff);
}

}  // namespace

// The groups use distinct names and do not read each other's sprites, so they can run in any
// order.
void RegisterGameSprites(engine::SpriteLibrary& library) {
    Pointer(library);
    Sticks(library);
    Economy(library);
    Icons(library);
}

}  // namespace velkor::content
