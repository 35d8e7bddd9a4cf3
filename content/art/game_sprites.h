#pragma once
// The game's pictures, drawn by code at start and registered by name beside the interface's own
// sprites (engine/ui/widget_sprites.h). White ones take the image's tint; the coin and the
// battery indicator have their own colours.
//
//   pointer                               the prize wheel's pointer
//   stick_frame, stick_knob, stick_pad    touch-stick frame, knob, arcade pad
//   coin, star, lock, wheel
//   battery, battery_segment              the battery's shell and one of its segments
//   battery_5 … battery_1                 the battery indicator by segments left (red when low)
//   cross, gear, pause, play, home, restart, camera, leaderboard, sound_on, sound_off

#include "engine/ui/sprite_library.h"

namespace velkor::content {

void RegisterGameSprites(engine::SpriteLibrary& library);

}  // namespace velkor::content
