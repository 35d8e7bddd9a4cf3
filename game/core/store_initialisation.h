#pragma once
// What the menu's set-up does to the settings store before anything reads it, and the best-time
// rule of the completion screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/storage/settings_store.h"
#include "game/core/shared_types.h"

namespace velkor {

// What the machine offers the player to fly with, for the first run's input type.
struct InputDevices {
    bool touchScreen = false;
    bool controller = false;  // one is plugged in
};
// The touch sticks where there is a touch screen, else a controller's axes when one is plugged
// in, else the keys: a new player's first flight obeys what is at hand.
InputType FirstInputType(const InputDevices& devices);
// What the machine's input offers, as the platform's input reports it; no input at all (a test's
// scene) offers neither.
InputDevices MachineInputDevices(const engine::Input* input);

// --- Initialisation at every menu set-up -------------------------------------------------------
// In this order, because later steps read what earlier ones wrote:
//   1–2. the ensured values, each written only when its key is missing (stick mode 1, rated 0,
//        the four sensitivities 0.8, drag 1.4, angular drag 5.0);
//   3.   when velkor_firstTime is not 1, the first-run values (the input type from `devices`),
//        ending with velkor_language from the system language;
//   4.   when velkor_firstTime_droneP is not 1, the first-run property levels of every drone
//        (the drone catalogue's, drone_catalogue.h).
// Nothing is saved explicitly; the store keeps the writes until its next save or orderly exit.
// Returns the language code written by step 3 so the menu can apply it to its texts, or nothing
// when the first-run values were already there.
std::optional<std::string> InitialiseStore(engine::SettingsStore& store,
                                           std::string_view systemLanguageName,
                                           const InputDevices& devices);

// The platform's name of the system language ("Russian", "German", …) to a language code; every
// name the game has no texts for, "English" and "Unknown" included, gives "en".
std::string_view LanguageCodeForSystemLanguage(std::string_view systemLanguageName);

// --- Best time ---------------------------------------------------------------------------------
// A session time as whole seconds: the fraction is dropped (59.9 s is 59), never rounded up.
// Negative or not-a-number times give 0; times beyond the integer range give its largest value.
std::int32_t WholeSeconds(float seconds);

// Keeps the best time of a finished track in `mode` on `map` (velkor_timeBest_trasa…). With b the
// stored value and t the session's whole seconds: an empty b (0) counts as t, and t is stored
// when b ≥ t and b ≥ 2. So an equal or better time replaces the best, and a time under 2 s never
// fills an empty key. A negative or not-a-number time is not a finished race and changes nothing.
// Returns whether t was stored.
bool UpdateBestTime(engine::SettingsStore& store, int track, int mode, int map,
                    float sessionSeconds);

}  // namespace velkor
