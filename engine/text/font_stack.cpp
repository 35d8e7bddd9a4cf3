// FreeType and fontconfig stay in this file.

#include "engine/text/font_stack.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 256;
constexpr int kMaxMissingWarnings = 16;  // then one line says the rest go unreported

// Packs the size into the low 16 bits and the character above them: U+0041 at 16 pixels gives
// 0x410010. Clamped sizes, 256 at most, can't reach the character's bits.
std::uint64_t GlyphKey(char32_t c, int pixelSize) {
    return (static_cast<std::uint64_t>(c) << 16) | static_cast<std::uint64_t>(pixelSize);
}

// Characters that take no room and draw nothing, whatever the font says.
bool IsInvisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || c == 0x00AD;
}

// The string belongs to the pattern, so it is copied out and outlives FcPatternDestroy. A missing
// property gives an empty string.
std::string PatternString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

// Owns the FreeType and fontconfig handles, the faces and the glyph cache. Glyph asks FindFace for
// a face, then Rasterise or BoxGlyph draws into `scratch` and Store copies the picture into the
// atlas. `faces` only grows, because GlyphInfo::face holds positions in it.
struct FontStack::Impl {
    struct Face {
        FT_Face face = nullptr;
        std::string file;
        int index = 0;
        std::string name;
        int pixelSize = 0;  // the size last set on the face
    };

    FT_Library library = nullptr;
    FcConfig* config = nullptr;
    bool bold = false;
    std::string family;
    std::vector<Face> faces;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs;
    // Characters already counted and warned about by Glyph. Kept when the atlas is cleared, so a
    // redrawn box isn't reported again.
    std::unordered_set<char32_t> notFound;
    // Characters already put to fontconfig, found or not, so each costs at most one match. Covers
    // can add to this without a warning.
    std::unordered_set<char32_t> askedFontconfig;
    int warnings = 0;
    TextureAtlas atlas;
    std::vector<std::uint8_t> scratch;

