#pragma once
// Clips by resource path. The game's own clips are synthesised at start-up and registered under
// the paths below; a component loads the clip it needs at set-up and holds it.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_clip.h"

namespace engine {

// --- The game's clips (RegisterGameClips) -------------------------------------------------------
inline constexpr std::string_view kRotorClip = "Sounds/rotor";            // rotor hum, loops
inline constexpr std::string_view kCheckpointClip = "Sounds/checkpoint";  // a gate was passed
inline constexpr std::string_view kSuccessClip = "Sounds/success";        // the race is finished
inline constexpr std::string_view kGameOverClip = "Sounds/gameOver";      // the drone crashed

class ClipLibrary {
public:
    // Registers (or replaces) the clip at `path`; its name becomes the path.
    SharedClip Register(std::string_view path, AudioClip clip);
    // The clip at `path`, or nullptr with one warning per unknown path.
    SharedClip Find(std::string_view path);
    std::size_t Size() const { return clips_.size(); }

    // Synthesises the four clips above and registers them (a few milliseconds).
    void RegisterGameClips();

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
