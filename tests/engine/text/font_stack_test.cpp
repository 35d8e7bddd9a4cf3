// The font stack against the fonts installed on this machine: every script the game speaks is
// covered, glyphs are rasterised once, and a character without a font is a warned-about box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "fonts_fixture.h"

namespace {

using text_test::SharedFonts;

// Asks a font stack for glyphs and compares its atlas version, missing count and warnings around
// those requests. All tests but the last share one stack, so its atlas and missing count carry
// over from test to test, and changes are measured against a value read just before. The last test
// builds its own stack and so also runs where no font is installed. Tests that read warnings
// install a log sink first and put an empty one back before checking.
struct ScriptCase {
    const char* name;
    const char* sample;  // characters of that script the menus use
};

class FontCoverage : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(FontCoverage, EveryCharacterHasARealGlyph) {
    REQUIRE_FONTS();
    const std::string sample = GetParam().sample;
    // There is no increment because DecodeUtf8 moves `at` past the bytes it has read.
    for (std::size_t at = 0; at < sample.size();) {
        const char32_t c = engine::DecodeUtf8(sample, at);
        EXPECT_TRUE(SharedFonts().Covers(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        const engine::GlyphInfo glyph = SharedFonts().Glyph(c, 32);
        EXPECT_FALSE(glyph.missing);
        EXPECT_GT(glyph.advance, 4.0f);
        EXPECT_GT(glyph.block.width, 0);
        EXPECT_GT(glyph.block.height, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, FontCoverage,
                         ::testing::Values(ScriptCase{"LatinWithAccents", "AzéèçñüßøąžłŒ"},
                                           ScriptCase{"Cyrillic", "ЖжЩщЁёЯяЫы"},
                                           ScriptCase{"Japanese", "日本語あいうアイウ漢字"},
                                           ScriptCase{"Korean", "한국어설정언어"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FontStack, FindsALatinFaceFirstAndCjkFacesAfterIt) {
    REQUIRE_FONTS();
    // The search for a CJK face starts at index 1, so a second face must exist for it to mean
    // anything.
    ASSERT_GE(SharedFonts().FaceCount(), 2);
    EXPECT_NE(SharedFonts().FaceName(0).find("Noto Sans"), std::string::npos)
        << SharedFonts().FaceName(0);
    EXPECT_EQ(SharedFonts().FaceName(0).find("CJK"), std::string::npos);
    bool cjk = false;
    for (int i = 1; i < SharedFonts().FaceCount(); ++i)
        cjk = cjk || SharedFonts().FaceName(i).find("CJK") != std::string::npos;
    EXPECT_TRUE(cjk);
}

TEST(FontStack, AGlyphIsRasterisedOnceAndTheAtlasHoldsItsCoverage) {
    REQUIRE_FONTS();
    engine::FontStack& fonts = SharedFonts();
    const engine::GlyphInfo first = fonts.Glyph(U'W', 41);
    // Copied before the second request: an equal version afterwards shows that the repeat left the
    // atlas picture untouched.
    const std::uint64_t version = fonts.Atlas().Image().version;
    const engine::GlyphInfo again = fonts.Glyph(U'W', 41);
    EXPECT_EQ(fonts.Atlas().Image().version, version);
    EXPECT_EQ(again.block.x, first.block.x);
    EXPECT_EQ(again.block.y, first.block.y);

    int inked = 0;
    // Counts the texels above half coverage inside the glyph's block. More than an eighth must be
    // inked, so a 40 x 32 block needs over 160, which an empty or misplaced block would not reach.
    for (int y = 0; y < first.block.height; ++y)
        for (int x = 0; x < first.block.width; ++x)
            inked += *fonts.Atlas().Image().Texel(first.block.x + x, first.block.y + y) > 128;
    EXPECT_GT(inked, first.block.width * first.block.height / 8);

    // A different size is a different glyph.
    EXPECT_GT(fonts.Glyph(U'W', 82).block.height, first.block.height * 3 / 2);
}

TEST(FontStack, ACharacterNoFontHasIsABoxAndIsWarnedAboutOnce) {
    REQUIRE_FONTS();
    std::vector<std::string> warnings;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    constexpr char32_t kUnassigned = 0x10FFFD;  // private use, plane 16: no stock font has it
    // The shared stack may already have counted other characters, so only the increase is checked.
    // Three requests at two sizes add one, since the count goes by character and not by size. No
    // other test may ask the shared stack for this character first, or the single warning would
    // already be spent.
    const std::uint64_t missingBefore = SharedFonts().MissingCharacters();
    const engine::GlyphInfo box = SharedFonts().Glyph(kUnassigned, 30);
    SharedFonts().Glyph(kUnassigned, 30);
    SharedFonts().Glyph(kUnassigned, 20);
    // The sink holds a reference to the local `warnings`, so it has to be replaced before the test
    // can return.
    engine::SetLogSink({});

    EXPECT_TRUE(box.missing);
    EXPECT_GT(box.block.width, 0);
    EXPECT_GT(box.advance, 0.0f);
    EXPECT_FALSE(SharedFonts().Covers(kUnassigned));
    EXPECT_EQ(SharedFonts().MissingCharacters(), missingBefore + 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("U+10FFFD"), std::string::npos) << warnings[0];
}

TEST(FontStack, WithoutAnyFontEveryCharacterIsABoxAndItSaysSo) {
    std::vector<std::string> warnings;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    engine::FontStackDef def;
    def.files = {"/nonexistent/velkor-test-font.ttf"};
    // Built after the sink is installed, so warnings given during construction are collected too.
    engine::FontStack none(def);
    const engine::GlyphInfo a = none.Glyph(U'a', 20);
    const engine::GlyphInfo b = none.Glyph(U'b', 20);
    engine::SetLogSink({});

    EXPECT_EQ(none.FaceCount(), 0);
    EXPECT_TRUE(a.missing);
    EXPECT_TRUE(b.missing);
    EXPECT_GT(a.block.width, 0);
    EXPECT_GT(none.Metrics(20).lineHeight, 0.0f);
    // An exact count is possible here because this stack is new and has seen only 'a' and 'b'.
    EXPECT_EQ(none.MissingCharacters(), 2u);
    EXPECT_GE(warnings.size(), 3u);  // the file, the empty stack, and each character
}

}  // namespace
