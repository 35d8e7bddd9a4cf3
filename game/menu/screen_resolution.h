#pragma once
// The size the menu asks the screen to be drawn at when it loads: large screens come down to
// 1280 pixels across (keeping their shape), middling ones to four fifths, and small ones stay as
// they are, so the garage's 3D scene costs the same on every device.
//
// Applying it is the platform's business (on a phone the full-screen resolution, on the desktop
// the size the 3D scene is drawn at); the menu only computes it.

#include <optional>

namespace velkor::menu {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// With w the long side and h the other (a screen held upright is turned: `landscape` says
// whether it is held sideways, either way round):
//   w ≥ 1280: h ÷ (w ÷ 1280) by w = 1280;  w ≤ 800: unchanged (nothing);  else both × 0.8;
// each side truncated to whole pixels. 1920 × 1080 → 1280 × 720, 1024 × 600 → 819 × 480.
std::optional<ScreenSize> MenuScreenResolution(ScreenSize screen, bool landscape);

}  // namespace velkor::menu
