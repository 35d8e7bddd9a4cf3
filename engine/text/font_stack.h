#pragma once
// The faces every text is drawn with, found through fontconfig and rasterised with FreeType.
//
// A stack is an ordered list of faces: for each language of its definition, the face that
// fontconfig names best for it (Noto Sans for Latin with accents and Cyrillic, Noto Sans CJK for
// Japanese and Korean on Debian). A character is drawn by the first face that has it; one that
// none of them has is looked up once more through fontconfig by the character itself, and when
// still nothing has it a warning names it and a box glyph stands in its place.
// Glyphs are rasterised on first use into the stack's glyph atlas (one byte of coverage per
// texel). No FreeType or fontconfig type leaves this module.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/texture_atlas.h"

namespace engine {

struct FontStackDef {
    std::string family = "sans-serif";  // fontconfig family pattern ["sans-serif"]
    // One face per language, in this order: the first covers the most [en, ru, ja, ko].
    std::vector<std::string> languages{"en", "ru", "ja", "ko"};
    bool bold = false;  // [regular weight]
    // Font files to use instead of asking fontconfig (face 0 of each, in order) [none]
    std::vector<std::string> files;
    TextureAtlasDef atlas{PixelFormat::Alpha8, 512, 512, 2048, 1};
};

// One character at one pixel size.
struct GlyphInfo {
    AtlasBlock block;         // its coverage in the atlas (empty for blank characters)
    float advance = 0.0f;     // pixels from this pen position to the next
    int left = 0;             // the picture's left edge, pixels right of the pen
    int top = 0;              // the picture's top edge, pixels above the baseline
    std::uint16_t face = 0;   // the face that drew it: kerning applies between glyphs of one face
    std::uint32_t index = 0;  // glyph index within that face
    bool missing = false;     // no face has the character: this is the box glyph
};

// Vertical measures of a pixel size, from the stack's first face.
struct LineMetrics {
    float ascender = 0.0f;    // pixels above the baseline
    float descender = 0.0f;   // pixels below the baseline (negative)
    float lineHeight = 0.0f;  // baseline to baseline
};

class FontStack {
public:
    explicit FontStack(const FontStackDef& def = {});
    ~FontStack();
    FontStack(const FontStack&) = delete;
    FontStack& operator=(const FontStack&) = delete;

    int FaceCount() const;
    std::string FaceName(int face) const;  // family and style, as fontconfig names them
    // Some face has the character (after asking fontconfig for it once, if need be).
    bool Covers(char32_t c);
    // The glyph of `c` at `pixelSize` (clamped to 4..256), rasterised on first use. Drawing a
    // new glyph into a full atlas clears the atlas first (see Epoch()).
    GlyphInfo Glyph(char32_t c, int pixelSize);
    float Kerning(const GlyphInfo& left, const GlyphInfo& right, int pixelSize);
    LineMetrics Metrics(int pixelSize);

    const TextureAtlas& Atlas() const;
    // Changes when the atlas was cleared: every glyph block taken before is gone.
    std::uint32_t Epoch() const { return Atlas().Epoch(); }
    // How many distinct characters were asked for that no face has.
    std::uint64_t MissingCharacters() const { return missingLookups_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint64_t missingLookups_ = 0;
};

}  // namespace engine
