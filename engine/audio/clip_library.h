#pragma once
// Clips by resource path. The library starts empty; the game registers its clips (made at start,
// see synth.h) before the first scene loads, and a component loads the clip it needs at set-up
// and holds it.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_clip.h"

namespace engine {

class ClipLibrary {
public:
    // Registers (or replaces) the clip at `path`; its name becomes the path.
    SharedClip Register(std::string_view path, AudioClip clip);
    // The clip at `path`, or nullptr with one warning per unknown path.
    SharedClip Find(std::string_view path);
    std::size_t Size() const { return clips_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, SharedClip, Hash, std::equal_to<>> clips_;
    std::unordered_set<std::string, Hash, std::equal_to<>> warned_;
};

}  // namespace engine
