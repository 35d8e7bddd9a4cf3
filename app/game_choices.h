#pragma once
// The choices the garage and the map screen will make, taken from the command line until the
// menu exists:
//   --map A|B                         the map to fly (A is scene 2, B is scene 1)
//   --drone N                         the drone, 1 to 10 (the first three are unlocked)
//   --input touch|controller|keyboard how the drone is steered
//   --track N                         the race track, 1 to 10 (up to the last one unlocked)
//   --mode race|free                  what the menu's stand-in starts: a race or free flight
//   --quality N                       the graphics quality level, 0 Fastest to 5 Fantastic, as
//                                     the menu's quality dialog stores it; the first run's
//                                     calibration is then taken as done
//   --language CODE                   the interface language, one of the nine codes the
//                                     menu's language dialog stores (en ru es pr de fr it jp kr)
// All but the mode are stored as the menu would store them, the map, drone, input, track and
// language after the store's first-run values; the mode is set again by every visit to the menu,
// so it stays with the run.

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/settings_store.h"

namespace velkor {

struct GameChoices {
    std::optional<int> map;               // 1 map A, 0 map B
    std::optional<int> drone;             // 1 … 10
    std::optional<int> inputType;         // 0 touch, 1 controller, 2 keyboard
    std::optional<int> track;             // 1 … 10
    std::optional<int> mode;              // 0 race, 1 free flight
    std::optional<int> quality;           // 0 … 5
    std::optional<std::string> language;  // "en", "ru", … "kr"
};

struct ParsedGameChoices {
    GameChoices choices;
    std::vector<std::string> rest;  // the arguments that are not game choices
    std::string error;              // empty when every choice was understood
};

ParsedGameChoices TakeGameChoices(const std::vector<std::string>& arguments);
// Runs the store's initialisation (as the menu does at set-up), then writes the choices.
// Returns an empty string, or why a choice cannot be taken (a drone or track not unlocked yet).
std::string StoreGameChoices(const GameChoices& choices, engine::SettingsStore& store,
                             const std::string& systemLanguageName);
const char* GameChoicesHelp();

}  // namespace velkor
