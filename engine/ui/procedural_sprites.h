#pragma once
// The game's sprites, drawn by code at start and registered by name (white ones are coloured by
// the image's tint; the coin has its own colours):
//
//   white                 plain block
//   panel, panel_outline  rounded panel and its frame (nine-sliced)
//   selection_frame       the keys' highlight: a ring with a soft glow, around a widget (sliced)
//   selection_frame_inside  the same ring inside a panel-cornered widget's edge (sliced)
//   button, bar           pill-shaped button face and bar (nine-sliced)
//   circle, ring, glow    disc, ring, soft round glow
//   arrow_up, arrow_down, arrow_left, arrow_right, pointer    chevrons; the wheel's pointer
//   stick_frame, stick_knob, stick_pad                         touch-stick frame, knob, arcade pad
//   coin, battery, battery_segment, lock, star, wheel
//   battery_5 … battery_1   the battery indicator by segments left (own colours, red when low)
//   check, cross, gear, pause, play, home, restart, camera, leaderboard, sound_on, sound_off

#include "engine/ui/sprite_library.h"

namespace engine {

void AddProceduralSprites(SpriteLibrary& library);

}  // namespace engine
