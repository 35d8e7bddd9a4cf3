#pragma once
// The game's sound clips by resource path: the content synthesises them at start and registers
// them under these paths; the session and the drones load them from the clip library.

#include <string_view>

namespace velkor {

inline constexpr std::string_view kRotorClip = "Sounds/rotor";            // rotor hum, loops
inline constexpr std::string_view kCheckpointClip = "Sounds/checkpoint";  // a gate was passed
inline constexpr std::string_view kSuccessClip = "Sounds/success";        // the race is finished
inline constexpr std::string_view kGameOverClip = "Sounds/gameOver";      // the drone crashed

}  // namespace velkor
