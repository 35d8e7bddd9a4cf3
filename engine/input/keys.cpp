/*
 * Maps keys to their names and back through one table indexed by the enum's value.
 */
#include <array>

#include "engine/input/input.h"

namespace engine {
namespace {

// The order must match the Key enum exactly; a swapped pair would compile and misname both keys.
constexpr std::array<const char*, kKeyCount> kKeyNames{
    "Escape", "Home",   "Enter",  "Space",  "Alt",    "Up",     "Down",   "Left",
    "Right",  "F11",    "F12",    "A",      "B",      "C",      "D",      "E",
    "F",      "G",      "H",      "I",      "J",      "K",      "L",      "M",
    "N",      "O",      "P",      "Q",      "R",      "S",      "T",      "U",
    "V",      "W",      "X",      "Y",      "Z",      "Digit0", "Digit1", "Digit2",
    "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
};
// A list that is too short leaves null pointers at its end, which this catches.
static_assert(kKeyNames.back() != nullptr, "every key needs a name");

}  // namespace

const char* KeyName(Key key) {
    return key < Key::Count ? kKeyNames[static_cast<std::size_t>(key)] : "Unknown";
}

// The match is exact, case included.
std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
