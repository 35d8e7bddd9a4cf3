#pragma once
// Sprites by name: pictures packed into one RGBA atlas that the renderer uploads as a texture.
// The interface's own sprites are drawn by code at start (widget_sprites.h); the game adds its
// pictures, and may replace one under the same name.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/texture_atlas.h"

namespace engine {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct Sprite {
    std::string name;
    AtlasBlock block;  // texels in the sprite atlas
    // Nine-slice borders in texels (left, bottom, right, top): a sliced image keeps these
    // margins at their size and stretches the middle.
    Vec4 border{0.0f};
    float pixelsPerUnit = 2.0f;  // texels per canvas unit: drawn at twice the size for s <= 2
};

class SpriteLibrary {
public:
    SpriteLibrary();  // holds only "white", a plain block for untextured quads

    // Adds `rgba` (width x height texels, rows top-down, straight alpha) under `name`; a name
    // already taken now means the new picture. kNoSprite when the atlas has no room.
    SpriteId Add(std::string_view name, int width, int height,
                 const std::vector<std::uint8_t>& rgba, Vec4 border = Vec4{0.0f},
                 float pixelsPerUnit = 2.0f);
    SpriteId Find(std::string_view name) const;  // kNoSprite when none has that name
    const Sprite& Get(SpriteId id) const { return sprites_[static_cast<std::size_t>(id)]; }
    SpriteId White() const { return white_; }
    std::vector<std::string> Names() const;  // every registered name, sorted

    const Bitmap& Image() const { return atlas_.Image(); }
    // Bumps when a name is added or re-pointed: images look their sprite up again.
    std::uint32_t Generation() const { return generation_; }

private:
    TextureAtlas atlas_;
    std::vector<Sprite> sprites_;
    std::map<std::string, SpriteId, std::less<>> byName_;
    SpriteId white_ = kNoSprite;
    std::uint32_t generation_ = 1;
};

}  // namespace engine
