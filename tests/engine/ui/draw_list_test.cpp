// The draw list of a small panel, quad by quad, and texts in Japanese and Russian laid out in
// their rects with the real fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectDef;
using engine::UiAtlas;
using engine::Vec2;

// Builds small canvases, runs frames and checks the resulting quads along with the counters that
// show how much work was redone. Bounds gathers the corners of quads into one box; it starts
// inside out, so the first corner added sets both ends. The tests change a component, call Frame
// again and compare with values copied beforehand, because the draw list and the stats are held by
// reference and change underneath.
struct Bounds {
    Vec2 min{1e9f}, max{-1e9f};
    void Add(const engine::UiQuad& q) {
        for (const Vec2& c : q.corners)
            min = glm::min(min, c), max = glm::max(max, c);
    }
};

TEST_F(UiTest, ASmallPanelDrawsItsSlicesThenItsLabelInsideItsRect) {
    REQUIRE_UI_FONTS();
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    const engine::Color tint{0.2f, 0.4f, 0.6f, 0.9f};
    engine::Image& panel =
        engine::CreateImage(scene, canvas.Object(), "DialogQuit",
                            RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{400, 300}), "panel", tint,
                            engine::ImageType::Sliced);
    engine::Text& label = engine::CreateText(scene, panel.Object(), "TextQuit",
                                             RectDef::Fill(20.0f), "Quit the game?", 30);
    const engine::UiDrawList& list = Frame();

    // Fatal, because the loop below indexes the nine slices directly.
    ASSERT_GT(list.quads.size(), 9u);
    Bounds slices;
    for (std::size_t i = 0; i < 9; ++i) {
        const engine::UiQuad& q = list.quads[i];
        EXPECT_EQ(q.atlas, UiAtlas::Sprites);
        EXPECT_EQ(q.tint, tint);
        EXPECT_EQ(q.clip, (engine::Vec4{0, 0, 1280, 720}));
        for (float uv : {q.uv0.x, q.uv0.y, q.uv1.x, q.uv1.y}) {
            EXPECT_GE(uv, 0.0f);
            EXPECT_LE(uv, 1.0f);
        }
        slices.Add(q);
    }
    // The slices cover the panel exactly; the corners keep the sprite's 20-texel borders,
    // which are 10 canvas units at two texels a unit.
    EXPECT_EQ(slices.min, (Vec2{100, 100}));
    // The panel starts at 100, 100 and measures 400 x 300, so it ends at 500, 400.
    EXPECT_EQ(slices.max, (Vec2{500, 400}));
    // The first slice's far corner is 100 + 10 on both axes. The last slice begins 10 before the
    // panel's end, at 500 - 10 and 400 - 10, which also fixes the order in which slices are
    // emitted.
    EXPECT_EQ(list.quads[0].corners[2], (Vec2{110, 110}));
    EXPECT_EQ(list.quads[8].corners[0], (Vec2{490, 390}));

    // Then one quad per inked glyph ("Quit the game?" has 12), inside the label's rect.
    Bounds glyphs;
    std::size_t glyphCount = 0;
    for (std::size_t i = 9; i < list.quads.size(); ++i) {
        EXPECT_EQ(list.quads[i].atlas, UiAtlas::Glyphs);
        glyphs.Add(list.quads[i]);
        ++glyphCount;
    }
    EXPECT_EQ(glyphCount, 12u);
    // Fill(20) insets the label on all sides: 100 + 20 = 120 at the near edges, 500 - 20 = 480 and
    // 400 - 20 = 380 at the far ones.
    EXPECT_GE(glyphs.min.x, 120.0f);
    EXPECT_LE(glyphs.max.x, 480.0f);
    EXPECT_GE(glyphs.min.y, 120.0f);
    EXPECT_LE(glyphs.max.y, 380.0f);
    // Crisp: unturned text at scale 1 lands on whole pixels.
    for (std::size_t i = 9; i < list.quads.size(); ++i)
        EXPECT_EQ(list.quads[i].corners[0], glm::round(list.quads[i].corners[0]));

    // Unchanged: the same list, not rebuilt. Hidden label: the slices alone.
    const auto version = list.version;
    const auto emits = ui.GetStats().emits;
    EXPECT_EQ(Frame().version, version);
    EXPECT_EQ(ui.GetStats().emits, emits);
    label.SetEnabled(false);
    EXPECT_EQ(Frame().quads.size(), 9u);
    // `list` refers to the list that the Frame call above has just rebuilt, while `version` is the
    // copy taken before the label was hidden.
    EXPECT_GT(list.version, version);
}

