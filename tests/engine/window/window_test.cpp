// The window on SDL's offscreen video driver (EGL, no display): the OpenGL ES 3 context,
// screenshots read back from the PNG, the keys the window answers itself, and its events.

#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gl_driver_pin.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A temporary folder that lives as long as the object. The process id keeps parallel test runs
// apart, and the counter keeps folders within one process apart.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("velkor-window-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a killed run may have left a folder of this name with old
        // screenshots in it.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        // The overload taking an error code does not throw on a failed removal; an exception
        // leaving a destructor would end the whole test program.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // top row first
    // Rows are packed, three bytes to a pixel: in a 1280 wide image (640, 360) starts at byte (360
    // * 1280 + 640) * 3 = 1384320. Nothing checks the range, so test the size before asking for a
    // pixel.
    std::array<int, 3> At(int x, int yFromTop) const {
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Reads with libpng's simplified API. A failure is recorded against the running test and an empty
// Png comes back; since ADD_FAILURE does not stop the caller, callers assert the width before they
// call At.
Png ReadPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png png;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        ADD_FAILURE() << file << ": " << image.message;
        return png;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which computes the buffer from it: 1280 x
    // 720 at three bytes is 2764800.
    image.format = PNG_FORMAT_RGB;
    png.width = static_cast<int>(image.width);
    png.height = static_cast<int>(image.height);
    png.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << file << ": " << image.message;
        png_image_free(&image);
        png = {};
    }
    return png;
}

// Opens a window as every test here does: offscreen, with the GL driver kept loaded afterwards.
OpenedWindow OpenOffscreen(WindowDefinition definition) {
    if (definition.videoDriver.empty()) definition.videoDriver = "offscreen";
    OpenedWindow opened = Window::Open(definition);
    // The driver can be found only while it is loaded, so it is pinned here, with the window still
    // open, and not when the window closes.
    if (opened.window) velkor_test::KeepGlDriverLoaded();
    return opened;
}

class WindowTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // Declared after the folder and so destroyed before it: the window is gone by the time its
    // screenshot folder is deleted.
    std::unique_ptr<Window> window;
    Input input;

    // A skip or fatal failure in here keeps the test body from running, so the tests use the
    // window without checking it for null.
    void SetUp() override {
        WindowDefinition definition;
        definition.screenshotFolder = folder.Path() / "shots";
        OpenedWindow opened = OpenOffscreen(definition);
        // Only an environment that cannot give an offscreen GL ES 3 context at all skips.
        if (!opened.window) GTEST_SKIP() << "no offscreen OpenGL ES 3.0 context: " << opened.error;
        window = std::move(opened.window);
    }

    // Takes a copy because it stamps the time on it. SDL_PushEvent gives 1 when the event was
    // queued, 0 when a filter dropped it and a negative number on an error. The ASSERT leaves only
    // this helper; the calling test runs on.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Queues the press and the release together, so one PollEvents sees the whole tap. The second
    // event reuses the first, which keeps its scancode and modifiers.
    void PushKey(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        Push(event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        Push(event);
    }
    static void Clear(float r, float g, float b) {
        // glClear obeys the scissor box, so a box left on would clear only part of the frame.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(WindowTest, OpensA1280By720GlEs3Context) {
    EXPECT_EQ(window->DrawableSize(), (PixelSize{1280, 720}));
    EXPECT_FALSE(window->Fullscreen());
    EXPECT_FALSE(epoxy_is_desktop_gl());
    // epoxy gives the version as ten times the major number plus the minor one: 3.0 is 30, and
    // 3.2, at 32, passes too.
    EXPECT_GE(epoxy_gl_version(), 30);
    EXPECT_NE(window->GlVersion().find("OpenGL ES"), std::string::npos) << window->GlVersion();
    EXPECT_FALSE(window->Renderer().empty());
}

TEST_F(WindowTest, AScreenshotHoldsTheClearedFrameTheRightWayUp) {
    Clear(0.2f, 0.4f, 0.8f);
    // The bottom-left quarter red: a screenshot that forgot GL's bottom-up rows shows it on top.
    glEnable(GL_SCISSOR_TEST);
    // GL counts from the bottom left, so this covers x 0 to 639 and GL rows 0 to 359, which are
    // rows 360 to 719 counted from the top of the PNG.
    glScissor(0, 0, 640, 360);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // The "nested" folder does not exist yet, so the screenshot has to create it.
    const fs::path file = folder.Path() / "nested" / "frame.png";
    ASSERT_EQ(window->Screenshot(file), "");
    const Png png = ReadPng(file);
    ASSERT_EQ(png.width, 1280);
    ASSERT_EQ(png.height, 720);
    // The clear colours as bytes: 0.2, 0.4 and 0.8 times 255 are 51, 102 and 204.
    const std::array<int, 3> blue{51, 102, 204}, red{255, 0, 0};
    EXPECT_EQ(png.At(0, 0), blue);       // top-left
    EXPECT_EQ(png.At(1279, 0), blue);    // top-right
    EXPECT_EQ(png.At(1279, 719), blue);  // bottom-right
    EXPECT_EQ(png.At(0, 719), red);      // bottom-left
    EXPECT_EQ(png.At(639, 360), red);    // the red quarter's top-right pixel
    EXPECT_EQ(png.At(640, 360), blue);
    EXPECT_EQ(png.At(639, 359), blue);
    window->SwapBuffers();
}

TEST_F(WindowTest, F12WritesAScreenshotOfTheFrameAtTheNextSwap) {
    PushKey(SDL_SCANCODE_F12);
    window->PollEvents(input);
    EXPECT_TRUE(input.KeyWentDown(Key::F12));  // the game sees the key as well
    // Cleared after the key was polled: a green picture shows that the frame was taken at the swap
    // and not when the key arrived.
    Clear(0.0f, 1.0f, 0.0f);
    window->SwapBuffers();

    const fs::path file = window->LastScreenshot();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), folder.Path() / "shots");
    const Png png = ReadPng(file);
    ASSERT_EQ(png.width, 1280);
    EXPECT_EQ(png.At(640, 360), (std::array<int, 3>{0, 255, 0}));

    // A second one in the same second gets a name of its own.
    window->RequestScreenshot();
    window->SwapBuffers();
    EXPECT_NE(window->LastScreenshot(), file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(window->LastScreenshot()));
}

