/*
 * Takes track and gate numbers out of object names by cutting at "Checkpoint" and removing the
 * fixed words; the numeric readers share one strict parser.
 */
#include "game/racing/track_names.h"

#include <charconv>
#include <string>

namespace velkor::racing {
namespace {

constexpr std::string_view kTrack = "Track";
constexpr std::string_view kCheckpoint = "Checkpoint";
constexpr std::string_view kTrackLine = "TrackLine";
constexpr std::string_view kPad = "Nusileidimas";

// `text` without any occurrence of `word`, as a decimal number; 0 unless all of it is digits.
int NumberWithout(std::string_view text, std::string_view word) {
    std::string rest(text);
    // Each search restarts at the beginning, so a word formed by closing the gap is removed too.
    for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word))
        rest.erase(at, word.size());
    int value = 0;
    const char* end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, value);
    // Empty text, overflow and trailing characters all end here: "3b" stops at the b and gives 0,
    // not 3.
    if (error != std::errc{} || stop != end || value < 0) return 0;
    return value;
}

}  // namespace

int GateTrackNumber(std::string_view name) {
    const std::size_t at = name.find(kCheckpoint);
    if (at == std::string_view::npos) return 0;
    return NumberWithout(name.substr(0, at), kTrack);
}

// "Track2Checkpoint13" is cut to "Checkpoint13", which gives 13.
int GateNumber(std::string_view name) {
    const std::size_t at = name.find(kCheckpoint);
    if (at == std::string_view::npos) return 0;
    return NumberWithout(name.substr(at), kCheckpoint);
}

int LineTrackNumber(std::string_view name) {
    return NumberWithout(name, kTrackLine);
}

// The result views the caller's characters, so it must not outlive them.
std::string_view PadTrackText(std::string_view name) {
    return name.starts_with(kPad) ? name.substr(kPad.size()) : name;
}

}  // namespace velkor::racing
