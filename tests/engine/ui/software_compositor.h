#pragma once
// Draws a UI draw list into a picture on the CPU, as the renderer's 2D pass does on the GPU:
// each quad textured from its atlas (bilinear), tinted, blended with straight alpha and cut to
// its clip rect. For pictures of the interface in tests, with no GPU at all.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/draw_list.h"

namespace ui_test {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // rows top-down
    const std::uint8_t* At(int x, int yFromBottom) const {
        return &rgb[(static_cast<std::size_t>(height - 1 - yFromBottom) * width + x) * 3];
    }
};

Picture Composite(const engine::UiDrawList& list, engine::Color background);
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace ui_test
