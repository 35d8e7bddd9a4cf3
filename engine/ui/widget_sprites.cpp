#include "engine/ui/widget_sprites.h"

#include "engine/ui/sprite_painter.h"

namespace engine {
namespace {

using namespace sprite_paint;

constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

Vec4 Grey(float v, float a = 1.0f) {
    return Vec4{v, v, v, a};
}

// Call it after the last Fill, since it hands over the pixels as they stand; the default border of
// zero is for sprites that are not sliced.
void Register(SpriteLibrary& library, const char* name, const Painter& p, Vec4 border = Vec4{0}) {
    library.Add(name, p.Width(), p.Height(), p.Rgba(), border);
}

// A face lit from above: white at the top, a light grey at the bottom.
auto TopLit(float height) {
    return [height](Vec2 p) { return Grey(0.82f + 0.18f * p.y / height); };
}

void Panels(SpriteLibrary& library) {
    Painter panel(64, 64);
    // The box ends one texel short of the sprite's edge, so its corner takes 1 + 16 = 17 texels,
    // within the border of 20.
    panel.Fill([](Vec2 p) { return Box(p, Vec2{32}, Vec2{31}, 16); }, kWhite);
    Register(library, "panel", panel, Vec4{20});

    Painter frame(64, 64);
    frame.Fill([](Vec2 p) { return std::abs(Box(p, Vec2{32}, Vec2{29}, 14)) - 2.5f; }, kWhite);
    Register(library, "panel_outline", frame, Vec4{20});

    Painter button(96, 96);
    button.Fill([](Vec2 p) { return Box(p, Vec2{48}, Vec2{47}, 40); }, TopLit(96));
    // A line two texels wide, from 45 to 47 out from the centre, so it ends flush with the face.
    button.Fill([](Vec2 p) { return std::abs(Box(p, Vec2{48}, Vec2{46}, 39)) - 1.0f; },
                Grey(1.0f, 0.6f));
    Register(library, "button", button, Vec4{44});

    // The keys' selection, nine-sliced around a widget whose edge lies 24 texels in from the
    // sprite's (12 canvas units): a ring 4.5 to 11.5 texels out from that edge, and beyond it a
    // glow that fades over 12 texels. Inside, nothing: the widget shows through.
    Painter selection(160, 160);
    // The ring's outer edge: its middle line lies 64 from the centre and it reaches 3.5 further,
    // to 67.5. The glow must start from this same edge, or a gap would show.
    const auto ringEdge = [](Vec2 p) { return Box(p, Vec2{80}, Vec2{67.5f}, 51.5f); };
    // The max keeps the band from 0 to 12 texels outside the ring; it ends at 79.5, just within
    // the sprite's half width of 80.
    selection.Fill([&](Vec2 p) { return std::max(ringEdge(p) - 12.0f, -ringEdge(p)); },
                   [&](Vec2 p) {
                       // Squaring softens the fade: alpha is 0.5 at the ring and 0.125 six texels
                       // out.
                       const float t = 1.0f - std::clamp(ringEdge(p) / 12.0f, 0.0f, 1.0f);
                       return Grey(1.0f, 0.5f * t * t);
                   });
    selection.Fill([](Vec2 p) { return std::abs(Box(p, Vec2{80}, Vec2{64}, 48)) - 3.5f; }, kWhite);
    Register(library, "selection_frame", selection, Vec4{72});
    // The same ring inside the edge of a widget with a panel's corners, drawn on its own rect.
    Painter inside(64, 64);
    inside.Fill([](Vec2 p) { return std::abs(Box(p, Vec2{32}, Vec2{26.5f}, 11.5f)) - 3.5f; },
                kWhite);
    Register(library, "selection_frame_inside", inside, Vec4{20});

    Painter bar(64, 32);
    bar.Fill([](Vec2 p) { return Box(p, Vec2{32, 16}, Vec2{31, 15}, 15); }, kWhite);
    // Only the two ends are kept from stretching: radius 15 and a one-texel margin make 16.
    Register(library, "bar", bar, Vec4{16, 0, 16, 0});
}

void Rounds(SpriteLibrary& library) {
    Painter circle(128, 128);
    circle.Fill([](Vec2 p) { return Circle(p, Vec2{64}, 63); }, kWhite);
    Register(library, "circle", circle);

    Painter ring(128, 128);
    ring.Fill([](Vec2 p) { return Ring(p, Vec2{64}, 56, 12); }, kWhite);
    Register(library, "ring", ring);

    Painter glow(128, 128);
    glow.Fill([](Vec2 p) { return Circle(p, Vec2{64}, 64); },
              [](Vec2 p) {
                  // Falls to zero at the disc's rim, so no edge shows; halfway out, alpha is 0.25.
                  const float t = std::clamp(1.0f - glm::length(p - Vec2{64}) / 64.0f, 0.0f, 1.0f);
                  return Grey(1.0f, t * t);
              });
    Register(library, "glow", glow);
}

void Arrows(SpriteLibrary& library) {
    // The order must match the quarter turns below: entry i is the up chevron turned by 90 * i
    // degrees.
    const char* names[] = {"arrow_up", "arrow_left", "arrow_down", "arrow_right"};
    for (int i = 0; i < 4; ++i) {
        Painter arrow(96, 96);
        const float turn = 90.0f * static_cast<float>(i);
        arrow.Fill(
            [turn](Vec2 q) {
                // The sample point is turned back, which turns the drawn shape forward.
                const Vec2 p = Turn(q, Vec2{48}, -turn);
                return std::min(Segment(p, Vec2{18, 34}, Vec2{48, 64}, kIconStroke),
                                Segment(p, Vec2{48, 64}, Vec2{78, 34}, kIconStroke));
            },
            kWhite);
        Register(library, names[i], arrow);
    }
}

void Check(SpriteLibrary& library) {
    Painter check(96, 96);
    check.Fill(
        [](Vec2 p) {
            return std::min(Segment(p, Vec2{18, 50}, Vec2{40, 26}, kIconStroke),
                            Segment(p, Vec2{40, 26}, Vec2{80, 72}, kIconStroke));
        },
        kWhite);
    Register(library, "check", check);
}

}  // namespace

void AddWidgetSprites(SpriteLibrary& library) {
    Panels(library);
    Rounds(library);
    Arrows(library);
    Check(library);
}

}  // namespace engine
