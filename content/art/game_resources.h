#pragma once
// Everything the game registers before its first scene loads: the drones' paints, the synthesised
// clips and the interface's pictures, into the libraries the running game keeps for the whole run
// (an engine::Application's Materials(), Clips() and Sprites()).

#include "engine/audio/clip_library.h"
#include "engine/render/material.h"
#include "engine/ui/sprite_library.h"

namespace velkor::content {

void RegisterGameResources(engine::MaterialLibrary& materials, engine::ClipLibrary& clips,
                           engine::SpriteLibrary& sprites);

}  // namespace velkor::content
