#pragma once
// The ten drones as the scenes name them: the resource folder of each drone's skins, its body
// object and the suffix of its four rotor objects ("RotorMotion" + k + suffix), and the skin and
// propeller-colour words of the material paths.

#include <array>
#include <string>
#include <string_view>

namespace velkor::content {

struct DroneEntry {
    std::string_view folder;       // "Drones/" folder + "/drone" folder + skin
    std::string_view body;         // the body object's name
    std::string_view rotorSuffix;  // "RotorMotion" k suffix; empty for the racer
};

inline constexpr std::array<DroneEntry, 10> kDroneCatalogue{{
    {"Djee", "Djee", "Djee"},
    {"Mini", "Mini", "Mini"},
    {"Navigator", "Navigator", "Navigator"},
    {"Torus", "Torus", "Torus"},
    {"Galactic", "Galactic", "Galactic"},
    {"Turbo", "tubeDroneBody", "Turbo"},
    {"Racer", "racerDroneBody", ""},
    {"Bee", "SpiderBody", "Spider"},
    {"Predator", "PredatorDrone", "Predator"},
    {"Racing", "DroneRacing", "Racing"},
}};

inline constexpr std::array<std::string_view, 10> kSkinNames{
    "WhiteOrange", "WhiteGold", "BlackOrange", "BlackGreen", "BlackGold",
    "BlackBlue",   "BlackPink", "BlackRed",    "Gold",       "Black"};
inline constexpr std::array<std::string_view, 8> kPropellerColors{
    "white", "orange", "pink", "red", "green", "blue", "gold", "black"};

// Drone n (1-10): its catalogue entry.
const DroneEntry& Drone(int drone);
std::string RotorObjectName(int drone, int rotor);  // rotor 1-4
std::string SkinPath(int drone, int skin);          // skin 0-9
std::string PropellerPath(int color);               // colour 0-7

}  // namespace velkor::content
