/*
 * Packs pictures into one atlas and hands out ids that are indices into a list which only grows.
 * Names map to ids separately, so replacing a picture re-points the name, and the generation count
 * tells users to look it up again.
 */
#include "engine/ui/sprite_library.h"

#include "engine/base/log.h"

namespace engine {

SpriteLibrary::SpriteLibrary() : atlas_(TextureAtlasDef{PixelFormat::Rgba8, 1024, 1024, 4096, 2}) {
    white_ = Add("white", 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
}

SpriteId SpriteLibrary::Add(std::string_view name, int width, int height,
                            const std::vector<std::uint8_t>& rgba, Vec4 border,
                            float pixelsPerUnit) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log(LogLevel::Warning, "ui: sprite '%.*s' has no picture of its size; not added",
            static_cast<int>(name.size()), name.data());
        return kNoSprite;
    }
    Sprite sprite;
    sprite.name = std::string(name);
    sprite.border = border;
    // Zero, negative and not-a-number densities become 1.
    sprite.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    if (!atlas_.Allocate(width, height, sprite.block)) {
        Log(LogLevel::Warning, "ui: no room for sprite '%s' in the sprite atlas",
            sprite.name.c_str());
        return kNoSprite;
    }
    atlas_.Write(sprite.block, rgba.data(), width * 4);
    const auto id = static_cast<SpriteId>(sprites_.size());
    sprites_.push_back(std::move(sprite));
    // The earlier sprite and its atlas block stay, so ids already handed out still work with Get.
    byName_.insert_or_assign(std::string(name), id);
    ++generation_;
    return id;
}

SpriteId SpriteLibrary::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? kNoSprite : found->second;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    // The map's order is what makes the names come out sorted.
    for (const auto& [name, id] : byName_)
        names.push_back(name);
    return names;
}

}  // namespace engine
