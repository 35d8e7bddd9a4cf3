/*
 * Computes in floats with the long side in w, cutting to whole pixels only on return.
 */
#include "game/menu/screen_resolution.h"

#include <utility>

namespace velkor::menu {

std::optional<ScreenSize> MenuScreenResolution(ScreenSize screen, bool landscape) {
    float w = static_cast<float>(screen.width);
    float h = static_cast<float>(screen.height);
    if (!landscape) std::swap(w, h);
    constexpr float kLargest = 1280.0f;
    constexpr float kSmall = 800.0f;
    if (w >= kLargest) {
        // Needs the old w, so it comes before w is overwritten: 2560 × 1440 gives 1440 ÷ 2 = 720.
        h = h / (w / kLargest);
        w = kLargest;
    } else if (w <= kSmall) {
        return std::nullopt;
    } else {
        w *= 0.8f;
        h *= 0.8f;
    }
    return ScreenSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace velkor::menu
