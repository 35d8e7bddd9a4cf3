#pragma once
// What the interface asks a renderer to draw each frame: textured, tinted quads in screen
// pixels, back to front.
//
// A renderer draws every quad in order with its atlas, multiplying the texel by the tint,
// blending with straight alpha (source alpha, one minus source alpha), and scissoring to the
// quad's clip rect. The sprite atlas is RGBA; the glyph atlas holds coverage only and is drawn
// as white with that alpha (a texture swizzle of (1, 1, 1, r) does it in one shader). Upload an
// atlas again when its Bitmap::version differs from the one uploaded; rebuild vertex buffers
// when the list's version differs from the last one drawn.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/bitmap.h"

namespace engine {

enum class UiAtlas : std::uint8_t { Sprites, Glyphs };

struct UiQuad {
    // Corners in screen pixels (origin bottom-left): bottom-left, bottom-right, top-right,
    // top-left of the quad as laid out (a turned or scaled object turns and scales them).
    Vec2 corners[4];
    // Atlas coordinates (0 to 1) at corners[0] and corners[2]; the other two corners take one
    // coordinate from each. v counts down from the atlas's top row.
    Vec2 uv0{0.0f}, uv1{1.0f};
    Color tint;
    Vec4 clip{0.0f};  // scissor rect in screen pixels: min x, min y, max x, max y
    UiAtlas atlas = UiAtlas::Sprites;
};

struct UiDrawList {
    std::vector<UiQuad> quads;  // back to front
    const Bitmap* sprites = nullptr;
    const Bitmap* glyphs = nullptr;
    int screenWidth = 0, screenHeight = 0;
    std::uint64_t version = 0;  // bumps whenever the quads change
};

}  // namespace engine
