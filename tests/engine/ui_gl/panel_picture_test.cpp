// A test panel drawn through the UI system and the 2D pass over a cleared frame, written to
// /tmp/ui_gl_panel.png (look at it when the pass changes). Coarse checks of the picture: a
// plain panel has its colour, a tinted sprite is the texel times the tint, half-white over
// black reads half grey, a bar filled to 0.5 is half filled, a scroll view's child shows only
// inside its viewport, and a Latin, Cyrillic and Japanese text leaves white ink with the
// background between its glyphs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "ui_gl_fixture.h"

namespace ui_gl_test {
namespace {

using engine::Color;
using engine::RectDef;
using engine::Vec2;

// Placed by its bottom-left corner in screen pixels (the canvas's scale is 1 at 1280 x 720).
RectDef At(float x, float y, float w, float h) {
    return RectDef::At(Vec2{0.0f, 0.0f}, Vec2{x, y}, Vec2{w, h});
}

Rgb Scaled(const std::uint8_t* texel, Color tint) {
    return {int(std::lround(texel[0] * tint.r)), int(std::lround(texel[1] * tint.g)),
            int(std::lround(texel[2] * tint.b))};
}

class PanelPicture : public GlUiTest {
protected:
    const Color panelColor{0.2f, 0.6f, 0.9f, 1.0f};
    const Color badgeTint{1.0f, 0.5f, 0.75f, 1.0f};
    const Color barColor{0.2f, 0.8f, 0.3f, 1.0f};
    const Color childColor{0.9f, 0.1f, 0.1f, 1.0f};
    engine::Text* text = nullptr;
    engine::RectTransform* viewport = nullptr;

    void Build() {
        engine::GameObject& c = engine::CreateCanvas(scene, "Canvas").Object();
        engine::CreateImage(scene, c, "Panel", At(40, 460, 360, 220), "", panelColor);
        engine::CreateImage(scene, c, "Badge", At(440, 460, 200, 200), "badge", badgeTint);
        engine::CreateImage(scene, c, "HalfWhite", At(680, 460, 120, 120), "",
                            Color{1, 1, 1, 0.5f});
        engine::CreateImage(scene, c, "Bar", At(40, 380, 400, 40), "white", barColor,
                            engine::ImageType::Filled)
            .SetFillAmount(0.5f);
        engine::ScrollRect& scroll =
            engine::CreateScrollView(scene, c, "List", At(900, 300, 300, 300), 800.0f);
        engine::CreateImage(scene, scroll.Content()->Object(), "Child",
                            RectDef{Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0}, Vec2{0, 800}},
                            "", childColor);
        viewport = scroll.Content()->Object().Parent()->GetComponent<engine::RectTransform>();
        text = &engine::CreateText(scene, c, "Words", At(40, 150, 840, 120), "Velkor Дрон ドローン",
                                   56, engine::TextAnchor::MiddleLeft);
    }

    // The corners of an object's rect on screen, as whole pixels: x0, y0, x1, y1.
    static std::array<int, 4> Box(const engine::RectTransform& rect) {
        Vec2 c[4];
        rect.GetScreenCorners(c);
        return {int(std::lround(c[0].x)), int(std::lround(c[0].y)), int(std::lround(c[2].x)),
                int(std::lround(c[2].y))};
    }
};

TEST_F(PanelPicture, DrawsEachWidgetAsLaidOut) {
    REQUIRE_UI_FONTS();
    Build();
    Frame();
    const engine::UiDrawList& list = Frame();
    Clear({0, 0, 0, 1});
    renderer->Draw(list, kWidth, kHeight);
    const char* path = "/tmp/ui_gl_panel.png";
    EXPECT_EQ(Window().Screenshot(path), "");
    std::printf("wrote %s\n", path);
    const Pixels& f = Read();
    const Rgb black{0, 0, 0};

    // The plain panel: its colour all over.
    for (const Vec2 p : {Vec2{45, 465}, Vec2{220, 570}, Vec2{395, 675}})
        EXPECT_PRED3(Near, f.At(int(p.x), int(p.y)), (Rgb{51, 153, 230}), 2)
            << Show(f.At(int(p.x), int(p.y)));
    EXPECT_EQ(f.At(38, 570), black);

    // The badge: the sprite's texel times the tint at its middle.
    {
        const engine::SpriteLibrary& sprites = ui_test::SharedResources().Sprites();
        const engine::Sprite& badge = sprites.Get(sprites.Find("badge"));
        const std::uint8_t* texel = sprites.Image().Texel(badge.block.x + badge.block.width / 2,
                                                          badge.block.y + badge.block.height / 2);
        ASSERT_GT(texel[3], 250) << "the badge's middle is opaque";
        const Rgb expected = Scaled(texel, badgeTint);
        EXPECT_PRED3(Near, f.At(540, 560), expected, 10)
            << Show(f.At(540, 560)) << " want " << Show(expected);
        EXPECT_NE(f.At(540, 560), Scaled(texel, Color{}));  // the tint did something
    }

    // Half-transparent white over black.
    EXPECT_PRED3(Near, f.At(740, 520), (Rgb{128, 128, 128}), 2) << Show(f.At(740, 520));

    // The bar at 0.5: the left 200 of its 400 pixels.
    int filled = 0;
    for (int x = 30; x < 450; ++x)
        filled += Near(f.At(x, 400), Rgb{51, 204, 77}, 2);
    EXPECT_NEAR(filled, 200, 1);
    EXPECT_PRED3(Near, f.At(60, 400), (Rgb{51, 204, 77}), 2);
    EXPECT_EQ(f.At(300, 400), black);

    // The scroll view's 800-pixel child: red inside the viewport, nowhere else in its column.
    {
        const std::array<int, 4> v = Box(*viewport);
        const int x = (v[0] + v[2]) / 2;
        int redInside = 0, redOutside = 0;
        for (int y = 0; y < kHeight; ++y) {
            const bool red = Near(f.At(x, y), Rgb{230, 26, 26}, 3);
            if (y >= v[1] && y < v[3])
                redInside += red;
            else
                redOutside += red;
        }
        EXPECT_EQ(redInside, v[3] - v[1]);
        EXPECT_EQ(redOutside, 0);
        EXPECT_EQ(f.At(x, 250), black);  // below the scroll view, where the child reaches
    }

    // The text: every character found, white ink, and the background between the glyphs.
    {
        EXPECT_EQ(text->Layout().missingCount, 0);
        const std::array<int, 4> b = Box(*text->Object().GetComponent<engine::RectTransform>());
        int white = 0, dark = 0, gaps = 0;
        int inkLeft = kWidth, inkRight = 0;
        for (int y = b[1]; y < b[3]; ++y) {
            bool wasInk = false;
            for (int x = b[0]; x < b[2]; ++x) {
                const Rgb p = f.At(x, y);
                const bool ink = p[0] > 200 && p[1] > 200 && p[2] > 200;
                const bool grey = p[0] == p[1] && p[1] == p[2];
                EXPECT_TRUE(grey) << "glyphs draw white: " << Show(p) << " at " << x << ", " << y;
                if (!grey) return;
                white += ink;
                dark += p[0] < 20;
                if (wasInk && !ink) ++gaps;
                wasInk = ink;
                if (ink) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            }
        }
        EXPECT_GT(white, 1500);
        EXPECT_GT(dark, white);  // more background than ink, even inside the text's box
        EXPECT_GT(gaps, 200);    // ink and background alternate along the rows
        EXPECT_GT(inkRight - inkLeft, 400) << "the three scripts side by side";
    }
}

}  // namespace
}  // namespace ui_gl_test
