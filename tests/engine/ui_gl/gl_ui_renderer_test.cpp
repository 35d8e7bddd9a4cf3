// The 2D pass on hand-made draw lists with tiny atlases: how a texel, a tint and the frame
// beneath combine, which way up an atlas is drawn, where the scissor cuts, what is uploaded
// again and when, how quads are batched, and the GL state left for the next frame.

#include "engine/ui_gl/gl_ui_renderer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui_gl_fixture.h"

namespace ui_gl_test {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::PixelFormat;
using engine::UiAtlas;
using engine::UiDrawList;
using engine::UiQuad;
using engine::Vec2;
using engine::Vec4;

const Vec4 kWholeScreen{0.0f, 0.0f, 1280.0f, 720.0f};

// An atlas of one colour (RGBA) or one coverage (a single byte), `width` x `height` texels.
Bitmap Flat(PixelFormat format, std::vector<std::uint8_t> texel, int width = 3, int height = 3) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.format = format;
    for (int i = 0; i < width * height; ++i)
        b.pixels.insert(b.pixels.end(), texel.begin(), texel.end());
    return b;
}

UiQuad Quad(Vec2 lo, Vec2 hi, Color tint = {}, UiAtlas atlas = UiAtlas::Sprites,
            Vec4 clip = kWholeScreen) {
    UiQuad q;
    q.corners[0] = lo;
    q.corners[1] = {hi.x, lo.y};
    q.corners[2] = hi;
    q.corners[3] = {lo.x, hi.y};
    q.uv0 = {0.0f, 1.0f};  // the whole atlas, upright: v runs down from its top row
    q.uv1 = {1.0f, 0.0f};
    q.tint = tint;
    q.clip = clip;
    q.atlas = atlas;
    return q;
}

class GlUiRendererTest : public GlUiTest {
protected:
    Bitmap sprites = Flat(PixelFormat::Rgba8, {255, 255, 255, 255});
    Bitmap glyphs = Flat(PixelFormat::Alpha8, {255});
    UiDrawList list;

    void SetUp() override {
        GlUiTest::SetUp();
        list.sprites = &sprites;
        list.glyphs = &glyphs;
        list.screenWidth = kWidth;
        list.screenHeight = kHeight;
        list.version = 1;
    }
    const Pixels& DrawOver(Color background) {
        Clear(background);
        renderer->Draw(list, kWidth, kHeight);
        return Read();
    }
};

// --- How texel, tint and what lies beneath combine --------------------------------------------

struct BlendCase {
    const char* name;
    UiAtlas atlas;
    std::vector<std::uint8_t> texel;  // RGBA for sprites, coverage for glyphs
    Color tint;
    Color background;
    Rgb expected;
};

const BlendCase kBlendCases[] = {
    {"TintMultipliesTheTexel",
     UiAtlas::Sprites,
     {200, 100, 40, 255},
     {0.5f, 1, 0.5f, 1},
     {0, 0, 0, 1},
     {100, 100, 20}},
    {"HalfTransparentTintOverBlack",
     UiAtlas::Sprites,
     {255, 255, 255, 255},
     {1, 1, 1, 0.5f},
     {0, 0, 0, 1},
     {128, 128, 128}},
    {"HalfTransparentTexelOverBlue",
     UiAtlas::Sprites,
     {255, 255, 255, 128},
     {},
     {0, 0, 1, 1},
     {128, 128, 255}},
    {"TexelAlphaTimesTintAlpha",
     UiAtlas::Sprites,
     {0, 255, 0, 128},
     {1, 1, 1, 0.5f},
     {1, 0, 0, 1},
     {191, 64, 0}},
    {"FullCoverageIsTheTint", UiAtlas::Glyphs, {255}, {1, 0.5f, 0, 1}, {0, 0, 0, 1}, {255, 128, 0}},
    {"HalfCoverageOfWhiteOverBlack", UiAtlas::Glyphs, {128}, {}, {0, 0, 0, 1}, {128, 128, 128}},
    {"NoCoverageLeavesTheBackground",
     UiAtlas::Glyphs,
     {0},
     {},
     {0.2f, 0.4f, 0.6f, 1},
     {51, 102, 153}},
};