    explicit Impl(const FontStackDef& def) : bold(def.bold), family(def.family), atlas(def.atlas) {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            Log(LogLevel::Warning, "text: FreeType did not start; every character shows as a box");
            return;
        }
        // With explicit files `config` stays null, which also switches off the per-character
        // search in FindFace: what these files lack becomes a box.
        if (!def.files.empty()) {
            for (const std::string& file : def.files)
                AddFace(file, 0, file);
            if (faces.empty())
                Log(LogLevel::Warning,
                    "text: none of the given font files opened; every character shows as a box");
            return;
        }
        config = FcInitLoadConfigAndFonts();
        if (!config) {
            Log(LogLevel::Warning, "text: fontconfig found no configuration; no fonts");
            return;
        }
        for (const std::string& language : def.languages)
            AddFaceForLanguage(language);
        if (faces.empty())
            Log(LogLevel::Warning,
                "text: no font found for family '%s'; every character shows as a box (install "
                "fonts-noto-core and fonts-noto-cjk)",
                family.c_str());
    }

    ~Impl() {
        // Faces go before the library: FT_Done_FreeType would destroy those still open and leave
        // the handles here dangling.
        for (Face& f : faces)
            FT_Done_Face(f.face);
        if (library) FT_Done_FreeType(library);
        if (config) FcConfigDestroy(config);
    }

    // The caller destroys the pattern. An unparsable family falls back to an empty pattern,
    // leaving weight and scalability to steer the match.
    FcPattern* BasePattern() const {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        if (!pattern) pattern = FcPatternCreate();
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        return pattern;
    }

    // Runs the match and keeps the face; -1 when fontconfig offers nothing usable.
    int AddMatch(FcPattern* pattern, const char* language, char32_t character) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (!match) return -1;
        int found = -1;
        // fontconfig returns its nearest font even when that lacks the language or character asked
        // for, so the match is checked before it is opened. A null `language` selects the check by
        // character.
        bool covers = true;
        if (language) {
            FcLangSet* languages = nullptr;
            covers = FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
                     FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) !=
                         FcLangDifferentLang;
        } else {
            FcCharSet* characters = nullptr;
            covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
                     FcCharSetHasChar(characters, character);
        }
        if (covers) {
            const std::string file = PatternString(match, FC_FILE);
            int index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            const std::string name =
                PatternString(match, FC_FAMILY) + " " + PatternString(match, FC_STYLE);
            found = AddFace(file, index, name);
        }
        FcPatternDestroy(match);
        return found;
    }

    void AddFaceForLanguage(const std::string& language) {
        FcPattern* pattern = BasePattern();
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
        if (AddMatch(pattern, language.c_str(), 0) < 0)
            Log(LogLevel::Warning,
                "text: no installed font covers language '%s'; its characters show as boxes",
                language.c_str());
        FcPatternDestroy(pattern);
    }

    int AddFace(const std::string& file, int index, const std::string& name) {
        if (file.empty()) return -1;
        // Several languages can match the same font: if en and ru both name one file and index,
        // the second gets the first's position and no face is added.
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].file == file && faces[i].index == index) return static_cast<int>(i);
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
            Log(LogLevel::Warning, "text: cannot open font '%s'", file.c_str());
            return -1;
        }
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        faces.push_back(Face{face, file, index, name, 0});
        return static_cast<int>(faces.size()) - 1;
    }

    // The face that has `c` and its glyph index; -1 when none has it.
    int FindFace(char32_t c, std::uint32_t& index) {
        // List order decides: the first face with a nonzero index wins, since FreeType returns 0
        // for a character the font lacks.
        for (std::size_t i = 0; i < faces.size(); ++i) {
            index = FT_Get_Char_Index(faces[i].face, c);
            if (index != 0) return static_cast<int>(i);
        }
        // The insert both tests and marks the character. One found earlier was caught by the loop
        // above, through the face then added, so a repeat here means the search failed before.
        if (!config || notFound.count(c) || !askedFontconfig.insert(c).second) return -1;
        FcPattern* pattern = BasePattern();
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, c);
        FcPatternAddCharSet(pattern, FC_CHARSET, characters);
        FcCharSetDestroy(characters);
        const int face = AddMatch(pattern, nullptr, c);
        FcPatternDestroy(pattern);
        if (face >= 0) {
            index = FT_Get_Char_Index(faces[face].face, c);
            if (index != 0) return face;
        }
        return -1;
    }

    // A face has one current size, shared by rasterising, kerning and metrics, so each of them
    // calls this first.
    void SetSize(Face& face, int pixelSize) {
        if (face.pixelSize == pixelSize) return;
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
        face.pixelSize = pixelSize;
    }

    // Stores a coverage picture in the atlas, clearing a full atlas once.
    bool Store(int width, int height, const std::uint8_t* rows, int stride, AtlasBlock& block) {
        if (width == 0 || height == 0) return true;
        if (!atlas.Allocate(width, height, block)) {
            // The cached glyphs point at blocks the clear has wiped, so they are dropped as well.
            // A second refusal means the picture doesn't fit even an emptied atlas.
            atlas.Clear();
            glyphs.clear();
            if (!atlas.Allocate(width, height, block)) return false;
        }
        atlas.Write(block, rows, stride);
        return true;
    }

    // At 28 pixels the box is 14 by 20 with a 2-pixel line, 2 pixels of space on each side and an
    // advance of 18. The minimums keep it hollow: at 4 pixels it is 3 by 4 with a 1-pixel line.
    GlyphInfo BoxGlyph(int pixelSize) {
        const int width = std::max(3, static_cast<int>(std::lround(pixelSize * 0.5)));
        const int height = std::max(4, static_cast<int>(std::lround(pixelSize * 0.7)));
        const int line = std::max(1, pixelSize / 14);
        scratch.assign(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x < line || y < line || x >= width - line || y >= height - line)
                    scratch[static_cast<std::size_t>(y) * width + x] = 255;
        GlyphInfo glyph;
        glyph.missing = true;
        glyph.left = std::max(1, pixelSize / 12);
        glyph.top = height;
        glyph.advance = static_cast<float>(width + 2 * glyph.left);
        // Matches no position in `faces`, so Kerning returns 0 even between two boxes, whose face
        // numbers are equal.
        glyph.face = 0xFFFF;
        Store(width, height, scratch.data(), width, glyph.block);
        return glyph;
    }

    GlyphInfo Rasterise(int faceIndex, std::uint32_t index, int pixelSize) {
        Face& face = faces[static_cast<std::size_t>(faceIndex)];
        SetSize(face, pixelSize);
        GlyphInfo glyph;
        glyph.face = static_cast<std::uint16_t>(faceIndex);
        glyph.index = index;
        // On failure the glyph goes back with an empty block and zero advance, and Glyph caches it
        // like any other.
        if (FT_Load_Glyph(face.face, index, FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_LIGHT) != 0)
            return glyph;
        const FT_GlyphSlot slot = face.face->glyph;
        // FreeType gives 26.6 fixed point: 640 is 10 pixels. Set before the return for empty
        // pictures, so that a space still moves the pen.
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        if (width == 0 || height == 0) return glyph;
        scratch.assign(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y) {
            // A negative pitch means the bottom row comes first in memory: with 10 rows and a
            // pitch of -16, the top row starts at byte 144.
            const unsigned char* row = bitmap.pitch >= 0
                                           ? bitmap.buffer + y * bitmap.pitch
                                           : bitmap.buffer + (height - 1 - y) * -bitmap.pitch;
            for (int x = 0; x < width; ++x) {
                std::uint8_t value = 0;
                // Monochrome rows pack 8 pixels to a byte, leftmost in the high bit: x = 10 reads
                // byte 1 with mask 0x20. Pixel modes other than these two leave 0.
                if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                    value = row[x];
                else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                    value = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                scratch[static_cast<std::size_t>(y) * width + x] = value;
            }
        }
        Store(width, height, scratch.data(), width, glyph.block);
        return glyph;
    }
};

