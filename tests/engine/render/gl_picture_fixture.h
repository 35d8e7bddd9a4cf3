#pragma once
// GL picture tests: a GL renderer drawing a small scene into the shared offscreen window, and
// helpers that read its pixels back and save them for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/gl_renderer.h"
#include "gl_context.h"
#include "render_scene_fixture.h"

namespace render_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Sum() const { return r + g + b; }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class GlPictureTest : public RenderSceneTest {
protected:
    static constexpr int kWidth = GlContext::kWidth;
    static constexpr int kHeight = GlContext::kHeight;

    void SetUp() override {
        const GlContext& context = GlContext::Shared();
        if (!context.Ok()) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << context.Error();
        std::string error;
        renderer = engine::GlRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
        frameLoop.systems = {
            .renderer = renderer.get(), .screenWidth = kWidth, .screenHeight = kHeight};
    }

    // Runs a frame of `seconds` and reads its picture back into `pixels`.
    void Draw(float seconds = 1.0f / 60.0f) {
        frameLoop.Run(seconds);
        renderer->ReadPixels(kWidth, kHeight, pixels);
    }
    // Writes the last frame to /tmp/velkor_render/<name>.png for a person to look at; failing
    // to is no fault.
    void Save(const std::string& name) const {
        const std::filesystem::path folder = "/tmp/velkor_render";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        (void)GlContext::Shared().Window().Screenshot(folder / (name + ".png"));
    }
    // x from the left, y from the bottom.
    Rgb At(int x, int y) const {
        x = std::clamp(x, 0, kWidth - 1);
        y = std::clamp(y, 0, kHeight - 1);
        const std::size_t i =
            (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // The pixel a world point lands on through the frame's camera, in window pixels.
    engine::Vec2 ScreenOf(const engine::Vec3& world) const {
        const engine::Vec4 clip = renderer->LastFrame().viewProjection * engine::Vec4(world, 1.0f);
        return {(clip.x / clip.w * 0.5f + 0.5f) * kWidth,
                (clip.y / clip.w * 0.5f + 0.5f) * kHeight};
    }
    Rgb AtWorld(const engine::Vec3& world) const {
        const engine::Vec2 p = ScreenOf(world);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Mean and variance of the brightness (r + g + b) over a block of pixels.
    void BlockStats(int x0, int y0, int size, double& mean, double& variance) const {
        double sum = 0.0, squares = 0.0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const double v = At(x, y).Sum();
                sum += v;
                squares += v * v;
            }
        const double n = static_cast<double>(size) * size;
        mean = sum / n;
        variance = squares / n - mean * mean;
    }
    // The largest brightness step between neighbours along a row: how sharp its edges are.
    int SharpestStep(int y, int x0, int x1) const {
        int step = 0;
        for (int x = x0; x < x1; ++x)
            step = std::max(step, std::abs(At(x + 1, y).Sum() - At(x, y).Sum()));
        return step;
    }

    engine::SharedMaterial Paint(engine::Color color) {
        return std::make_shared<const engine::Material>(engine::Material{.baseColor = color});
    }

    std::unique_ptr<engine::GlRenderer> renderer;
    std::vector<std::uint8_t> pixels;
};

}  // namespace render_test
