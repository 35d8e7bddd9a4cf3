#pragma once
// The race's two sounds, a gate passed and the race won. The drone assembler on "GameManager"
// creates them on the player's drone and implements this; a gate finds it there as a component
// (GetComponent<RaceSounds>()). Either may be missing (a scene without sound).

#include "engine/audio/audio_source.h"

namespace velkor::racing {

class RaceSounds {
public:
    virtual engine::AudioSource* CheckpointSound() const = 0;
    virtual engine::AudioSource* SuccessSound() const = 0;

protected:
    RaceSounds() = default;
    RaceSounds(const RaceSounds&) = default;
    RaceSounds& operator=(const RaceSounds&) = default;
    ~RaceSounds() = default;
};

}  // namespace velkor::racing