TEST_F(WindowTest, AltEnterAndF11ToggleFullScreen) {
    // Covers both Enter keys and both Alt keys. From a windowed start three toggles end in full
    // screen, so the SetFullscreen(false) below has something to undo.
    const std::pair<SDL_Scancode, Uint16> toggles[] = {
        {SDL_SCANCODE_F11, KMOD_NONE},
        {SDL_SCANCODE_RETURN, KMOD_LALT},
        {SDL_SCANCODE_KP_ENTER, KMOD_RALT},
    };
    for (const auto& [scancode, mod] : toggles) {
        const bool before = window->Fullscreen();
        PushKey(scancode, mod);
        window->PollEvents(input);
        EXPECT_NE(window->Fullscreen(), before) << SDL_GetScancodeName(scancode);
    }
    const bool before = window->Fullscreen();
    PushKey(SDL_SCANCODE_RETURN);  // Enter alone is only a key
    window->PollEvents(input);
    EXPECT_EQ(window->Fullscreen(), before);
    EXPECT_TRUE(window->SetFullscreen(false));
    EXPECT_FALSE(window->Fullscreen());
}

// On a desktop, losing the focus or being minimised is going to the background: the store is
// saved and the input hears that the player looked away, until the focus comes back.
TEST_F(WindowTest, ReportsQuitAndBackgroundAndTheFocusToTheInput) {
    // One event and what a single poll must make of it. windowEvent matters only for
    // SDL_WINDOWEVENT and is 0 elsewhere.
    struct Case {
        const char* what;
        Uint32 type;
        Uint8 windowEvent;
        bool quit, background, focused;
    };
    // The order matters, as the focus carries over from case to case. "restored" follows "focus
    // lost" and expects no focus: being restored does not bring it back, only the next gain does.
    const Case cases[] = {
        {"quit", SDL_QUIT, 0, true, false, true},
        {"window closed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, true, false, true},
        {"terminating", SDL_APP_TERMINATING, 0, true, false, true},
        {"will enter background", SDL_APP_WILLENTERBACKGROUND, 0, false, true, false},
        {"did enter foreground", SDL_APP_DIDENTERFOREGROUND, 0, false, false, true},
        {"did enter background", SDL_APP_DIDENTERBACKGROUND, 0, false, true, false},
        {"focus gained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false, false, true},
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false, true, false},
        {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false, false, false},
        {"focus gained again", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false, false, true},
        {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, false, true, false},
    };
    window->PollEvents(input);  // whatever opening the window queued
    input.SetFocused(true);
    for (const Case& c : cases) {
        const bool wasFocused = input.Focused();
        // Starts a new frame, so that a focus loss reported for the case before is not counted
        // again.
        input.BeginFrame();
        SDL_Event event{};
        event.type = c.type;
        event.window.event = c.windowEvent;
        Push(event);
        const WindowEvents events = window->PollEvents(input);
        EXPECT_EQ(events.quitRequested, c.quit) << c.what;
        EXPECT_EQ(events.enteringBackground, c.background) << c.what;
        EXPECT_EQ(input.Focused(), c.focused) << c.what;
        // FocusLost marks the change, not the state: "focus lost" goes from focused to not and
        // reports it, while "restored" starts and ends unfocused and reports nothing.
        EXPECT_EQ(input.FocusLost(), wasFocused && !c.focused) << c.what;
    }
}

TEST_F(WindowTest, LosingFocusReleasesWhatWasHeld) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 9;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    window->PollEvents(input);
    ASSERT_EQ(input.TouchCount(), 1);
    // The window's size places the finger: a quarter in from the left, a quarter down.
    EXPECT_EQ(input.Touches()[0].position, Vec2(320.0f, 540.0f));

    // Puts the touch's start in an earlier frame, so the phase read below comes from the lost
    // focus alone.
    input.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    window->PollEvents(input);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(WindowTest, AResizeIsReportedOnceAndPlacesTouchesOnTheNewSize) {
    EXPECT_FALSE(window->PollEvents(input).resized);
    // The size is changed through SDL itself, on the window whose context is current, so the
    // change reaches the engine's window from outside.
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, 640, 480);
    EXPECT_TRUE(window->PollEvents(input).resized);
    EXPECT_EQ(window->DrawableSize(), (PixelSize{640, 480}));
    EXPECT_FALSE(window->PollEvents(input).resized);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    window->PollEvents(input);
    ASSERT_EQ(input.TouchCount(), 1);
    // SDL measures y down from the top and the input up from the bottom: 0.5 * 640 = 320 and (1 -
    // 0.25) * 480 = 360. The old size would have given (640, 540).
    EXPECT_EQ(input.Touches()[0].position, Vec2(320.0f, 360.0f));
}