class Blending : public GlUiRendererTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(Blending, TexelTimesTintOverTheFrame) {
    const BlendCase& c = GetParam();
    // Three texels a row: coverage rows are not four-byte aligned.
    if (c.atlas == UiAtlas::Glyphs)
        glyphs = Flat(PixelFormat::Alpha8, c.texel);
    else
        sprites = Flat(PixelFormat::Rgba8, c.texel);
    list.quads = {Quad({100, 100}, {300, 300}, c.tint, c.atlas)};
    const Pixels& f = DrawOver(c.background);
    for (const Vec2 p : {Vec2{200, 200}, Vec2{101, 101}, Vec2{298, 298}})
        EXPECT_PRED3(Near, f.At(int(p.x), int(p.y)), c.expected, 3)
            << Show(f.At(int(p.x), int(p.y))) << " at " << p.x << ", " << p.y;
    const Rgb beside = f.At(350, 200);
    const Rgb background{int(c.background.r * 255 + 0.5f), int(c.background.g * 255 + 0.5f),
                         int(c.background.b * 255 + 0.5f)};
    EXPECT_PRED3(Near, beside, background, 1) << Show(beside);
}

INSTANTIATE_TEST_SUITE_P(Cases, Blending, ::testing::ValuesIn(kBlendCases),
                         [](const auto& test) { return std::string(test.param.name); });

// --- Where things land ------------------------------------------------------------------------

TEST_F(GlUiRendererTest, AtlasTopRowIsDrawnAtTheTop) {
    sprites = Flat(PixelFormat::Rgba8, {0, 255, 0, 255}, 2, 2);  // green below ...
    for (int x = 0; x < 2; ++x) {
        std::uint8_t* t = sprites.Texel(x, 0);  // ... red on the top row
        t[0] = 255;
        t[1] = 0;
    }
    list.quads = {Quad({100, 100}, {300, 300})};
    const Pixels& f = DrawOver({0, 0, 0, 1});
    EXPECT_PRED3(Near, f.At(200, 290), (Rgb{255, 0, 0}), 8) << Show(f.At(200, 290));
    EXPECT_PRED3(Near, f.At(200, 110), (Rgb{0, 255, 0}), 8) << Show(f.At(200, 110));
}

TEST_F(GlUiRendererTest, CoverageRowsOfAnyLengthKeepTheirPlace) {
    // Three bytes a row: read with four-byte row alignment, the second row would shift.
    glyphs = Flat(PixelFormat::Alpha8, {0});
    for (int y = 0; y < 3; ++y)
        glyphs.Texel(0, y)[0] = 255;  // the left column inked
    list.quads = {Quad({100, 100}, {400, 400}, {}, UiAtlas::Glyphs)};
    const Pixels& f = DrawOver({0, 0, 0, 1});
    for (int y : {150, 250, 350}) {
        EXPECT_PRED3(Near, f.At(150, y), (Rgb{255, 255, 255}), 3) << Show(f.At(150, y)) << y;
        EXPECT_PRED3(Near, f.At(350, y), (Rgb{0, 0, 0}), 3) << Show(f.At(350, y)) << y;
    }
}

TEST_F(GlUiRendererTest, ClipRectCutsAtPixelCentres) {
    // Pixel x is kept when its centre x + 0.5 lies in [min, max).
    list.quads = {Quad({100, 100}, {300, 300}, {}, UiAtlas::Sprites, {150.6f, 150, 250.5f, 250})};
    const Pixels& f = DrawOver({0, 0, 0, 1});
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    EXPECT_EQ(f.At(150, 200), black);
    EXPECT_EQ(f.At(151, 200), white);
    EXPECT_EQ(f.At(249, 200), white);
    EXPECT_EQ(f.At(250, 200), black);
    EXPECT_EQ(f.At(200, 149), black);
    EXPECT_EQ(f.At(200, 150), white);
    EXPECT_EQ(f.At(200, 249), white);
    EXPECT_EQ(f.At(200, 250), black);
}

