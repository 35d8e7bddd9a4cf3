/*
 * Opens the game's SDL window with its OpenGL ES context, feeds SDL's events to the input and
 * shows finished frames. Open builds everything into a Handles step by step and gives it to a
 * Window once the context has passed the version check; an early return lets Handles undo what was
 * done. Afterwards the methods share the window in Handles and the cached drawableSize_, which
 * UpdateScreenSize refreshes after a change of size or mode. PollEvents compares that with
 * reportedSize_ to tell the loop of a resize, and SwapBuffers serves a pending screenshot request.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/sdl_input.h"

namespace engine {

// Owns the SDL objects, each null or false until its step in Open succeeds, so a partly opened
// window can be torn down as well as a whole one.
struct Window::Handles {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<SdlInput> input;

    // The reverse of the order in Open: the context goes before the window it was made for, and
    // video stops last. SDL counts its starts, so a start that failed must not be matched by a
    // stop.
    ~Handles() {
        input.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

std::string SdlError() {
    const char* error = SDL_GetError();
    return error && *error ? error : "no reason given";
}

// Starts SDL's video with the driver asked for, if any, without leaving that choice behind for
// later windows.
bool StartVideo(const std::string& driver) {
    // The override priority is needed to win over an SDL_VIDEODRIVER already set in the
    // environment.
    if (!driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

// Must run before SDL_CreateWindow, which picks the window's pixel format from these. They are
// requests, so Open checks the version it really got.
void AskForGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// glGetString gives null on an error, and a std::string cannot be built from that.
const char* GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

OpenedWindow Window::Open(const WindowDefinition& definition) {
    if (definition.width <= 0 || definition.height <= 0)
        return {nullptr, "the window size must be positive, not " +
                             std::to_string(definition.width) + "x" +
                             std::to_string(definition.height)};

    // SDL falls back on its offscreen driver when it finds no display; a player would then get
    // a game nobody can see, so offscreen runs only when someone asked for it.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The definition's own driver wins: with "x11" there and SDL_VIDEODRIVER=offscreen this is
    // false, with an empty one it is true.
    const bool offscreenAsked =
        definition.videoDriver == "offscreen" ||
        (definition.videoDriver.empty() && requested && std::string_view(requested) == "offscreen");
    auto handles = std::make_unique<Handles>();
    handles->videoStarted = StartVideo(definition.videoDriver);
    // The start is tested first because the driver's name is null while video is not running.
    if (!handles->videoStarted ||
        (!offscreenAsked && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")) {
        const std::string driver =
            definition.videoDriver.empty()
                ? ""
                : " with the video driver \"" + definition.videoDriver + "\"";
        const std::string reason =
            handles->videoStarted ? "only the offscreen driver is available" : SdlError();
        return {nullptr, "no display could be opened" + driver + " (" + reason +
                             "); set SDL_VIDEODRIVER=offscreen to run without one"};
    }
    AskForGlEs3();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (definition.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles->window =
        SDL_CreateWindow(definition.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         definition.width, definition.height, flags);
    if (!handles->window)
        return {nullptr, "no OpenGL ES 3.0 window could be opened on the \"" +
                             std::string(SDL_GetCurrentVideoDriver()) + "\" video driver (" +
                             SdlError() + ")"};
    // This also makes the context current, as the checks below need. epoxy gives a version as ten
    // times the major plus the minor, so ES 3.0 is 30.
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context)
        return {nullptr, "no OpenGL ES 3.0 context could be created on the \"" +
                             std::string(SDL_GetCurrentVideoDriver()) + "\" video driver (" +
                             SdlError() + ")"};
    // The driver may hand back something other than what was asked for; the renderer needs ES 3.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30)
        return {nullptr, std::string("the graphics driver offers ") + GlString(GL_VERSION) +
                             ", but OpenGL ES 3.0 is needed"};

    // Made before the Window, whose constructor already passes the screen size to it.
    handles->input = std::make_unique<SdlInput>(definition.dataDir);
    std::unique_ptr<Window> window(new Window(std::move(handles), definition));
    if (!window->SetVsync(definition.vsync) && definition.vsync)
        Log(LogLevel::Warning, "window: vsync is not available: %s", SdlError().c_str());
    Log(LogLevel::Info, "window: %dx%d pixels, %s on %s (%s video)", window->drawableSize_.width,
        window->drawableSize_.height, window->glVersion_.c_str(), window->renderer_.c_str(),
        SDL_GetCurrentVideoDriver());
    return {std::move(window), ""};
}

Window::Window(std::unique_ptr<Handles> handles, const WindowDefinition& definition)
    : handles_(std::move(handles)),
      screenshotFolder_(definition.screenshotFolder),
      renderer_(GlString(GL_RENDERER)),
      glVersion_(GlString(GL_VERSION)),
      videoDriver_(SDL_GetCurrentVideoDriver()) {
    UpdateScreenSize();
    // The first PollEvents thus reports a resize only if the size has changed since opening.
    reportedSize_ = drawableSize_;
}

// Defined here, where Handles is a complete type, as the unique_ptr needs to delete it.
Window::~Window() = default;

// Takes both sizes, since they differ on a dense display: a 1280x720 window may have 2560x1440
// pixels. It leaves reportedSize_ alone, so that PollEvents can still see the change.
void Window::UpdateScreenSize() {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(handles_->window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(handles_->window, &pixelWidth, &pixelHeight);
    drawableSize_ = {pixelWidth, pixelHeight};
    handles_->input->SetScreenSize(windowWidth, windowHeight, pixelWidth, pixelHeight);
}

WindowEvents Window::PollEvents(Input& input) {
    WindowEvents events;
    if (!input.TouchScreenPresent() && SDL_GetNumTouchDevices() > 0)
        input.SetTouchScreenPresent(true);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events.quitRequested = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                events.enteringBackground = true;
                input.SetFocused(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                input.SetFocused(true);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.quitRequested = true;
                // A move to another display can change the pixel count while the size in screen
                // coordinates stays.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    UpdateScreenSize();
                // On a desktop, losing the focus or being minimised is what going to the
                // background is on a phone: the game pauses and saves (whatever was held is
                // released, as its releases now go elsewhere).
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    events.enteringBackground = true;
                    input.SetFocused(false);
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocused(true);
                break;
            case SDL_KEYDOWN:
                // A held F11 would otherwise flip the mode over and over. The break leaves only
                // the switch, so the repeat still reaches HandleEvent.
                if (event.key.repeat) break;
                if (event.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
                if ((event.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                     event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
                    (event.key.keysym.mod & KMOD_ALT))
                    ToggleFullscreen();
                if (event.key.keysym.scancode == SDL_SCANCODE_F12) RequestScreenshot();
                break;
            default:
                break;
        }
        // Every event goes on to the input, those handled above included, and after
        // UpdateScreenSize has passed on a new size.
        handles_->input->HandleEvent(event, input);
    }
    // Measured against what the loop last heard, so a change made between two polls (a full
    // screen toggle) is reported too.
    events.resized = drawableSize_ != reportedSize_;
    // Only the end state counts: a size changed and changed back between two polls reports
    // nothing.
    reportedSize_ = drawableSize_;
    return events;
}

void Window::SwapBuffers() {
    // Taken before the swap, since the back buffer's contents are undefined after it.
    if (screenshotRequested_) TakeRequestedScreenshot();
    SDL_GL_SwapWindow(handles_->window);
}

PixelSize Window::DrawableSize() const {
    return drawableSize_;
}

bool Window::SetSize(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return false;
    if (Fullscreen()) SetFullscreen(false);
    if (videoDriver_ == "offscreen") {
        if (!ReplaceOffscreenWindow(size)) return false;
    } else {
        SDL_SetWindowSize(handles_->window, size.width, size.height);
    }
    UpdateScreenSize();
    // Compared in screen coordinates like the request; drawableSize_ is in pixels and would not
    // match on a dense display.
    int width = 0, height = 0;
    SDL_GetWindowSize(handles_->window, &width, &height);
    if (width == size.width && height == size.height) return true;
    Log(LogLevel::Warning, "window: asked for %dx%d, the video driver keeps %dx%d", size.width,
        size.height, width, height);
    return false;
}

// The offscreen driver draws into a surface made with the window and never resizes it, so a
// resized window there is a new window of that size, with the same context (and so every
// texture, buffer and program) made current on it.
bool Window::ReplaceOffscreenWindow(PixelSize size) {
    SDL_Window* old = handles_->window;
    // SDL also reports passing states such as shown or focused among the flags; only these
    // creation flags are carried over.
    const Uint32 kept = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const int swapInterval = SDL_GL_GetSwapInterval();
    SDL_Window* resized =
        SDL_CreateWindow(SDL_GetWindowTitle(old), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_GetWindowFlags(old) & kept);
    if (!resized || SDL_GL_MakeCurrent(resized, handles_->context) != 0) {
        Log(LogLevel::Warning, "window: no %dx%d offscreen window: %s", size.width, size.height,
            SdlError().c_str());
        if (resized) SDL_DestroyWindow(resized);
        // The context goes back to the old window, which handles_ still holds, so drawing can go
        // on there.
        SDL_GL_MakeCurrent(old, handles_->context);
        return false;
    }
    SDL_GL_SetSwapInterval(swapInterval);  // a setting of the surface, not of the context
    handles_->window = resized;
    SDL_DestroyWindow(old);
    return true;
}

bool Window::Fullscreen() const {
    // The desktop flag is 0x1001 and contains the plain full screen bit 0x1, so all its bits must
    // match; a test for non-zero would take 0x1 for it.
    return (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(handles_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log(LogLevel::Warning, "window: full screen could not be %s: %s",
            fullscreen ? "entered" : "left", SdlError().c_str());
        return false;
    }
    // Done at once, so DrawableSize need not wait for the size event; PollEvents still reports the
    // change.
    UpdateScreenSize();
    return true;
}

void Window::ToggleFullscreen() {
    SetFullscreen(!Fullscreen());
}

bool Window::SetVsync(bool vsync) {
    // Adaptive vsync first: a late frame then tears instead of waiting a whole refresh.
    if (vsync && SDL_GL_SetSwapInterval(-1) == 0) return true;
    // Also the fallback when adaptive vsync is refused: -1 fails, then 1 is tried and decides the
    // result.
    return SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0;
}

}  // namespace engine