struct ScriptCase {
    const char* name;
    const char* text;
    int width, height;
    // Expected pixels per canvas unit. In these cases it is the frame height over 720: 480 gives
    // 2/3, whereas the width, 800 / 1280, would give 0.625.
    float scale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

// UiTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class TextInRect : public UiTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(TextInRect, WrapsInsideItsRectAtTheCanvasScale) {
    REQUIRE_UI_FONTS();
    const ScriptCase& c = GetParam();
    // The frame size is set before the first Frame call, so the first layout already uses this
    // case's scale.
    width = c.width;
    height = c.height;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    engine::Text& text = engine::CreateText(scene, canvas.Object(), "TextRate",
                                            RectDef::At(Vec2{0.0f}, Vec2{50, 50}, Vec2{300, 200}),
                                            c.text, 28, engine::TextAnchor::UpperLeft);
    const engine::UiDrawList& list = Frame();
    // Glyphs are rasterised at the scaled size, rounded to whole pixels: 28 * 1.5 = 42, and 28 *
    // 2/3 = 18.67 becomes 19.
    EXPECT_EQ(text.LaidOutPixelSize(), static_cast<int>(std::lround(28 * c.scale)));
    EXPECT_EQ(text.Layout().missingCount, 0);
    EXPECT_GE(text.Layout().lineCount, 3);
    Bounds ink;
    for (const engine::UiQuad& q : list.quads)
        ink.Add(q);
    // Quads are in pixels and the rect in canvas units, so its edges at 50, 350 and 250 are scaled
    // first. At 1.5 the ink must lie between 74 and 526 across, one pixel of slack included.
    EXPECT_GE(ink.min.x, 50.0f * c.scale - 1.0f);
    EXPECT_LE(ink.max.x, 350.0f * c.scale + 1.0f);
    EXPECT_LE(ink.max.y, 250.0f * c.scale + 1.0f);

    // Laid out again only for its string, size and rect size.
    const auto& stats = ui.GetStats();
    // Colour and position leave the line breaks as they are, so they must not shape the text
    // again; the other three can alter glyphs or wrapping and must do so exactly once.
    const struct {
        const char* what;
        std::function<void()> change;
        bool reshapes;
    } changes[] = {
        {"colour",
         [&] {
             text.SetColor({1, 0, 0, 1});
         },
         false},
        {"position",
         [&] {
             text.Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(Vec2{60, 50});
         },
         false},
        {"string", [&] { text.SetText(std::string(c.text) + "!"); }, true},
        {"size", [&] { text.SetFontSize(24); }, true},
        {"rect",
         [&] {
             text.Object().GetComponent<engine::RectTransform>()->SetSizeDelta(Vec2{280, 200});
         },
         true},
    };
    for (const auto& change : changes) {
        // Changes pile up on the same text, so the count is read afresh before each one.
        const auto before = stats.textShapes;
        change.change();
        Frame();
        EXPECT_EQ(stats.textShapes, before + (change.reshapes ? 1 : 0)) << change.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TextInRect,
    ::testing::Values(
        ScriptCase{"Japanese720",
                   "ゲームをお楽しみいただけていますか？少しお時間をいただき、評価をお願いします。",
                   1280, 720, 1.0f},
        ScriptCase{"Japanese1080",
                   "ゲームをお楽しみいただけていますか？少しお時間をいただき、評価をお願いします。",
                   1920, 1080, 1.5f},
        ScriptCase{
            "Russian720",
            "Надеемся, вам нравится наша игра. Не могли бы вы уделить минуту, чтобы оценить её?",
            1280, 720, 1.0f},
        ScriptCase{
            "Russian480",
            "Надеемся, вам нравится наша игра. Не могли бы вы уделить минуту, чтобы оценить её?",
            800, 480, 2.0f / 3.0f}),
    [](const auto& test) { return std::string(test.param.name); });

// The label starts at size 40 in a 200 x 60 rect and may shrink no lower than 10. Half a unit of
// slack is allowed on the measured width and height.
TEST_F(UiTest, BestFitShrinksALongLabelUntilItFitsItsButton) {
    REQUIRE_UI_FONTS();
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    engine::Text& text = engine::CreateText(scene, canvas.Object(), "Label",
                                            RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{200, 60}),
                                            "Чувствительность управления", 40);
    text.SetBestFit(true, 10);
    Frame();
    EXPECT_LT(text.LaidOutPixelSize(), 40);
    EXPECT_GE(text.LaidOutPixelSize(), 10);
    EXPECT_LE(text.Layout().height, 60.5f);
    EXPECT_LE(text.Layout().width, 200.5f);
    text.SetText("OK");  // short enough for the full size
    Frame();
    // The fit works from the requested size and not from the last shrunken one, so a shorter
    // string gets the full 40 back.
    EXPECT_EQ(text.LaidOutPixelSize(), 40);
}

}  // namespace
}  // namespace ui_test
