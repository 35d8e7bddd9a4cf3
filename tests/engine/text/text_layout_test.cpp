// Laying strings out with the real fonts: Russian wraps at spaces, Japanese between characters
// (but never before a closing mark), alignment puts the lines where asked, and laying the same
// text out again draws no new glyphs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "fonts_fixture.h"

namespace {

using engine::HorizontalAlign;
using engine::VerticalAlign;
using text_test::SharedFonts;

struct Extent {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
Extent InkOf(const engine::TextLayout& layout) {
    Extent e;
    for (const auto& g : layout.glyphs) {
        e.minX = std::min(e.minX, g.x);
        e.minY = std::min(e.minY, g.y);
        e.maxX = std::max(e.maxX, g.x + static_cast<float>(g.block.width));
        e.maxY = std::max(e.maxY, g.y + static_cast<float>(g.block.height));
    }
    return e;
}

engine::TextLayout LayOut(std::string_view text, engine::TextLayoutDef def) {
    engine::TextLayout layout;
    engine::LayOutText(SharedFonts(), text, def, layout);
    return layout;
}

bool IsSpace(char32_t c) {
    return c == ' ';
}

TEST(TextLayout, RussianWrapsAtSpacesInsideTheWidth) {
    REQUIRE_FONTS();
    engine::TextLayoutDef def;
    def.pixelSize = 30;
    def.boxWidth = 300;
    def.boxHeight = 200;
    const engine::TextLayout layout = LayOut("Пожалуйста, проверьте подключение к интернету", def);
    EXPECT_EQ(layout.missingCount, 0);
    ASSERT_GE(layout.lineCount, 3);
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, 300.0f);
        EXPECT_GT(line.width, 0.0f);
        // Each line starts after a space (or at the start) and ends before one (or at the end).
        if (line.begin > 0) {
            EXPECT_TRUE(IsSpace(layout.items[line.begin - 1].c));
        }
        if (line.end < layout.items.size()) {
            EXPECT_TRUE(IsSpace(layout.items[line.end].c));
        }
    }
    EXPECT_LE(InkOf(layout).maxX, 300.0f + 2.0f);
}

// A no-break space joins the words on either side: the line breaks at an ordinary space before
// them instead, even when the joined pair alone would fit the box.
TEST(TextLayout, ANoBreakSpaceKeepsItsNeighboursOnOneLine) {
    REQUIRE_FONTS();
    engine::TextLayoutDef def;
    def.pixelSize = 30;
    def.boxHeight = 200;
    const std::string joined = "Voulez-vous quitter\u00A0le\u00A0jeu\u00A0?";
    engine::TextLayoutDef oneLine = def;
    oneLine.wrap = false;
    def.boxWidth = LayOut("Voulez-vous quitter le jeu", oneLine).lines.front().width - 1.0f;
    const engine::TextLayout layout = LayOut(joined, def);
    ASSERT_EQ(layout.lines.size(), 2u);
    const auto& second = layout.lines[1];
    std::u32string tail;
    for (std::size_t i = second.begin; i < second.end; ++i)
        tail += layout.items[i].c;
    EXPECT_EQ(tail, U"quitter\u00A0le\u00A0jeu\u00A0?");
}

TEST(TextLayout, JapaneseWrapsBetweenCharactersButNotBeforeClosingMarks) {
    REQUIRE_FONTS();
    engine::TextLayoutDef def;
    def.pixelSize = 30;
    def.boxWidth = 250;
    def.boxHeight = 200;
    const engine::TextLayout layout =
        LayOut("ゲームをお楽しみいただけていますか？評価をお願いします。", def);
    EXPECT_EQ(layout.missingCount, 0);
    ASSERT_GE(layout.lineCount, 3);
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, 250.0f);
        const char32_t first = layout.items[line.begin].c;
        EXPECT_NE(first, U'。');
        EXPECT_NE(first, U'？');
    }
    // Full-width characters: about one em each, so a 250-pixel line holds about eight of them.
    EXPECT_GE(layout.lines[0].end - layout.lines[0].begin, 7u);
}