TEST_F(GlUiRendererTest, BackToFrontLaterQuadsCoverEarlierOnes) {
    list.quads = {Quad({100, 100}, {300, 300}, {1, 0, 0, 1}),
                  Quad({200, 100}, {400, 300}, {0, 0, 1, 1})};
    const Pixels& f = DrawOver({0, 0, 0, 1});
    EXPECT_EQ(f.At(150, 200), (Rgb{255, 0, 0}));
    EXPECT_EQ(f.At(250, 200), (Rgb{0, 0, 255}));
}

TEST_F(GlUiRendererTest, ListScreenStretchesOverALargerFramebuffer) {
    // A list laid out for 640 x 360 drawn into the 1280 x 720 frame: twice the size, clip too.
    list.screenWidth = 640;
    list.screenHeight = 360;
    list.quads = {Quad({50, 50}, {150, 150}, {}, UiAtlas::Sprites, {0, 0, 100, 360})};
    const Pixels& f = DrawOver({0, 0, 0, 1});
    EXPECT_EQ(f.At(110, 110), (Rgb{255, 255, 255}));
    EXPECT_EQ(f.At(195, 200), (Rgb{255, 255, 255}));
    EXPECT_EQ(f.At(205, 200), (Rgb{0, 0, 0}));  // past the clip at 100 x 2
    EXPECT_EQ(f.At(90, 90), (Rgb{0, 0, 0}));
}

TEST_F(GlUiRendererTest, MissingOrBrokenAtlasDrawsNothingAndDoesNotCrash) {
    list.quads = {Quad({100, 100}, {300, 300}, {}, UiAtlas::Glyphs),
                  Quad({400, 100}, {600, 300}, {}, UiAtlas::Sprites)};
    list.glyphs = nullptr;
    sprites.pixels.resize(5);  // fewer bytes than 3 x 3 texels need
    ++sprites.version;
    const Pixels& f = DrawOver({0, 0, 0, 1});
    EXPECT_EQ(f.At(200, 200), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(500, 200), (Rgb{0, 0, 0}));
    EXPECT_EQ(renderer->LastStats().drawCalls, 0);
}

// --- Uploads and buffers ----------------------------------------------------------------------

TEST_F(GlUiRendererTest, UploadsOnlyWhatChanged) {
    list.quads = {Quad({100, 100}, {300, 300}, {1, 1, 1, 1}),
                  Quad({400, 100}, {600, 300}, {1, 1, 1, 1}, UiAtlas::Glyphs)};
    DrawOver({0, 0, 0, 1});
    const engine::GlUiRenderer::Stats first = renderer->LastStats();
    EXPECT_EQ(first.atlasUploads, 2u);
    EXPECT_EQ(first.vertexUploads, 1u);

    // Unchanged: nothing goes to the GPU, the picture is the same.
    for (int i = 0; i < 3; ++i)
        DrawOver({0, 0, 0, 1});
    EXPECT_EQ(renderer->LastStats().atlasUploads, 2u);
    EXPECT_EQ(renderer->LastStats().vertexUploads, 1u);
    EXPECT_EQ(pixels.At(200, 200), (Rgb{255, 255, 255}));

    // A changed texel with a new version: that atlas alone, once.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            sprites.Texel(x, y)[1] = 0;
    ++sprites.version;
    DrawOver({0, 0, 0, 1});
    DrawOver({0, 0, 0, 1});
    EXPECT_EQ(renderer->LastStats().atlasUploads, 3u);
    EXPECT_EQ(renderer->LastStats().vertexUploads, 1u);
    EXPECT_EQ(pixels.At(200, 200), (Rgb{255, 0, 255}));

    // A new tint with a new list version: the vertices, once.
    list.quads[0].tint = {0, 0, 1, 1};
    ++list.version;
    DrawOver({0, 0, 0, 1});
    DrawOver({0, 0, 0, 1});
    EXPECT_EQ(renderer->LastStats().vertexUploads, 2u);
    EXPECT_EQ(renderer->LastStats().atlasUploads, 3u);
    EXPECT_EQ(pixels.At(200, 200), (Rgb{0, 0, 255}));

    // The atlas grows (a new size): uploaded and sampled whole.
    glyphs = Flat(PixelFormat::Alpha8, {128}, 33, 17);
    ++glyphs.version;
    DrawOver({0, 0, 0, 1});
    EXPECT_EQ(renderer->LastStats().atlasUploads, 4u);
    EXPECT_PRED3(Near, pixels.At(500, 200), (Rgb{128, 128, 128}), 2) << Show(pixels.At(500, 200));
}