TEST(WindowOpen, AnImpossibleDriverGivesAMessageNotACrash) {
    WindowDefinition definition;
    definition.videoDriver = "no-such-driver";
    const OpenedWindow opened = Window::Open(definition);
    EXPECT_EQ(opened.window, nullptr);
    EXPECT_NE(opened.error.find("no display could be opened"), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << opened.error;

    // The failed attempt leaves nothing behind: the next window opens as usual.
    definition.videoDriver = "";
    const OpenedWindow next = OpenOffscreen(definition);
    if (!next.window) GTEST_SKIP() << "no offscreen OpenGL ES 3.0 context: " << next.error;
    EXPECT_EQ(next.window->DrawableSize(), (PixelSize{1280, 720}));
}

// With no display SDL would quietly fall back on its offscreen driver; unless that was asked
// for, the player is told instead. (Where a display exists, the window opens on it.)
TEST(WindowOpen, NoDisplayIsSaidPlainlyWhenOffscreenWasNotAskedFor) {
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        // The value is copied into a string because the pointer from getenv may not outlive the
        // unsetenv below. A variable that was not set is not saved, and so stays unset afterwards.
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    const OpenedWindow opened = Window::Open(WindowDefinition{});
    // The environment belongs to the whole process, so it is put back before anything is checked
    // and later tests find it as it was.
    for (const auto& [name, value] : saved)
        setenv(name, value.c_str(), 1);

    if (opened.window) {
        // This window was opened without OpenOffscreen, so the driver has to be pinned here.
        velkor_test::KeepGlDriverLoaded();
        EXPECT_NE(opened.window->VideoDriver(), "offscreen");
    } else {
        EXPECT_NE(opened.error.find("no display could be opened"), std::string::npos)
            << opened.error;
        EXPECT_NE(opened.error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos)
            << opened.error;
    }
}

TEST(WindowOpen, TheEnvironmentCanAskForOffscreen) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const OpenedWindow opened = Window::Open(WindowDefinition{});
    // Restored before the skip below, which returns from the test and would leave the variable set
    // for the tests that follow.
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!opened.window) GTEST_SKIP() << "no offscreen OpenGL ES 3.0 context: " << opened.error;
    velkor_test::KeepGlDriverLoaded();
    EXPECT_EQ(opened.window->VideoDriver(), "offscreen");
}

TEST(WindowOpen, ASizeOfNothingIsRefused) {
    // Each pair spoils one dimension and leaves the other valid, so width and height are both
    // shown to be checked, with zero and with a negative number.
    for (const auto& [width, height] : {std::pair{0, 720}, std::pair{1280, -1}}) {
        WindowDefinition definition;
        definition.width = width;
        definition.height = height;
        const OpenedWindow opened = OpenOffscreen(definition);
        EXPECT_EQ(opened.window, nullptr);
        EXPECT_NE(opened.error.find("size"), std::string::npos) << opened.error;
    }
}

TEST(WindowOpen, OpensAtTheSizeAskedFor) {
    WindowDefinition definition;
    // Differs from the 1280 x 720 a default definition gives, so a size that was ignored would
    // show.
    definition.width = 800;
    definition.height = 600;
    definition.vsync = false;
    const OpenedWindow opened = OpenOffscreen(definition);
    if (!opened.window) GTEST_SKIP() << "no offscreen OpenGL ES 3.0 context: " << opened.error;
    EXPECT_EQ(opened.window->DrawableSize(), (PixelSize{800, 600}));
}

}  // namespace
}  // namespace engine