TEST(TextLayout, WithoutWrappingOnlyNewlinesBreakAndAWordTooWideBreaksInside) {
    REQUIRE_FONTS();
    engine::TextLayoutDef def;
    def.pixelSize = 24;
    def.boxWidth = 60;
    def.wrap = false;
    EXPECT_EQ(LayOut("one two three four", def).lineCount, 1);
    EXPECT_EQ(LayOut("one\ntwo\n\nthree", def).lineCount, 4);

    def.wrap = true;
    const engine::TextLayout word = LayOut("Supercalifragilistic", def);
    EXPECT_GE(word.lineCount, 3);
    for (const auto& line : word.lines)
        EXPECT_LE(line.width, 60.0f);
}

struct AlignCase {
    const char* name;
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float expectX;  // where the ink's centre should be, as a fraction of the box
    float expectY;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PutsTheInkWhereAsked) {
    REQUIRE_FONTS();
    const AlignCase& c = GetParam();
    engine::TextLayoutDef def;
    def.pixelSize = 40;
    def.boxWidth = 400;
    def.boxHeight = 200;
    def.horizontal = c.horizontal;
    def.vertical = c.vertical;
    const Extent ink = InkOf(LayOut("Hox", def));
    const float inkWidth = ink.maxX - ink.minX, inkHeight = ink.maxY - ink.minY;
    // Left and top keep the ink against the box's edge within the font's side bearing and
    // ascender gap; centres are centred within a few pixels.
    const float centreX = (ink.minX + ink.maxX) * 0.5f;
    const float centreY = (ink.minY + ink.maxY) * 0.5f;
    const float wantX = c.expectX < 0.25f   ? inkWidth * 0.5f
                        : c.expectX > 0.75f ? 400.0f - inkWidth * 0.5f
                                            : 200.0f;
    const float wantY = c.expectY < 0.25f   ? inkHeight * 0.5f
                        : c.expectY > 0.75f ? 200.0f - inkHeight * 0.5f
                                            : 100.0f;
    EXPECT_NEAR(centreX, wantX, 6.0f);
    EXPECT_NEAR(centreY, wantY, 14.0f);
    EXPECT_GE(ink.minX, -1.0f);
    EXPECT_LE(ink.maxX, 401.0f);
    EXPECT_GE(ink.minY, -1.0f);
    EXPECT_LE(ink.maxY, 201.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignment,
    ::testing::Values(
        AlignCase{"UpperLeft", HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 1.0f},
        AlignCase{"MiddleCenter", HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        AlignCase{"LowerRight", HorizontalAlign::Right, VerticalAlign::Bottom, 1.0f, 0.0f},
        AlignCase{"UpperRight", HorizontalAlign::Right, VerticalAlign::Top, 1.0f, 1.0f},
        AlignCase{"LowerCenter", HorizontalAlign::Center, VerticalAlign::Bottom, 0.5f, 0.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextLayout, LayingOutAgainGivesTheSameGlyphsAndDrawsNothingNew) {
    REQUIRE_FONTS();
    engine::TextLayoutDef def;
    def.pixelSize = 28;
    def.boxWidth = 220;
    engine::TextLayout layout;
    engine::LayOutText(SharedFonts(), "Résumé 설정 言語", def, layout);
    const auto glyphs = layout.glyphs;
    const std::uint64_t version = SharedFonts().Atlas().Image().version;
    engine::LayOutText(SharedFonts(), "Résumé 설정 言語", def, layout);
    EXPECT_EQ(SharedFonts().Atlas().Image().version, version);
    ASSERT_EQ(layout.glyphs.size(), glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(layout.glyphs[i].x, glyphs[i].x);
        EXPECT_EQ(layout.glyphs[i].block.x, glyphs[i].block.x);
    }
}

TEST(TextLayout, TheCaretStandsAfterTheLastCharacterOrAtTheAlignedStartWhenEmpty) {
    REQUIRE_FONTS();
    engine::TextLayoutDef def;
    def.pixelSize = 30;
    def.boxWidth = 300;
    def.boxHeight = 60;
    const engine::TextLayout year = LayOut("1987", def);
    EXPECT_NEAR(year.caretX, year.width, 0.5f);
    EXPECT_GT(year.caretTop, year.caretBottom + 20.0f);

    def.horizontal = HorizontalAlign::Center;
    const engine::TextLayout empty = LayOut("", def);
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_EQ(empty.lineCount, 1);
    EXPECT_NEAR(empty.caretX, 150.0f, 0.5f);
}

}  // namespace
