/*
 * Turns block requests into places in a zeroed bitmap: Allocate tries the shelves, grows the
 * picture and tries again until the block fits or growth stops, and Write fills a placed block.
 * Two counters report what happened: the image version moves on growth, writes and clears, the
 * epoch on clears alone.
 */
#include "engine/text/texture_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

TextureAtlas::TextureAtlas(const TextureAtlasDef& def) : def_(def) {
    // Raised to 16 first, because std::clamp needs its upper limit to be no less than the lower
    // one.
    def_.maxSize = std::max(def_.maxSize, 16);
    image_.format = def_.format;
    image_.width = std::clamp(def_.initialWidth, 16, def_.maxSize);
    image_.height = std::clamp(def_.initialHeight, 16, def_.maxSize);
    image_.pixels.assign(
        static_cast<std::size_t>(image_.width) * image_.height * image_.BytesPerTexel(), 0);
}

bool TextureAtlas::TryPlace(int width, int height, AtlasBlock& block) {
    const int w = width + 2 * def_.padding;
    const int h = height + 2 * def_.padding;
    // The lowest shelf that fits and wastes the least height.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < h || shelf.nextX + w > image_.width) continue;
        // With h = 20 the limit is 20 + 10 + 2, so shelves 20 to 32 texels high qualify; on equal
        // heights the earliest shelf wins.
        if (shelf.height > h + h / 2 + 2) continue;  // far too tall: would waste a lot
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        if (nextShelfY_ + h > image_.height || w > image_.width) return false;
        shelves_.push_back(Shelf{nextShelfY_, h, 0});
        nextShelfY_ += h;
        best = &shelves_.back();
    }
    block = AtlasBlock{best->nextX + def_.padding, best->y + def_.padding, width, height};
    best->nextX += w;
    return true;
}

bool TextureAtlas::Grow() {
    int newWidth = image_.width, newHeight = image_.height;
    // 512 x 512 becomes 1024 x 512, then 1024 x 1024. Extra width also gives the existing shelves
    // more room at their right end.
    if (newWidth <= newHeight && newWidth < def_.maxSize) {
        newWidth = std::min(newWidth * 2, def_.maxSize);
    } else if (newHeight < def_.maxSize) {
        newHeight = std::min(newHeight * 2, def_.maxSize);
    } else if (newWidth < def_.maxSize) {
        newWidth = std::min(newWidth * 2, def_.maxSize);
    } else {
        return false;
    }
    const int bpt = image_.BytesPerTexel();
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * newHeight * bpt, 0);
    // Copied row by row because a new width changes where each row starts in the buffer.
    for (int row = 0; row < image_.height; ++row)
        std::memcpy(&grown[static_cast<std::size_t>(row) * newWidth * bpt],
                    &image_.pixels[static_cast<std::size_t>(row) * image_.width * bpt],
                    static_cast<std::size_t>(image_.width) * bpt);
    image_.pixels.swap(grown);
    image_.width = newWidth;
    image_.height = newHeight;
    ++image_.version;
    return true;
}

// A block too big for maxSize is refused only after the picture has grown as far as it can, and it
// keeps that size.
bool TextureAtlas::Allocate(int width, int height, AtlasBlock& block) {
    if (width < 0 || height < 0) return false;
    while (!TryPlace(width, height, block))
        if (!Grow()) return false;
    return true;
}

void TextureAtlas::Write(const AtlasBlock& block, const std::uint8_t* source, int sourceStride) {
    const int bpt = image_.BytesPerTexel();
    for (int row = 0; row < block.height; ++row)
        std::memcpy(image_.Texel(block.x, block.y + row),
                    source + static_cast<std::ptrdiff_t>(row) * sourceStride,
                    static_cast<std::size_t>(block.width) * bpt);
    ++image_.version;
}

void TextureAtlas::Clear() {
    shelves_.clear();
    nextShelfY_ = 0;
    // The picture keeps its grown size; stale texels must go, since Write does not touch a block's
    // padding.
    std::fill(image_.pixels.begin(), image_.pixels.end(), 0);
    ++image_.version;
    ++epoch_;
}

}  // namespace engine
