#include "game_choices.h"

#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"
#include "game/quality/quality_levels.h"

namespace velkor {
namespace {

// A one- or two-digit number, or 0 when the text is anything else.
int SmallNumber(const std::string& text) {
    const bool digits = !text.empty() && text.size() <= 2 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::stoi(text) : 0;
}

bool IsChoice(const std::string& arg) {
    return arg == "--map" || arg == "--drone" || arg == "--input" || arg == "--track" ||
           arg == "--mode" || arg == "--quality" || arg == "--language";
}

}  // namespace

ParsedGameChoices TakeGameChoices(const std::vector<std::string>& arguments) {
    ParsedGameChoices parsed;
    GameChoices& c = parsed.choices;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (!IsChoice(arg)) {
            parsed.rest.push_back(arg);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            parsed.error = arg + " needs a value (try --help)";
            return parsed;
        }
        const std::string& value = arguments[++i];
        if (arg == "--map") {
            if (value == "A" || value == "a")
                c.map = 1;
            else if (value == "B" || value == "b")
                c.map = 0;
            else
                parsed.error = "--map takes A or B, not '" + value + "'";
        } else if (arg == "--drone") {
            const int n = SmallNumber(value);
            if (IsDroneNumber(n))
                c.drone = n;
            else
                parsed.error = "--drone takes a drone number from 1 to 10, not '" + value + "'";
        } else if (arg == "--track") {
            const int n = SmallNumber(value);
            if (IsTrackNumber(n))
                c.track = n;
            else
                parsed.error = "--track takes a track number from 1 to 10, not '" + value + "'";
        } else if (arg == "--quality") {
            const bool digit = value.size() == 1 && value[0] >= '0' && value[0] <= '9';
            if (digit && value[0] <= '5')
                c.quality = value[0] - '0';
            else
                parsed.error = "--quality takes a level from 0 to 5, not '" + value + "'";
        } else if (arg == "--language") {
            if (IsLanguageCode(value))
                c.language = value;
            else
                parsed.error =
                    "--language takes en, ru, es, pr, de, fr, it, jp or kr, not '" + value + "'";
        } else if (arg == "--mode") {
            if (value == "race")
                c.mode = static_cast<int>(GameMode::Race);
            else if (value == "free")
                c.mode = static_cast<int>(GameMode::FreeFlight);
            else
                parsed.error = "--mode takes race or free, not '" + value + "'";
        } else {
            if (value == "touch")
                c.inputType = 0;
            else if (value == "controller")
                c.inputType = 1;
            else if (value == "keyboard")
                c.inputType = 2;
            else
                parsed.error = "--input takes touch, controller or keyboard, not '" + value + "'";
        }
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}

std::string StoreGameChoices(const GameChoices& choices, engine::SettingsStore& store,
                             const std::string& systemLanguageName) {
    // The quality level needs none of the first-run values, and leaves them to whatever scene
    // starts first (a gameplay scene started directly on a new save writes its own).
    if (choices.quality) quality::StoreQualityChoice(store, *choices.quality);
    if (!choices.map && !choices.drone && !choices.inputType && !choices.track && !choices.language)
        return {};
    // Before the window opens nothing says what the machine has: a new save made here flies
    // with the keys unless --input says otherwise (a stick takes over where there is no touch).
    const bool firstRun = InitialiseStore(store, systemLanguageName, InputDevices{}).has_value();
    // A gameplay scene started directly flies free on a new save, as it does when it prepares
    // the store itself; a start through the menu stores the chosen mode there again.
    if (firstRun)
        store.SetInt(keys::kGameMode,
                     choices.mode.value_or(static_cast<int>(GameMode::FreeFlight)));
    // As in the garage and on the map screen, only an unlocked drone or track can be chosen.
    if (choices.drone && store.GetInt(keys::DroneUnlocked(*choices.drone)) != 1)
        return "drone " + std::to_string(*choices.drone) + " is not unlocked yet";
    if (choices.track && *choices.track > store.GetInt(keys::kMaxLvlType0MapA))
        return "track " + std::to_string(*choices.track) + " is not unlocked yet";
    if (choices.track) store.SetInt(keys::kCurrentLvlType0MapA, *choices.track);
    if (choices.map) store.SetInt(keys::kCurrentMap, *choices.map);
    if (choices.drone) store.SetInt(keys::kCurrentDrone, *choices.drone);
    if (choices.inputType) store.SetInt(keys::kInputType, *choices.inputType);
    if (choices.language) store.SetString(keys::kLanguage, *choices.language);
    return {};
}

const char* GameChoicesHelp() {
    return "\n"
           "Choices the menu will make, stored in the save:\n"
           "  --map A|B           the map to fly (A: alpine lakes, B: farmland)\n"
           "  --drone N           the drone to fly, 1 to 10\n"
           "  --input TYPE        touch, controller or keyboard\n"
           "  --track N           the race track, 1 to 10 (unlocked by finishing the one before)\n"
           "  --mode race|free    start a race or free flight (free flight unless chosen)\n"
           "  --quality N         graphics quality 0 (fastest) to 5 (fantastic); skips the\n"
           "                      first run's measuring of the device\n"
           "  --language CODE     the interface language: en, ru, es, pr (Portuguese), de, fr,\n"
           "                      it, jp (Japanese) or kr (Korean)\n";
}

}  // namespace velkor
