#pragma once
// A hidden 1280 x 720 window with an OpenGL ES 3.0 context for the GL renderer's tests, on
// SDL's offscreen video driver (EGL) unless SDL_VIDEODRIVER says otherwise.
//
// One context serves the whole test process and is never closed: Mesa keeps a few blocks in
// its driver's globals that become unreachable only when the last context unloads the driver,
// and LeakSanitizer would report them at exit (as nothing of ours).

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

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

    bool Ok() const { return context_ != nullptr; }
    const std::string& Error() const { return error_; }

private:
    GlContext() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("SDL video: ") + SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("render test", 0, 0, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) {
            error_ = std::string("window: ") + SDL_GetError();
            return;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) error_ = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};

}  // namespace render_test
