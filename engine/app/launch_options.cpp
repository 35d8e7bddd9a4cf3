/*
 * Turns command-line arguments into a LaunchOptions value or one error message, and builds the
 * matching help text. ParseLaunchOptions walks the arguments from left to right, writes each
 * accepted value straight into the result and returns at the first bad one. Rules that join two
 * options are checked after the walk, so the order of the options does not matter to them. Options
 * accepted before a failure stay in the result, so a caller has to look at the error first.
 */
#include "engine/app/launch_options.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

// Both limits are inclusive. std::from_chars skips no spaces, takes no leading plus and ignores
// the locale, so " 5" and "+5" are refused.
template <class Integer>
std::optional<Integer> ParseInteger(const std::string& text, Integer min, Integer max) {
    Integer value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // For "12abc" the parse stops at 'a', so ptr differs from end. On overflow from_chars leaves
    // value at 0, which could pass the range check, so ec has to be tested as well.
    if (text.empty() || ec != std::errc{} || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is no integer. Width and height are written only when both halves are valid.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = ParseInteger<int>(text.substr(0, x), 64, 16384);
    auto h = ParseInteger<int>(text.substr(x + 1), 64, 16384);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

// " (0 title, 1 level one)" after a mention of the scene index, or nothing.
std::string SceneNames(const ProgramDef& program) {
    return program.sceneNames.empty() ? std::string() : " (" + program.sceneNames + ")";
}

}  // namespace

ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments,
                                       const ProgramDef& program) {
    ParsedLaunchOptions result;
    LaunchOptions& o = result.options;
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the following argument and moves i past it, so the loop does not read it again as
        // an option. It does so even when that argument starts with dashes: "--scene --headless"
        // fails on "--headless" as an index.
        auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--automation") {
            o.automation = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--windowed") {
            // Shares one flag with --fullscreen, so the later of the two wins.
            o.fullscreen = false;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return fail("--frames needs a number of frames");
            auto n = ParseInteger<std::int64_t>(*v, 0, std::numeric_limits<std::int64_t>::max());
            if (!n)
                return fail("--frames needs a whole number of frames, 0 or more, not '" + *v + "'");
            // A count of 0 is still a given count: the optional then holds 0, which differs from
            // no --frames at all.
            o.frames = *n;
        } else if (arg == "--scene") {
            const std::string* v = value();
            if (!v) return fail("--scene needs a scene index");
            // The upper limit is a fixed 1000; the index is not compared with the scenes the
            // program names.
            auto n = ParseInteger<int>(*v, 0, 1000);
            if (!n)
                return fail("--scene needs a scene index" + SceneNames(program) + ", not '" + *v +
                            "'");
            o.scene = *n;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            // An empty path in dataDir stands for the default folder, so an empty argument is
            // treated like a missing one.
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--screenshot needs a file name");
            o.screenshot = *v;
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return fail("--seed needs a number");
            // For an unsigned type from_chars accepts no minus sign, so "-1" is refused instead of
            // wrapping to a huge seed.
            auto n = ParseInteger<std::uint64_t>(*v, 0, std::numeric_limits<std::uint64_t>::max());
            if (!n) return fail("--seed needs a whole number, 0 or more, not '" + *v + "'");
            o.seed = *n;
        } else if (arg == "--screensize") {
            const std::string* v = value();
            if (!v) return fail("--screensize needs a size such as 1280x720");
            if (!ParseScreenSize(*v, o.screenWidth, o.screenHeight))
                return fail("--screensize needs WIDTHxHEIGHT between 64 and 16384, not '" + *v +
                            "'");
        } else {
            return fail("unknown option '" + arg + "' (try --help)");
        }
    }
    // Tests whether a count was given, not its value, so "--frames 0" conflicts too.
    if (o.automation && o.frames)
        return fail("--automation runs frames as its commands ask; leave out --frames");
    // Together with the check above this also keeps --screenshot and --automation apart: one needs
    // --frames, the other forbids it.
    if (!o.screenshot.empty() && (!o.frames || o.headless))
        return fail(
            "--screenshot needs --frames N and a window (SDL_VIDEODRIVER=offscreen "
            "renders without a display)");
    return result;
}

// The option lines and the defaults in them are literals, so a change to the parser or to the
// LaunchOptions defaults has to be repeated here by hand.
std::string LaunchOptionsHelp(const ProgramDef& program) {
    std::string help = "Usage: " + program.command + " [options]\n";
    if (!program.blurb.empty()) help += program.blurb + "\n";
    return help +
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window or sound, at a fixed frame time\n"
           "  --frames N          stop after N frames\n"
           "  --scene K           start in scene K" +
           SceneNames(program) +
           "\n"
           "  --data-dir DIR      keep the save in DIR instead of the default data folder\n"
           "  --seed N            seed the random source (runs with the same seed repeat)\n"
           "  --screenshot FILE   with --frames N: write the last frame to FILE as PNG\n"
           "  --automation        take JSON commands on standard input, one a line, and answer\n"
           "                      each on standard output; time moves only when a command\n"
           "                      asks for frames (see docs/automation.md)\n"
           "  --fullscreen        start in desktop full screen\n"
           "  --windowed          start in a window (the default)\n"
           "  --screensize WxH    window size in pixels (default 1280x720)\n";
}

}  // namespace engine
