#pragma once
// One font stack for the whole test binary: finding and opening the fonts is the slow part.

#include <gtest/gtest.h>

#include <memory>

#include "engine/text/font_stack.h"

namespace text_test {

inline engine::FontStack& SharedFonts() {
    static std::unique_ptr<engine::FontStack> fonts = std::make_unique<engine::FontStack>();
    return *fonts;
}

// Skips the calling test, with a message, on a machine without any font installed.
#define REQUIRE_FONTS()                                                                     \
    do {                                                                                    \
        if (::text_test::SharedFonts().FaceCount() == 0)                                    \
            GTEST_SKIP() << "no fonts installed (Debian: fonts-noto-core, fonts-noto-cjk)"; \
    } while (0)

}  // namespace text_test
