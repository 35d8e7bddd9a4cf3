/*
 * Builds scene-object names from numbers and answers lookups in small fixed tables. The two text
 * lookups check their range before indexing and give an empty view outside it, while the name
 * builders take any number, so GateObjectName(0, 99) still yields "Track0Checkpoint99".
 */
#include "game/core/shared_types.h"

#include <algorithm>

namespace velkor {

std::string DroneObjectName(int drone) {
    return "drone" + std::to_string(drone);
}

std::string GateObjectName(int track, int gate) {
    return "Track" + std::to_string(track) + "Checkpoint" + std::to_string(gate);
}

std::string_view QualityLevelName(int level) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic", "custom",
    };
    if (!IsQualityLevel(level)) return {};
    return kNames[static_cast<std::size_t>(level)];
}

std::string_view RacePlaceText(int place) {
    static constexpr std::array<std::string_view, 3> kTexts = {"1st", "2nd", "3rd"};
    if (place < kFirstPlace || place > kLastPlace) return {};
    // Places count from 1 but the table from 0: place 3 reads index 2.
    return kTexts[static_cast<std::size_t>(place - kFirstPlace)];
}

bool IsLanguageCode(std::string_view code) {
    return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

}  // namespace velkor
