/*
 * Owns the game's services and scene and drives them frame by frame. Construction leaves a
 * complete headless game with a null renderer; OpenWindow then swaps in the window and its
 * renderers. Each turn of the loop takes the window's events, runs the frame and shows the
 * picture, or just runs the frame when there is no window. Quit requests from several sources meet
 * in QuitRequested, which Run checks between frames.
 */
#include "engine/app/application.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/gl_renderer.h"

namespace engine {
namespace {

// Shared by the whole process, because a signal handler has no object to reach; once set it stays
// set.
std::atomic<bool> terminationRequested{false};

// Only sets the flag, since little else is allowed inside a signal handler. Saving and closing
// wait until the loop sees it.
extern "C" void OnTerminationSignal(int) {
    terminationRequested.store(true);
}

}  // namespace

// Members are initialised in the order the class declares them, so the store, clock and random
// source exist before the services that take them. Without a store the game gets one in memory.
Application::Application(const LaunchOptions& options, std::unique_ptr<SettingsStore> store)
    : options_(options),
      random_(options.seed),
      store_(store ? std::move(store) : SettingsStore::InMemory()),
      services_(time_, random_, *store_),
      scene_(services_),
      physics_(scene_),
      ui_(scene_, uiResources_) {
    services_.SetInput(&input_);
    services_.SetClips(&clips_);
    services_.SetMaterials(&materials_);
    services_.SetUi(&ui_);
    sound_ = OpenSound(SoundOptions{.headless = options.headless});
    services_.SetSound(sound_.get());
    renderer_ = std::make_unique<NullRenderer>(/*listDraws=*/false);
    services_.SetGraphics(renderer_.get());
    frame_.systems.sound = sound_.get();
    frame_.systems.renderer = renderer_.get();
}

// The renderers go before the window, whose context they need. Run also closes the store, so Close
// has to bear a second call.
Application::~Application() {
    uiRenderer_.reset();
    renderer_.reset();
    window_.reset();
    store_->Close();
}

std::string Application::OpenWindow() {
    WindowDefinition definition;
    definition.width = options_.screenWidth;
    definition.height = options_.screenHeight;
    definition.fullscreen = options_.fullscreen;
    definition.screenshotFolder = store_->File().parent_path();
    definition.dataDir = store_->File().parent_path();
    OpenedWindow opened = Window::Open(definition);
    if (!opened.window) return opened.error;
    // The renderers need the window's context, so they are created after it. All three stay in
    // locals until the last has succeeded; a failure returns with the headless set-up untouched.
    std::string error;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(error);
    if (!renderer) return "the renderer could not start: " + error;
    std::unique_ptr<GlUiRenderer> uiRenderer = GlUiRenderer::Create(error);
    if (!uiRenderer) return "the interface renderer could not start: " + error;
    window_ = std::move(opened.window);
    // The window's renderer takes over the quality the game chose so far.
    renderer->SetQualityPreset(renderer_->QualityPresetIndex());
    // This destroys the previous renderer. The services and the frame loop hold plain pointers to
    // it, so both must be given the new one before the next frame.
    renderer_ = std::move(renderer);
    services_.SetGraphics(renderer_.get());
    uiRenderer_ = std::move(uiRenderer);
    frame_.systems.renderer = renderer_.get();
    frame_.systems.uiRenderer = uiRenderer_.get();
    return {};
}

void Application::InstallSignalHandlers() {
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
}

bool Application::QuitRequested() const {
    return quitRequested_ || services_.QuitRequested() || terminationRequested.load();
}

// The window may have been resized since the last frame.
void Application::FollowScreenSize() {
    const PixelSize size = ScreenSize();
    frame_.systems.screenWidth = size.width;
    frame_.systems.screenHeight = size.height;
}

void Application::RunFrame(float seconds) {
    FollowScreenSize();
    frame_.Run(seconds);
}

void Application::RedrawFrame() {
    FollowScreenSize();
    frame_.Redraw();
}

void Application::RunLoopFrame(float seconds) {
    if (!window_) {
        RunFrame(seconds);
        return;
    }
    // Polling fills the input before the frame reads it. A quit seen here does not skip the frame.
    const WindowEvents events = window_->PollEvents(input_);
    if (events.quitRequested) RequestQuit();
    if (events.enteringBackground) store_->Save();
    RunFrame(seconds);
    window_->SwapBuffers();
}

void Application::SetFocused(bool focused) {
    input_.SetFocused(focused);
    if (!focused) store_->Save();
}

PixelSize Application::ScreenSize() const {
    return window_ ? window_->DrawableSize()
                   : PixelSize{options_.screenWidth, options_.screenHeight};
}

bool Application::SetScreenSize(PixelSize size) {
    constexpr int kLargestSide = 16384;
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide ||
        size.height > kLargestSide)
        return false;
    // With a window the options keep their old size; the next frame picks up the new one through
    // FollowScreenSize.
    if (window_) return window_->SetSize(size);
    options_.screenWidth = size.width;
    options_.screenHeight = size.height;
    return true;
}

// Needs an open window; Run calls it only in its windowed branch.
void Application::WriteScreenshot(const std::filesystem::path& file) {
    const std::string error = window_->Screenshot(file);
    if (error.empty()) {
        Log(LogLevel::Info, "screenshot written to %s", file.c_str());
    } else {
        Log(LogLevel::Error, "no screenshot: %s", error.c_str());
    }
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::int64_t frames = 0;
    // Without a frame limit only a quit ends the loop; a limit of 0 runs no frame but still closes
    // the store.
    while (!QuitRequested() && (!options_.frames || frames < *options_.frames)) {
        if (!window_) {
            RunFrame(kFixedFrameTime);
        } else {
            const WindowEvents events = window_->PollEvents(input_);
            if (events.quitRequested) RequestQuit();
            // A phone may end the process within milliseconds of sending us away.
            if (events.enteringBackground) store_->Save();
            // Measured from the same point of the previous turn, so the time includes that turn's
            // drawing, swap and sleep.
            const auto now = Clock::now();
            RunFrame(std::chrono::duration<float>(now - last).count());
            last = now;
            // The counter holds finished frames: with a limit of 10 the picture is taken when it
            // reads 9, during the tenth. It is read before the swap, after which the back buffer's
            // contents are undefined.
            if (!options_.screenshot.empty() && options_.frames && frames + 1 == *options_.frames)
                WriteScreenshot(options_.screenshot);
            // A turn that took 5 ms sleeps about 11.7 ms more; one already past a sixtieth of a
            // second does not sleep.
            window_->SwapBuffers();
            // Vsync paces the frame; where the driver has none, keep to the frame rate anyway
            // rather than spin a laptop's fans.
            std::this_thread::sleep_until(last + std::chrono::duration<float>(kFixedFrameTime));
        }
        ++frames;
    }
    if (terminationRequested.load()) Log(LogLevel::Info, "asked to stop; saving and closing");
    store_->Close();
    return 0;
}

}  // namespace engine
