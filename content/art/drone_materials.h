#pragma once
// The drones' paints, registered under the drone catalogue's paths (game/core/drone_catalogue.h):
// the eight propeller colours and the ten skins of every drone. A skin's first colour word is its
// base colour, which the body wears; the second is its accent, for the trim. A single word paints
// both.
//
//   RegisterDroneMaterials   every skin of every drone and every propeller colour
//   NamedColor               the paint a colour word stands for ("Gold", "Black", ...)
//   TwoToneFromName          "BlackGold" -> base black, accent gold; "Gold" -> both gold

#include <string_view>

#include "engine/render/material.h"

namespace velkor::content {

void RegisterDroneMaterials(engine::MaterialLibrary& materials);

// False for a word that is not one of the paints (the words are capitalised: "Gold").
bool NamedColor(std::string_view word, engine::Color& color);
// Sets the base and accent colours and the base paint's glossiness; false for unknown words.
bool TwoToneFromName(std::string_view colorWords, engine::Material& material);

}  // namespace velkor::content
