/*
 * Fills the three libraries with content built in code; no call uses what another registered, so
 * their order is free.
 */
#include "content/art/game_resources.h"

#include "content/art/drone_materials.h"
#include "content/art/game_clips.h"
#include "content/art/game_sprites.h"

namespace velkor::content {

void RegisterGameResources(engine::MaterialLibrary& materials, engine::ClipLibrary& clips,
                           engine::SpriteLibrary& sprites) {
    RegisterDroneMaterials(materials);
    RegisterGameClips(clips);
    RegisterGameSprites(sprites);
}

}  // namespace velkor::content