TEST_F(GlUiRendererTest, BuffersGrowOnlyWhenTheQuadCountDoes) {
    const auto fill = [&](int count) {
        list.quads.clear();
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % 100) * 12.0f,
                        y = static_cast<float>(i / 100) * 12.0f;
            list.quads.push_back(Quad({x, y}, {x + 10, y + 10}, {0, 1, 0, 1}));
        }
        ++list.version;
        DrawOver({0, 0, 0, 1});
    };
    fill(10);
    const std::uint64_t grown = renderer->LastStats().bufferGrowths;
    EXPECT_EQ(grown, 1u);
    fill(40);  // within the first buffers
    EXPECT_EQ(renderer->LastStats().bufferGrowths, grown);
    fill(3000);
    EXPECT_EQ(renderer->LastStats().bufferGrowths, grown + 1);
    EXPECT_GE(renderer->LastStats().quadCapacity, 3000);
    EXPECT_EQ(renderer->LastStats().quads, 3000);
    EXPECT_EQ(pixels.At(2995 % 100 * 12 + 5, 2995 / 100 * 12 + 5), (Rgb{0, 255, 0}));  // the last
    fill(20);
    EXPECT_EQ(renderer->LastStats().bufferGrowths, grown + 1);
    EXPECT_EQ(pixels.At(2995 % 100 * 12 + 5, 2995 / 100 * 12 + 5), (Rgb{0, 0, 0}));  // gone
}

TEST_F(GlUiRendererTest, ConsecutiveQuadsWithOneAtlasAndClipShareADraw) {
    const Vec4 other{0, 0, 640, 720};
    struct Case {
        std::vector<UiQuad> quads;
        int draws;
    };
    const Case cases[] = {
        {{}, 0},
        {{Quad({0, 0}, {10, 10}), Quad({20, 0}, {30, 10}), Quad({40, 0}, {50, 10})}, 1},
        {{Quad({0, 0}, {10, 10}), Quad({20, 0}, {30, 10}, {}, UiAtlas::Glyphs),
          Quad({40, 0}, {50, 10})},
         3},
        {{Quad({0, 0}, {10, 10}), Quad({20, 0}, {30, 10}, {}, UiAtlas::Sprites, other),
          Quad({40, 0}, {50, 10}, {}, UiAtlas::Sprites, other)},
         2},
        {{Quad({0, 0}, {10, 10}, {}, UiAtlas::Glyphs), Quad({20, 0}, {30, 10}, {}, UiAtlas::Glyphs),
          Quad({40, 0}, {50, 10}, {}, UiAtlas::Sprites, {5, 5, 5, 5})},  // empty clip: skipped
         1},
    };
    for (const Case& c : cases) {
        list.quads = c.quads;
        ++list.version;
        DrawOver({0, 0, 0, 1});
        EXPECT_EQ(renderer->LastStats().drawCalls, c.draws) << c.quads.size() << " quads";
    }
}

// --- The state left for the next frame --------------------------------------------------------

TEST_F(GlUiRendererTest, LeavesNoScissorOrBlendingBehind) {
    list.quads = {
        Quad({100, 100}, {300, 300}, {1, 1, 1, 0.5f}, UiAtlas::Sprites, {100, 100, 200, 200})};
    glEnable(GL_DEPTH_TEST);  // as the 3D pass leaves them
    glEnable(GL_CULL_FACE);
    DrawOver({0, 0, 0, 1});
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint value = -1;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 4);
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    EXPECT_EQ(value, 0);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The next frame's clear reaches the whole window, not just the last clip rect.
    Clear({0, 1, 0, 1});
    const Pixels& f = Read();
    EXPECT_EQ(f.At(150, 150), (Rgb{0, 255, 0}));
    EXPECT_EQ(f.At(1000, 600), (Rgb{0, 255, 0}));
}

}  // namespace
}  // namespace ui_gl_test
