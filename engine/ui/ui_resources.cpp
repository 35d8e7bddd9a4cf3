/*
 * Builds the font stack and, if asked, fills the sprite library.
 */
#include "engine/ui/ui_resources.h"

#include "engine/ui/widget_sprites.h"

namespace engine {

UiResources::UiResources(const UiResourcesDef& def) : fonts_(def.fonts) {
    if (def.widgetSprites) AddWidgetSprites(sprites_);
}

}  // namespace engine
