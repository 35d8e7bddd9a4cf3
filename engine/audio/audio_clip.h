#pragma once
// A sound clip: mono 16-bit PCM samples at a sample rate. A clip is made once (by code,
// see synth.h), shared by every source that plays it and never changed after.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name{};                 // the resource path it is registered under, or empty
    int sampleRate = 22050;             // samples per second [22050]
    std::vector<std::int16_t> samples;  // mono, full scale is +-32767 [none]

    bool Playable() const { return sampleRate > 0 && !samples.empty(); }
    double Duration() const;  // seconds; 0 when not playable
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace engine
