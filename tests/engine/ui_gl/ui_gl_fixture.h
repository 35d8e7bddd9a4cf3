#pragma once
// A UI test (scene, UI system, shared fonts and sprites) with the shared offscreen 1280 x 720
// OpenGL ES 3.0 context and a 2D pass drawing into it, plus clearing and reading the frame.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../render/gl_context.h"
#include "../ui/ui_fixture.h"
#include "../window/gl_driver_pin.h"
#include "engine/ui_gl/gl_ui_renderer.h"

namespace ui_gl_test {

using Rgb = std::array<int, 3>;

// The frame's pixels, read back bottom row first (as screen pixels count).
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Rgb At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

inline bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    for (int k = 0; k < 3; ++k)
        if (a[k] < b[k] - tolerance || a[k] > b[k] + tolerance) return false;
    return true;
}

inline std::string Show(const Rgb& c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
           ")";
}

class GlUiTest : public ui_test::UiTest {
protected:
    static constexpr int kWidth = render_test::GlContext::kWidth;
    static constexpr int kHeight = render_test::GlContext::kHeight;

    void SetUp() override {
        const render_test::GlContext& context = render_test::GlContext::Shared();
        if (!context.Ok()) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << context.Error();
        velkor_test::KeepGlDriverLoaded();
        std::string error;
        renderer = engine::GlUiRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    engine::Window& Window() const { return render_test::GlContext::Shared().Window(); }

    // Stands in for the 3D pass: the whole window cleared to `color`.
    static void Clear(engine::Color color) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const Pixels& Read() {
        pixels.width = kWidth;
        pixels.height = kHeight;
        pixels.rgba.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
        return pixels;
    }

    std::unique_ptr<engine::GlUiRenderer> renderer;
    Pixels pixels;
};

}  // namespace ui_gl_test
