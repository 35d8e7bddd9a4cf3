// The size the menu asks the screen to be drawn at.

#include "game/menu/screen_resolution.h"

#include <gtest/gtest.h>

namespace {

using velkor::menu::MenuScreenResolution;
using velkor::menu::ScreenSize;

TEST(ScreenResolution, LargeScreensComeDownTo1280AndMiddlingOnesToFourFifths) {
    struct Case {
        ScreenSize screen;
        bool landscape;
        std::optional<ScreenSize> asked;
    };
    const Case cases[] = {
        {{1920, 1080}, true, ScreenSize{1280, 720}},
        {{1280, 720}, true, ScreenSize{1280, 720}},
        {{2560, 1440}, true, ScreenSize{1280, 720}},
        {{1366, 768}, true, ScreenSize{1280, 719}},  // truncated, not rounded
        {{2340, 1080}, true, ScreenSize{1280, 590}},
        {{1024, 600}, true, ScreenSize{819, 480}},
        {{1279, 720}, true, ScreenSize{1023, 576}},
        {{801, 480}, true, ScreenSize{640, 384}},
        {{800, 480}, true, std::nullopt},  // small screens stay as they are
        {{640, 360}, true, std::nullopt},
        {{1080, 1920}, false, ScreenSize{1280, 720}},  // held upright: the long side across
        {{600, 1024}, false, ScreenSize{819, 480}},
        {{480, 800}, false, std::nullopt},
        {{0, 0}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ScreenSize> asked = MenuScreenResolution(c.screen, c.landscape);
        EXPECT_EQ(asked, c.asked) << c.screen.width << " x " << c.screen.height;
    }
}

}  // namespace
