/*
 * Copies a CPU bitmap into a GL texture when its address or version differs from the last one
 * seen. Sync decides whether a copy is due; Upload checks the bitmap, then allocates storage or
 * overwrites what is there. Refusals are remembered like successes, so a bad bitmap is not tried
 * again until its address or version changes.
 */
#include "engine/ui_gl/gl_ui_atlas.h"

#include <epoxy/gl.h>

#include "engine/base/log.h"

namespace engine::ui_gl {

bool AtlasTexture::Sync(const Bitmap* bitmap, int maxTextureSize, std::uint64_t& uploads) {
    if (!bitmap) return false;
    // Bound before the comparison because Upload's GL calls act on the bound texture; the caller
    // selects unit 0 beforehand.
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (bitmap == bitmap_ && bitmap->version == version_) return usable_;
    bitmap_ = bitmap;
    version_ = bitmap->version;
    usable_ = Upload(*bitmap, maxTextureSize);
    if (usable_) ++uploads;
    return usable_;
}

bool AtlasTexture::Upload(const Bitmap& bitmap, int maxTextureSize) {
    // Negative sizes count as zero here, since casting them to size_t would wrap to huge values.
    const std::size_t needed = static_cast<std::size_t>(bitmap.width > 0 ? bitmap.width : 0) *
                               static_cast<std::size_t>(bitmap.height > 0 ? bitmap.height : 0) *
                               static_cast<std::size_t>(bitmap.BytesPerTexel());
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;  // nothing drawn into it yet
    if (bitmap.width > maxTextureSize || bitmap.height > maxTextureSize) {
        Log(LogLevel::Error, "ui: a %d x %d atlas is larger than this GPU's %d-texel textures",
            bitmap.width, bitmap.height, maxTextureSize);
        return false;
    }
    // GL reads this many bytes through a bare pointer, so a shorter vector would be read past its
    // end.
    if (bitmap.pixels.size() < needed) {
        Log(LogLevel::Error, "ui: a %d x %d atlas has %zu bytes of pixels, not %zu", bitmap.width,
            bitmap.height, bitmap.pixels.size(), needed);
        return false;
    }

    const bool coverage = bitmap.format == PixelFormat::Alpha8;
    const GLenum internal = coverage ? GL_R8 : GL_RGBA8;
    const GLenum layout = coverage ? GL_RED : GL_RGBA;
    // With the default of 4, GL would step 8 bytes per row through a 5-texel coverage bitmap and
    // skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // coverage rows are any number of bytes long
    // The stored size starts at 0 x 0, so the first accepted bitmap takes this branch and gets
    // both storage and swizzle.
    if (bitmap.width != width_ || bitmap.height != height_ || bitmap.format != format_) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), bitmap.width, bitmap.height, 0,
                     layout, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        width_ = bitmap.width;
        height_ = bitmap.height;
        format_ = bitmap.format;
        // Coverage is drawn as white with that alpha, so one shader samples both atlases.
        const GLint swizzle[4] = {coverage ? GL_ONE : GL_RED, coverage ? GL_ONE : GL_GREEN,
                                  coverage ? GL_ONE : GL_BLUE, coverage ? GL_RED : GL_ALPHA};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, layout,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // GL's default, as the rest of the frame expects
    return true;
}

}  // namespace engine::ui_gl
