#pragma once
// The command line every program on the engine takes, and its help.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;               // no window, no sound; fixed frame time
    bool automation = false;             // JSON commands on stdin steer the frames (--automation)
    std::optional<std::int64_t> frames;  // stop after this many frames
    int scene = 0;                       // scene index to start in
    std::filesystem::path dataDir;       // empty: the default data folder
    std::uint64_t seed = 1;              // seed of the random source
    std::filesystem::path screenshot;    // a PNG of the last frame of a --frames run
    bool fullscreen = false;
    int screenWidth = 1280;
    int screenHeight = 720;
};

// The program the options belong to, as its help and its messages name it.
struct ProgramDef {
    std::string command = "game";  // its name on the command line ["game"]
    std::string blurb;             // one line on what it is, under the usage line [none]
    std::string sceneNames;        // what the scene indexes are ("0 title, 1 level one") [none]
};

struct ParsedLaunchOptions {
    LaunchOptions options;
    std::string error;  // empty when the command line was understood
};

// Reads argv[1..]. Numbers are checked: no sign where none belongs, no trailing characters, no
// overflow. The first problem found is described in `error`.
ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments,
                                       const ProgramDef& program = {});
// The usage line, the blurb and one line per option.
std::string LaunchOptionsHelp(const ProgramDef& program);

}  // namespace engine
