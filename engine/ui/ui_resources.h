#pragma once
// What every scene's interface draws with, made once at start and kept for the whole run: the
// font stack (with its glyph atlas) and the sprite library (with the interface's own sprites, to
// which the game adds its pictures).

#include "engine/text/font_stack.h"
#include "engine/ui/sprite_library.h"

namespace engine {

struct UiResourcesDef {
    FontStackDef fonts;         // [Noto Sans, then Noto Sans CJK for Japanese and Korean]
    bool widgetSprites = true;  // draw the interface's own sprites (widget_sprites.h) [yes]
};

class UiResources {
public:
    explicit UiResources(const UiResourcesDef& def = {});
    FontStack& Fonts() { return fonts_; }
    SpriteLibrary& Sprites() { return sprites_; }

private:
    FontStack fonts_;
    SpriteLibrary sprites_;
};

}  // namespace engine
