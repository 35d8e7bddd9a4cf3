/*
 * Paints a UI draw list on the CPU and saves the result as a PNG. Composite blends the quads in
 * list order over a float canvas filled with the background, then rounds it to 8-bit RGB; WritePng
 * passes those rows to libpng. Quads and clips have y pointing up while picture rows run from the
 * top, so y is flipped when a pixel is stored.
 */
#include "software_compositor.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui_test {
namespace {

using engine::Vec2;
using engine::Vec4;

// Bilinear, clamped to the edge, in [0, 1] per channel.
Vec4 Sample(const engine::Bitmap& atlas, Vec2 uv) {
    // Texel centres lie at half units, so the shift makes them whole numbers: at width 4, u = 0.5
    // gives x = 1.5, an even mix of texels 1 and 2.
    const float x = uv.x * static_cast<float>(atlas.width) - 0.5f;
    const float y = uv.y * static_cast<float>(atlas.height) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto texel = [&](int tx, int ty) {
        // At u = 0 the left neighbour is texel -1; clamping repeats the edge instead of reading
        // outside the bitmap.
        tx = std::clamp(tx, 0, atlas.width - 1);
        ty = std::clamp(ty, 0, atlas.height - 1);
        const std::uint8_t* t = atlas.Texel(tx, ty);
        // A one-channel texel is coverage only: white here, so the tint alone sets the colour.
        if (atlas.format == engine::PixelFormat::Alpha8)
            return Vec4{1.0f, 1.0f, 1.0f, t[0] / 255.0f};
        return Vec4{t[0], t[1], t[2], t[3]} / 255.0f;
    };
    const Vec4 top = texel(x0, y0) * (1.0f - fx) + texel(x0 + 1, y0) * fx;
    const Vec4 bottom = texel(x0, y0 + 1) * (1.0f - fx) + texel(x0 + 1, y0 + 1) * fx;
    return top * (1.0f - fy) + bottom * fy;
}

}  // namespace

Picture Composite(const engine::UiDrawList& list, engine::Color background) {
    Picture picture;
    picture.width = list.screenWidth;
    picture.height = list.screenHeight;
    std::vector<Vec4> pixels(static_cast<std::size_t>(picture.width) * picture.height,
                             Vec4{background.r, background.g, background.b, 1.0f});
    for (const engine::UiQuad& q : list.quads) {
        const engine::Bitmap& atlas =
            q.atlas == engine::UiAtlas::Glyphs ? *list.glyphs : *list.sprites;
        // The quad is a parallelogram: p = c0 + s (c1 - c0) + t (c3 - c0).
        const Vec2 o = q.corners[0], e1 = q.corners[1] - o, e2 = q.corners[3] - o;
        const float det = e1.x * e2.y - e1.y * e2.x;
        // A quad with no area covers nothing, and its det would be a zero divisor below.
        if (std::abs(det) < 1e-9f) continue;
        Vec2 lo = o, hi = o;
        for (const Vec2& c : q.corners)
            lo = glm::min(lo, c), hi = glm::max(hi, c);
        // The loops cover the quad's bounding box cut to the clip and the screen; if these don't
        // overlap, the range is empty and nothing is drawn.
        const int x0 = std::max(
            {0, static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(q.clip.x))});
        const int y0 = std::max(
            {0, static_cast<int>(std::floor(lo.y)), static_cast<int>(std::floor(q.clip.y))});
        const int x1 = std::min({picture.width, static_cast<int>(std::ceil(hi.x)),
                                 static_cast<int>(std::ceil(q.clip.z))});
        const int y1 = std::min({picture.height, static_cast<int>(std::ceil(hi.y)),
                                 static_cast<int>(std::ceil(q.clip.w))});
        const Vec4 tint{q.tint.r, q.tint.g, q.tint.b, q.tint.a};
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                // Tested at the pixel's centre, with the low edges inside and the high ones
                // outside, so clips that share an edge never both take a pixel.
                if (p.x < q.clip.x || p.y < q.clip.y || p.x >= q.clip.z || p.y >= q.clip.w)
                    continue;
                const Vec2 d = p - o;
                // Solves d = s e1 + t e2 by Cramer's rule. With e1 = (10, 0), e2 = (0, 20) and d =
                // (5, 5), det is 200, s is 0.5 and t is 0.25. A mirrored quad has a negative det,
                // and the signs cancel.
                const float s = (d.x * e2.y - d.y * e2.x) / det;
                const float t = (e1.x * d.y - e1.y * d.x) / det;
                if (s < 0.0f || s > 1.0f || t < 0.0f || t > 1.0f) continue;
                const Vec4 c = Sample(atlas, q.uv0 + (q.uv1 - q.uv0) * Vec2{s, t}) * tint;
                Vec4& dst =
                    pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width + x];
                // Source-over with straight alpha; the canvas stays opaque.
                dst = Vec4{engine::Vec3{c} * c.a + engine::Vec3{dst} * (1.0f - c.a), 1.0f};
            }
        }
    }
    picture.rgb.resize(pixels.size() * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        for (int k = 0; k < 3; ++k)
            picture.rgb[i * 3 + k] =
                static_cast<std::uint8_t>(std::clamp(pixels[i][k], 0.0f, 1.0f) * 255.0f + 0.5f);
    return picture;
}

bool WritePng(const Picture& picture, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here, so this branch also cleans up after a failure
    // in any png call below.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < picture.height; ++row)
        png_write_row(png, &picture.rgb[static_cast<std::size_t>(row) * picture.width * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a write error may show only here.
    return std::fclose(file) == 0;
}

}  // namespace ui_test
