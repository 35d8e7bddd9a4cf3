#pragma once
// The small vocabulary every subsystem of the game shares: drones, modes, maps and scenes, tracks
// and gates, flight commands, cameras, crashes, graphics levels, controls, shop indexes, race
// places and languages.
//
// Stored values are plain integers, so every range has a guard here; a reader that finds a value
// outside its range ignores it rather than trusting it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velkor {

// --- Drones ------------------------------------------------------------------------------------
inline constexpr int kFirstDrone = 1;
inline constexpr int kLastDrone = 10;
inline constexpr int kDroneCount = kLastDrone - kFirstDrone + 1;
inline constexpr int kMinPropertyLevel = 1;  // acceleration, speed, altitude and battery levels
inline constexpr int kMaxPropertyLevel = 10;

constexpr bool IsDroneNumber(int drone) {
    return drone >= kFirstDrone && drone <= kLastDrone;
}
std::string DroneObjectName(int drone);  // "drone" + n, the scene object of drone n

// --- Game mode ---------------------------------------------------------------------------------
enum class GameMode : std::int32_t { Race = 0, FreeFlight = 1 };

// --- Maps and scenes ---------------------------------------------------------------------------
// The stored map number is 1 for map A and 0 for map B; the two are played in different scenes.
enum class Map : std::int32_t { B = 0, A = 1 };

inline constexpr int kMenuScene = 0;
// Only a stored 1 means map A; any other value is map B, as the best-time keys treat it.
constexpr Map MapFromStored(std::int32_t stored) {
    return stored == 1 ? Map::A : Map::B;
}
constexpr int GameplaySceneOf(Map map) {
    return map == Map::A ? 2 : 1;
}

// --- Tracks and gates --------------------------------------------------------------------------
inline constexpr int kFirstTrack = 1;
inline constexpr int kLastTrack = 10;
inline constexpr int kFirstGate = 1;
inline constexpr int kLastGate = 20;

constexpr bool IsTrackNumber(int track) {
    return track >= kFirstTrack && track <= kLastTrack;
}
constexpr bool IsGateNumber(int gate) {
    return gate >= kFirstGate && gate <= kLastGate;
}
std::string GateObjectName(int track, int gate);  // "Track" + t + "Checkpoint" + c

// --- Flight commands ---------------------------------------------------------------------------
// The eight commands the input hands to the flight model each frame, in this order. A negative
// value means the command is off; zero or more means on with that strength.
enum class FlightCommand : int {
    Forward,
    Back,
    Left,
    Right,
    Climb,
    Descend,
    YawLeft,
    YawRight,
};
inline constexpr int kFlightCommandCount = 8;
inline constexpr float kCommandOff = -1.0f;

// One frame's eight values, from the input to the flight model as one value. "Jautrumas" is a
// command's strength; the names are the flight model's PlayerMove arguments.
struct FlightCommands {
    float jautrumasIPrieki = kCommandOff;    // forward
    float jautrumasAtgal = kCommandOff;      // back
    float jautrumasIKaire = kCommandOff;     // left (sideways)
    float jautrumasIDesne = kCommandOff;     // right (sideways)
    float jautrumasKilimo = kCommandOff;     // climb
    float jautrumasLeidimosi = kCommandOff;  // descend
    float jautrumasSukKaire = kCommandOff;   // yaw left
    float jautrumasSukDesne = kCommandOff;   // yaw right

    constexpr float& operator[](FlightCommand command);
    constexpr float operator[](FlightCommand command) const;
};

constexpr bool IsCommandOn(float value) {
    return value >= 0.0f;
}  // NaN counts as off
constexpr int IndexOf(FlightCommand command) {
    return static_cast<int>(command);
}

// The fields of FlightCommands in FlightCommand's order.
inline constexpr std::array<float FlightCommands::*, kFlightCommandCount> kFlightCommandFields = {
    &FlightCommands::jautrumasIPrieki,  &FlightCommands::jautrumasAtgal,
    &FlightCommands::jautrumasIKaire,   &FlightCommands::jautrumasIDesne,
    &FlightCommands::jautrumasKilimo,   &FlightCommands::jautrumasLeidimosi,
    &FlightCommands::jautrumasSukKaire, &FlightCommands::jautrumasSukDesne,
};
constexpr float& FlightCommands::operator[](FlightCommand command) {
    return this->*kFlightCommandFields[static_cast<std::size_t>(IndexOf(command))];
}
constexpr float FlightCommands::operator[](FlightCommand command) const {
    return this->*kFlightCommandFields[static_cast<std::size_t>(IndexOf(command))];
}

// --- Cameras and crashes -----------------------------------------------------------------------
enum class CameraCode : std::int32_t {
    Chase = 0,
    Success = 2,
    Pause = 3,
    Fail = 4,
    OnBoardFront = 5,
    OnBoardRear = 6,
};

enum class CrashType : int {
    Trigger = 0,       // the drone entered a trigger volume; its tag says which
    BatteryEmpty = 1,  // the free-flight battery ran out
};

// --- Graphics ----------------------------------------------------------------------------------
enum class QualityLevel : std::int32_t {
    Fastest = 0,
    Fast = 1,
    Simple = 2,
    Good = 3,
    Beautiful = 4,
    Fantastic = 5,
    Custom = 6,
};
inline constexpr int kLastPresetQuality = 5;  // Fantastic; Custom is not a preset

enum class DetailLevel : std::int32_t { VeryLow = 0, Low = 1, Medium = 2, High = 3 };

constexpr bool IsQualityLevel(int level) {
    return level >= 0 && level <= 6;
}
constexpr bool IsDetailLevel(int level) {
    return level >= 0 && level <= 3;
}
// "Fastest" … "Fantastic", "custom"; empty outside 0–6.
std::string_view QualityLevelName(int level);

// --- Controls ----------------------------------------------------------------------------------
enum class StickMode : std::int32_t { One = 1, Two = 2 };
enum class InputType : std::int32_t { TouchSticks = 0, ControllerAxes = 1, KeyboardKeys = 2 };

constexpr bool IsStickMode(int mode) {
    return mode == 1 || mode == 2;
}
constexpr bool IsInputType(int type) {
    return type >= 0 && type <= 2;
}

// --- Skins and propeller colours ---------------------------------------------------------------
inline constexpr int kSkinCount = 10;            // skin indexes 0–9; 0 and 1 are free
inline constexpr int kFirstBoughtSkin = 2;       // 2–9 are bought in the shop
inline constexpr int kPropellerColorCount = 8;   // propeller indexes 0–7; 0–3 are free
inline constexpr int kFirstBoughtPropeller = 4;  // 4–7 are bought in the shop

constexpr bool IsSkinIndex(int skin) {
    return skin >= 0 && skin < kSkinCount;
}
constexpr bool IsPropellerColorIndex(int color) {
    return color >= 0 && color < kPropellerColorCount;
}

// --- Race places -------------------------------------------------------------------------------
inline constexpr int kFirstPlace = 1;
inline constexpr int kLastPlace = 3;
std::string_view RacePlaceText(int place);  // "1st", "2nd", "3rd"; empty outside 1–3

// --- Languages ---------------------------------------------------------------------------------
inline constexpr std::string_view kDefaultLanguage = "en";
inline constexpr std::array<std::string_view, 9> kLanguageCodes = {
    "en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr",
};
bool IsLanguageCode(std::string_view code);

}  // namespace velkor