FontStack::FontStack(const FontStackDef& def) : impl_(std::make_unique<Impl>(def)) {}
FontStack::~FontStack() = default;

int FontStack::FaceCount() const {
    return static_cast<int>(impl_->faces.size());
}

std::string FontStack::FaceName(int face) const {
    if (face < 0 || face >= FaceCount()) return {};
    return impl_->faces[static_cast<std::size_t>(face)].name;
}

// May add a face to the stack, but a failed search neither counts nor warns; only Glyph does that.
bool FontStack::Covers(char32_t c) {
    if (IsInvisible(c)) return true;
    std::uint32_t index = 0;
    return impl_->FindFace(c, index) >= 0;
}

GlyphInfo FontStack::Glyph(char32_t c, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const std::uint64_t key = GlyphKey(c, pixelSize);
    if (auto found = impl_->glyphs.find(key); found != impl_->glyphs.end()) return found->second;

    GlyphInfo glyph;
    std::uint32_t index = 0;
    if (IsInvisible(c)) {
        glyph.face = 0xFFFF;
    } else if (const int face = impl_->FindFace(c, index); face >= 0) {
        glyph = impl_->Rasterise(face, index, pixelSize);
    } else {
        // A missing character is counted once, whatever sizes it is asked for in. The first 16 are
        // named, the 17th logs the closing line and later ones are silent.
        if (impl_->notFound.insert(c).second) {
            ++missingLookups_;
            if (impl_->warnings < kMaxMissingWarnings) {
                Log(LogLevel::Warning,
                    "text: no installed font has the character U+%04X; it shows as a box",
                    static_cast<unsigned>(c));
            } else if (impl_->warnings == kMaxMissingWarnings) {
                Log(LogLevel::Warning, "text: further characters without a font go unreported");
            }
            ++impl_->warnings;
        }
        glyph = impl_->BoxGlyph(pixelSize);
    }
    // Cached only after drawing, because Store may empty the whole map on the way.
    impl_->glyphs.emplace(key, glyph);
    return glyph;
}

float FontStack::Kerning(const GlyphInfo& left, const GlyphInfo& right, int pixelSize) {
    if (left.face != right.face || left.face >= impl_->faces.size()) return 0.0f;
    Impl::Face& face = impl_->faces[left.face];
    if (!FT_HAS_KERNING(face.face)) return 0.0f;
    // FT_Get_Kerning scales to the face's current size, which has to be the clamped one the glyphs
    // were drawn at.
    impl_->SetSize(face, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face.face, left.index, right.index, FT_KERNING_DEFAULT, &delta) != 0)
        return 0.0f;
    return static_cast<float>(delta.x) / 64.0f;
}

LineMetrics FontStack::Metrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    LineMetrics metrics;
    // Without a face the measures are proportions of the size: 20 pixels give 16 up, 4 down and 24
    // between baselines.
    if (impl_->faces.empty()) {
        metrics.ascender = 0.8f * pixelSize;
        metrics.descender = -0.2f * pixelSize;
        metrics.lineHeight = 1.2f * pixelSize;
        return metrics;
    }
    Impl::Face& face = impl_->faces.front();
    impl_->SetSize(face, pixelSize);
    const FT_Size_Metrics& m = face.face->size->metrics;
    metrics.ascender = static_cast<float>(m.ascender) / 64.0f;
    metrics.descender = static_cast<float>(m.descender) / 64.0f;
    metrics.lineHeight = static_cast<float>(m.height) / 64.0f;
    return metrics;
}

const TextureAtlas& FontStack::Atlas() const {
    return impl_->atlas;
}

}  // namespace engine
