#pragma once
// A picture that hands out rectangular blocks for glyphs or sprites and grows on demand.
//
// Blocks are packed on shelves (rows of blocks of similar height). When no shelf has room the
// picture doubles (width and height in turn) up to its largest size, keeping every block where
// it was; texel coordinates stay valid, normalised ones must be recomputed from the new size.
// At the largest size a full atlas refuses; its owner may Clear() it, which bumps Epoch() so
// every block handed out before is known to be gone.

#include <cstdint>
#include <vector>

#include "engine/text/bitmap.h"

namespace engine {

struct AtlasBlock {
    int x = 0, y = 0, width = 0, height = 0;  // texels; y counts down from the top row
};

struct TextureAtlasDef {
    PixelFormat format = PixelFormat::Alpha8;
    int initialWidth = 512;   // texels [512]
    int initialHeight = 512;  // texels [512]
    int maxSize = 4096;       // largest width and height, texels [4096]
    int padding = 1;          // empty texels around each block, so filtering never bleeds [1]
};

class TextureAtlas {
public:
    explicit TextureAtlas(const TextureAtlasDef& def = {});

    // Finds room for a width x height block (growing when needed); false when it cannot fit.
    bool Allocate(int width, int height, AtlasBlock& block);
    // Copies `source` (rows top-down, the atlas's own format) into a block and bumps the version.
    void Write(const AtlasBlock& block, const std::uint8_t* source, int sourceStride);
    void Clear();  // forgets every block, clears the texels, bumps Epoch()

    const Bitmap& Image() const { return image_; }
    Bitmap& MutableImage() { return image_; }  // for painting into blocks; bump the version
    std::uint32_t Epoch() const { return epoch_; }

private:
    struct Shelf {
        int y, height, nextX;
    };
    bool TryPlace(int width, int height, AtlasBlock& block);
    bool Grow();

    TextureAtlasDef def_;
    Bitmap image_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    std::uint32_t epoch_ = 1;
};

}  // namespace engine
