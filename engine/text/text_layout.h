#pragma once
// Laying a string out in a box: glyphs by advance and kerning, lines broken at spaces (and
// between Japanese, Chinese and Korean characters when a word does not fit), aligned inside the
// box. Everything is in pixels of the glyph size, with y up from the box's bottom-left corner.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/font_stack.h"

namespace engine {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextLayoutDef {
    int pixelSize = 30;        // glyph size in pixels [30]
    float boxWidth = 0.0f;     // pixels; lines wrap inside it when `wrap` is on [0]
    float boxHeight = 0.0f;    // pixels; used for vertical alignment only (text may overflow) [0]
    bool wrap = true;          // break lines that do not fit the box's width [on]
    float lineSpacing = 1.0f;  // times the font's line height [1]
    HorizontalAlign horizontal = HorizontalAlign::Left;  // [left]
    VerticalAlign vertical = VerticalAlign::Top;         // [top]
};

// One glyph picture placed in the box.
struct PlacedGlyph {
    float x = 0.0f, y = 0.0f;  // the picture's bottom-left corner
    AtlasBlock block;          // its coverage in the font stack's atlas (gives the size)
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // from the first line's ascender to the last line's descender
    int lineCount = 0;
    int missingCount = 0;  // box glyphs among the characters
    // Where a caret after the last character stands: its x and the bottom and top of its line.
    float caretX = 0.0f, caretBottom = 0.0f, caretTop = 0.0f;
    std::uint32_t epoch = 0;  // the atlas epoch of the blocks; stale once it differs

    // Working space kept between layouts so that laying out again does not allocate.
    struct Item {
        GlyphInfo glyph;
        char32_t c;
        float advance;  // including the kerning with the previous character of its line
    };
    struct Line {
        std::size_t begin, end;  // items; end excludes trailing spaces
        float width;
    };
    std::vector<Item> items;
    std::vector<Line> lines;
};

// Lays `text` (UTF-8) out into `out`, reusing its storage.
void LayOutText(FontStack& fonts, std::string_view text, const TextLayoutDef& def, TextLayout& out);

}  // namespace engine
