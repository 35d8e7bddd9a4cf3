#pragma once
// One atlas on the GPU: a texture that follows a CPU-side Bitmap (text/bitmap.h), sent again
// only when the bitmap's version or the bitmap itself changes. The texture name is made and
// freed by its owner (GlUiRenderer); this keeps only what was last uploaded into it.

#include <cstdint>

#include "engine/text/bitmap.h"

namespace engine::ui_gl {

class AtlasTexture {
public:
    explicit AtlasTexture(unsigned texture) : texture_(texture) {}

    // Brings the texture up to date with `bitmap` and leaves it bound on unit 0. Returns true
    // when it holds a picture to draw with; false (warned about once per version) for a missing,
    // empty, inconsistent or too large bitmap. Counts uploads in `uploads`.
    bool Sync(const Bitmap* bitmap, int maxTextureSize, std::uint64_t& uploads);

private:
    bool Upload(const Bitmap& bitmap, int maxTextureSize);

    unsigned texture_ = 0;
    const Bitmap* bitmap_ = nullptr;  // what was last uploaded (or refused), and its version
    std::uint64_t version_ = 0;
    bool usable_ = false;
    int width_ = 0, height_ = 0;  // the texture's storage
    PixelFormat format_ = PixelFormat::Rgba8;
};

}  // namespace engine::ui_gl
