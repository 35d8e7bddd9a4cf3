#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Spaces a line may break at (and that a broken line drops). A no-break space is not one of
// them: it keeps its neighbours on one line (French puts one before "?" and "!").
bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break between any two of these.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // CJK radicals
           (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x3000 && c <= 0x303F);    // CJK punctuation
}

// Closing marks that must not start a line, opening ones that must not end one.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0x3011:
        case 0x30FC:
        case 0x3063:
        case 0x30C3:
        case 0x3083:
        case 0x3085:
        case 0x3087:
        case 0x30E3:
        case 0x30E5:
        case 0x30E7:
        case '!':
        case '?':
        case '.':
        case ',':
        case ')':
        case ':':
        case ';':
            return true;
        default:
            return false;
    }
}
bool NoBreakAfter(char32_t c) {
    return c == 0x300C || c == 0x300E || c == 0xFF08 || c == 0x3010 || c == '(';
}

// May a line break between items i - 1 and i?
bool BreakBefore(const std::vector<TextLayout::Item>& items, std::size_t i) {
    const char32_t before = items[i - 1].c, c = items[i].c;
    if (IsSpace(c)) return false;
    if (IsSpace(before)) return true;
    if (NoBreakBefore(c) || NoBreakAfter(before)) return false;
    return BreaksAnywhere(before) || BreaksAnywhere(c);
}

void Decode(FontStack& fonts, std::string_view text, int pixelSize, TextLayout& out) {
    out.items.clear();
    out.missingCount = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = DecodeUtf8(text, at);
        if (c == '\r') continue;
        if (c == '\t') c = ' ';
        TextLayout::Item item{};
        item.c = c;
        if (c != '\n') {
            item.glyph = fonts.Glyph(c, pixelSize);
            item.advance = item.glyph.advance;
            if (item.glyph.missing) ++out.missingCount;
        }
        out.items.push_back(item);
    }
}

float Kerning(FontStack& fonts, const TextLayout::Item& left, const TextLayout::Item& right,
              int pixelSize) {
    if (left.c == '\n' || right.c == '\n') return 0.0f;
    return fonts.Kerning(left.glyph, right.glyph, pixelSize);
}

void EndLine(TextLayout& out, std::size_t begin, std::size_t end) {
    std::size_t last = end;
    while (last > begin && IsSpace(out.items[last - 1].c))
        --last;
    float width = 0.0f;
    for (std::size_t i = begin; i < last; ++i)
        width += out.items[i].advance;
    out.lines.push_back(TextLayout::Line{begin, last, width});
}

void BreakLines(FontStack& fonts, const TextLayoutDef& def, TextLayout& out) {
    out.lines.clear();
    auto& items = out.items;
    std::size_t begin = 0;
    float x = 0.0f;
    std::size_t i = 0;
    while (i < items.size()) {
        if (items[i].c == '\n') {
            EndLine(out, begin, i);
            begin = ++i;
            x = 0.0f;
            continue;
        }
        items[i].advance =
            items[i].glyph.advance +
            (i > begin ? Kerning(fonts, items[i - 1], items[i], def.pixelSize) : 0.0f);
        const bool overflows = def.wrap && i > begin && !IsSpace(items[i].c) &&
                               x + items[i].advance > def.boxWidth + 0.01f;
        if (!overflows) {
            x += items[i].advance;
            ++i;
            continue;
        }
        // Back to the last place a line may break; a word wider than the box breaks where it is.
        std::size_t cut = i;
        while (cut > begin + 1 && !BreakBefore(items, cut))
            --cut;
        if (cut == begin + 1 && !BreakBefore(items, cut)) cut = i;
        EndLine(out, begin, cut);
        begin = cut;
        while (begin < items.size() && IsSpace(items[begin].c))
            ++begin;
        i = begin;
        x = 0.0f;
    }
    EndLine(out, begin, items.size());
}

void Place(const TextLayoutDef& def, const LineMetrics& metrics, TextLayout& out) {
    out.glyphs.clear();
    const float lineStep = std::round(metrics.lineHeight * def.lineSpacing);
    const auto lineCount = static_cast<float>(out.lines.size());
    out.height = metrics.ascender - metrics.descender + (lineCount - 1.0f) * lineStep;
    float firstBaseline = 0.0f;
    switch (def.vertical) {
        case VerticalAlign::Top:
            firstBaseline = def.boxHeight - metrics.ascender;
            break;
        case VerticalAlign::Middle:
            firstBaseline = (def.boxHeight + out.height) * 0.5f - metrics.ascender;
            break;
        case VerticalAlign::Bottom:
            firstBaseline = -metrics.descender + (lineCount - 1.0f) * lineStep;
            break;
    }
    firstBaseline = std::round(firstBaseline);

    out.width = 0.0f;
    float baseline = firstBaseline;
    float pen = 0.0f;
    for (const TextLayout::Line& line : out.lines) {
        out.width = std::max(out.width, line.width);
        float x = 0.0f;
        if (def.horizontal == HorizontalAlign::Center) x = (def.boxWidth - line.width) * 0.5f;
        if (def.horizontal == HorizontalAlign::Right) x = def.boxWidth - line.width;
        pen = std::round(x);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Item& item = out.items[i];
            if (item.glyph.block.width > 0 && item.glyph.block.height > 0) {
                PlacedGlyph placed;
                placed.x = std::round(pen + static_cast<float>(item.glyph.left));
                placed.y = baseline + static_cast<float>(item.glyph.top - item.glyph.block.height);
                placed.block = item.glyph.block;
                out.glyphs.push_back(placed);
            }
            pen += item.advance;
        }
        baseline -= lineStep;
    }
    baseline += lineStep;
    out.caretX = pen;
    out.caretBottom = baseline + metrics.descender;
    out.caretTop = baseline + metrics.ascender;
    out.lineCount = static_cast<int>(out.lines.size());
}

}  // namespace

void LayOutText(FontStack& fonts, std::string_view text, const TextLayoutDef& def,
                TextLayout& out) {
    // A glyph drawn into a full atlas clears it, taking the earlier glyphs of this text along:
    // then the text is laid out once more into the emptied atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint32_t epoch = fonts.Epoch();
        Decode(fonts, text, def.pixelSize, out);
        BreakLines(fonts, def, out);
        Place(def, fonts.Metrics(def.pixelSize), out);
        out.epoch = epoch;
        if (fonts.Epoch() == epoch) break;
    }
}

}  // namespace engine
