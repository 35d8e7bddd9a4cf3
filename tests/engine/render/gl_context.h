#pragma once
// The game's window, 1280 x 720 on SDL's offscreen video driver (EGL), for the GL renderer's
// tests: its OpenGL ES 3.0 context is what the renderer draws with.
//
// One window serves the whole test process and is never closed: Mesa keeps a few blocks in
// its driver's globals that become unreachable only when the last context unloads the driver,
// and LeakSanitizer would report them at exit (as nothing of ours).

#include <memory>
#include <string>

#include "engine/window/window.h"

namespace render_test {

class GlContext {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    static GlContext& Shared() {
        static GlContext* const context = new GlContext();
        return *context;
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool Ok() const { return window_ != nullptr; }
    const std::string& Error() const { return error_; }
    engine::Window& Window() const { return *window_; }

private:
    GlContext() {
        engine::WindowDefinition definition;
        definition.width = kWidth;
        definition.height = kHeight;
        definition.vsync = false;
        definition.title = "render test";
        definition.videoDriver = "offscreen";
        engine::OpenedWindow opened = engine::Window::Open(definition);
        window_ = std::move(opened.window);
        error_ = opened.error;
        if (window_ && window_->DrawableSize() != engine::PixelSize{kWidth, kHeight}) {
            error_ = "the offscreen window is not 1280 x 720";
            window_.reset();
        }
    }

    std::unique_ptr<engine::Window> window_;
    std::string error_;
};

}  // namespace render_test
