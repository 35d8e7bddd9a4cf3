#include "engine/ui/ui_resources.h"

#include "engine/ui/procedural_sprites.h"

namespace engine {

UiResources::UiResources(const UiResourcesDef& def) : fonts_(def.fonts) {
    if (def.proceduralSprites) AddProceduralSprites(sprites_);
}

}  // namespace engine
