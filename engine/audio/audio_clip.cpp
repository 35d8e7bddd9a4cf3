/*
 * Derives a clip's length: 44100 samples at 22050 give 2.0 seconds.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

double AudioClip::Duration() const {
    if (!Playable()) return 0.0;
    return static_cast<double>(samples.size()) / sampleRate;
}

}  // namespace engine
