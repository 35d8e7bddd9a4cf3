#pragma once
// The game's window: an SDL2 window with an OpenGL ES 3.0 context (through libepoxy, so the
// same shaders run on desktop Mesa and on phones), its events, full screen and screenshots.
//
// With no display, SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen, or `videoDriver`
// below) gives the same context through EGL; tests and CI render that way.
//
// Keys the window answers itself, besides feeding them to the game as usual:
//   Alt+Enter, F11   toggle desktop full screen
//   F12              write a screenshot of the frame being drawn (at the next SwapBuffers) into
//                    `screenshotFolder`
//
// The game's loop takes the events (PollEvents) before each frame and shows the picture
// (SwapBuffers) after it: "The frame" in docs/architecture.md.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/input.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct WindowDefinition {
    int width = 1280;  // windowed size, in screen coordinates
    int height = 720;
    bool fullscreen = false;  // desktop full screen (the desktop's own resolution)
    bool vsync = true;        // wait for the display's refresh at each SwapBuffers
    std::string title = "Velkor";
    // Empty: SDL_VIDEODRIVER if set, else SDL's own choice among the displays it finds (never
    // offscreen: with no display, Open() says so rather than run a game nobody can see).
    std::string videoDriver;
    std::filesystem::path screenshotFolder;  // where F12 writes; empty: the current folder
    std::filesystem::path dataDir;           // searched first for gamecontrollerdb.txt
};

// What PollEvents saw since the previous call.
struct WindowEvents {
    bool quitRequested = false;       // the window was closed, or the system asked us to quit
    bool enteringBackground = false;  // a phone is sending us away; save now, we may be killed
    bool resized = false;             // DrawableSize() changed since the previous call
};

class Window;

struct OpenedWindow {
    std::unique_ptr<Window> window;  // null when the window could not be opened
    std::string error;               // why not, in words for the player's terminal
};

class Window {
public:
    // Opens the window and its context, or explains why it cannot: no display, no OpenGL ES 3.0.
    static OpenedWindow Open(const WindowDefinition& definition);
    ~Window();  // controllers, context, window and SDL's video go, in that order
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- Each frame ------------------------------------------------------------------------
    // Takes every waiting event: input goes into `input`, the rest is reported.
    WindowEvents PollEvents(Input& input);
    // Shows the frame drawn since the last call (taking an F12 screenshot of it first).
    void SwapBuffers();

    // --- Size and mode ---------------------------------------------------------------------
    PixelSize DrawableSize() const;  // in pixels, what the renderer draws into
    // Resizes the window (in screen coordinates, as WindowDefinition's size) and leaves full
    // screen for it. False (with a warning) when the driver keeps another size; the next
    // PollEvents reports the change either way.
    bool SetSize(PixelSize size);
    bool Fullscreen() const;
    bool SetFullscreen(bool fullscreen);  // false (with a warning) when the driver refuses
    void ToggleFullscreen();
    bool SetVsync(bool vsync);  // false when the driver cannot; the frame is then unpaced

    // --- Screenshots -----------------------------------------------------------------------
    // Writes the frame being drawn (the back buffer, before SwapBuffers) as an RGB PNG, making
    // missing folders. Returns an empty string, or what went wrong.
    std::string Screenshot(const std::filesystem::path& file) const;
    // Asks for a screenshot into the screenshot folder at the next SwapBuffers, as F12 does.
    void RequestScreenshot() { screenshotRequested_ = true; }
    // The file the last requested screenshot went to, or empty when none did yet.
    const std::filesystem::path& LastScreenshot() const { return lastScreenshot_; }

    // --- About the context -----------------------------------------------------------------
    const std::string& Renderer() const { return renderer_; }        // "llvmpipe (LLVM 15 ...)"
    const std::string& GlVersion() const { return glVersion_; }      // "OpenGL ES 3.2 Mesa ..."
    const std::string& VideoDriver() const { return videoDriver_; }  // "x11", "offscreen", ...

private:
    struct Handles;
    explicit Window(std::unique_ptr<Handles> handles, const WindowDefinition& definition);
    void UpdateScreenSize();
    bool ReplaceOffscreenWindow(PixelSize size);
    void TakeRequestedScreenshot();

    std::unique_ptr<Handles> handles_;
    std::filesystem::path screenshotFolder_;
    std::filesystem::path lastScreenshot_;
    std::string renderer_;
    std::string glVersion_;
    std::string videoDriver_;
    PixelSize drawableSize_;
    PixelSize reportedSize_;  // as the last PollEvents told it
    bool screenshotRequested_ = false;
};

}  // namespace engine
