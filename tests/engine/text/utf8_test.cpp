// Decoding the game's strings: every valid form, and broken bytes that must neither crash nor
// swallow the characters after them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/utf8.h"

namespace {

// Runs byte strings through the decoder and code points through the encoder, comparing exact
// results. Each decode case pairs raw bytes with the code points expected from them, and the same
// list gives the length CountCodePoints must return.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesTheCodePointsAndNeverReadsPastTheEnd) {
    const DecodeCase& c = GetParam();
    std::vector<char32_t> decoded;
    for (std::size_t at = 0; at < c.bytes.size();) {
        const std::size_t before = at;
        decoded.push_back(engine::DecodeUtf8(c.bytes, at));
        // Each call must move forward, even on a broken byte; the fatal assertion also ends the
        // loop if `at` stands still.
        ASSERT_GT(at, before);
        ASSERT_LE(at, c.bytes.size());
    }
    EXPECT_EQ(decoded, c.expected);
    EXPECT_EQ(engine::CountCodePoints(c.bytes), c.expected.size());
}

constexpr char32_t kBad = engine::kReplacementCharacter;

// In the malformed cases each bad byte gives one replacement and decoding resumes at the next
// byte, so E6 followed by "ab" keeps both letters. Overlong C0 AF would otherwise read as '/', ED
// A0 80 as the surrogate D800, and F4 90 80 80 as 110000, just past the last code point. Some
// literals are split because a hex escape would swallow a following 'a' or 'b' as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"Ascii", "Go!", {'G', 'o', '!'}},
                      DecodeCase{"TwoBytes", "\xC3\xA9\xD0\x96", {0xE9, 0x416}},  // é Ж
                      DecodeCase{
                          "ThreeBytes", "\xE6\x97\xA5\xED\x95\x9C", {0x65E5, 0xD55C}},  // 日 한
                      DecodeCase{"FourBytes", "\xF0\x9F\x9A\x81", {0x1F681}},
                      DecodeCase{"StrayContinuation",
                                 "\x80"
                                 "a",
                                 {kBad, 'a'}},
                      DecodeCase{"TruncatedAtEnd", "a\xE6\x97", {'a', kBad, kBad}},
                      DecodeCase{"InterruptedSequence",
                                 "\xE6"
                                 "ab",
                                 {kBad, 'a', 'b'}},
                      DecodeCase{"Overlong", "\xC0\xAF", {kBad, kBad}},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
                      DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
                      DecodeCase{"InvalidLead", "\xFF", {kBad}}),
    [](const auto& test) { return std::string(test.param.name); });

// The points take one, two, two, three and four bytes. A surrogate and a value above 10FFFF must
// each be written as EF BF BD, the encoding of U+FFFD.
TEST(Utf8Encode, RoundTripsEveryLengthAndReplacesInvalidCodePoints) {
    const std::vector<char32_t> points{'A', 0xE9, 0x416, 0x65E5, 0x1F681};
    std::string text;
    for (char32_t c : points)
        engine::AppendUtf8(text, c);
    std::vector<char32_t> back;
    for (std::size_t at = 0; at < text.size();)
        back.push_back(engine::DecodeUtf8(text, at));
    EXPECT_EQ(back, points);

    std::string bad;
    engine::AppendUtf8(bad, 0xD800);
    engine::AppendUtf8(bad, 0x110000);
    EXPECT_EQ(bad, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8Encode, LastCodePointStartFindsTheLeadByte) {
    EXPECT_EQ(engine::LastCodePointStart(""), 0u);
    EXPECT_EQ(engine::LastCodePointStart("ab"), 1u);
    // The last two bytes are continuation bytes, so the search steps back over them to the lead
    // byte at index 1.
    EXPECT_EQ(engine::LastCodePointStart("a\xE6\x97\xA5"), 1u);
    EXPECT_EQ(engine::LastCodePointStart("\xD0\x96\xD0\x96"), 2u);
}

}  // namespace
