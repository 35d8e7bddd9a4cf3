#pragma once
// The ears of the player; the game puts one on each camera. Of the enabled listeners on active
// objects the earliest added one hears, at its object's place, facing its object's forward (+z)
// with its up (+y). With no such listener nothing is heard (sources still play on, silently).

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
