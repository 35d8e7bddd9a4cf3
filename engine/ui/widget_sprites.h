#pragma once
// The interface's own sprites, drawn by code when the UI resources are made and registered by
// name: what the widgets are drawn with, and plain shapes. White ones take the image's tint.
//
//   white                   plain block (the sprite library's own)
//   panel, panel_outline    rounded panel and its frame (nine-sliced)
//   selection_frame         the keys' highlight: a ring with a soft glow, around a widget (sliced)
//   selection_frame_inside  the same ring inside a panel-cornered widget's edge (sliced)
//   button, bar             pill-shaped button face and bar (nine-sliced)
//   circle, ring, glow      disc, ring, soft round glow
//   arrow_up, arrow_down, arrow_left, arrow_right    chevrons
//   check                   a toggle's check mark
//
// A game adds its own pictures to the same library (sprite_painter.h draws them).

#include "engine/ui/sprite_library.h"

namespace engine {

inline constexpr float kIconStroke = 14.0f;  // line width of the chevrons and the check, texels

void AddWidgetSprites(SpriteLibrary& library);

}  // namespace engine
