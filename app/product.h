#pragma once
// What the game says about itself: its name and version (--version), and how its command line
// introduces it (--help and the messages about scenes).

#include "engine/app/launch_options.h"

namespace velkor {

inline constexpr const char* kProductName = "Velkor";
const char* ProductVersion();  // from the build

// "velkor", the line under the usage and the three scenes.
const engine::ProgramDef& Program();

}  // namespace velkor
