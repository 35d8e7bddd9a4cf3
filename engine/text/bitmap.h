#pragma once
// A CPU-side picture: the glyph atlas and the sprite atlas are kept in these, and a renderer
// uploads them. Rows run from the top of the picture down; (0, 0) is the top-left texel.

#include <cstdint>
#include <vector>

namespace engine {

enum class PixelFormat : std::uint8_t {
    Alpha8,  // one byte of coverage per texel; draw as white with that alpha
    Rgba8,   // four bytes per texel, straight (not premultiplied) alpha
};

struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    std::vector<std::uint8_t> pixels;  // width * height * BytesPerTexel(), row after row
    // Bumps whenever a texel or the size changes: a renderer re-uploads when it differs from
    // the version it last uploaded.
    std::uint64_t version = 1;

    int BytesPerTexel() const { return format == PixelFormat::Alpha8 ? 1 : 4; }
    std::uint8_t* Texel(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * BytesPerTexel()];
    }
    const std::uint8_t* Texel(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * BytesPerTexel()];
    }
};

}  // namespace engine
