/*
 * Builds the object names of the property lines and track pictures from a stem or a number, so
 * callers need not repeat the naming pattern. The results must match the scene's names exactly.
 */
#include "game/menu/menu_names.h"

namespace velkor::menu::names {
namespace {

std::string Compose(std::string_view before, std::string_view stem, std::string_view after) {
    std::string name(before);
    name.append(stem).append(after);
    return name;
}

}  // namespace

std::string PropertyBar(std::string_view stem) {
    return Compose("Image", stem, "");
}
std::string PropertyPrice(std::string_view stem) {
    // The stem "Speed" gives "TextSpeedPrice".
    return Compose("Text", stem, "Price");
}
std::string PropertyLevel(std::string_view stem) {
    return Compose("Text", stem, "Current");
}
std::string PropertyButton(std::string_view stem) {
    return Compose("Button", stem, "");
}
std::string PropertyCoin(std::string_view stem) {
    return Compose("Image", stem, "Gold");
}

std::string ImageTrack(int track) {
    // The number is written without padding: track 3 gives "ImageTrack3".
    return "ImageTrack" + std::to_string(track);
}
std::string ImageLockedTrack(int track) {
    return "ImageLockedTrack" + std::to_string(track);
}

}  // namespace velkor::menu::names
