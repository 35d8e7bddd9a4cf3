#include "engine/app/application.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/physics/simulation_frame.h"
#include "engine/render/gl_renderer.h"

namespace engine {
namespace {

std::atomic<bool> terminationRequested{false};

extern "C" void OnTerminationSignal(int) {
    terminationRequested.store(true);
}

}  // namespace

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
}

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
    std::string error;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(error);
    if (!renderer) return "the renderer could not start: " + error;
    std::unique_ptr<GlUiRenderer> uiRenderer = GlUiRenderer::Create(error);
    if (!uiRenderer) return "the interface renderer could not start: " + error;
    window_ = std::move(opened.window);
    // The window's renderer takes over the quality the game chose so far.
    renderer->SetQualityPreset(renderer_->QualityPresetIndex());
    renderer_ = std::move(renderer);
    services_.SetGraphics(renderer_.get());
    uiRenderer_ = std::move(uiRenderer);
    return {};
}

void Application::InstallSignalHandlers() {
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
}

bool Application::QuitRequested() const {
    return quitRequested_ || terminationRequested.load();
}

// Touches that begin on the interface belong to it; the rest (and the touch sticks, which ask
// the interface whether a touch is its own) see every touch through the input as usual.
void Application::FeedPointers() {
    for (const Touch& touch : input_.Touches()) {
        PointerPhase phase;
        switch (touch.phase) {
            case TouchPhase::Began:
                phase = PointerPhase::Down;
                break;
            case TouchPhase::Moved:
                phase = PointerPhase::Move;
                break;
            case TouchPhase::Ended:
                phase = PointerPhase::Up;
                break;
            default:
                continue;
        }
        // The interface numbers pointers with non-negative ints (a negative one marks a free
        // slot): a finger is its id's low bits, the mouse the number just above them.
        constexpr int kMousePointer = 1 << 30;
        const int id = touch.id == kMouseTouchId ? kMousePointer
                                                 : static_cast<int>(touch.id & (kMousePointer - 1));
        ui_.HandlePointer(PointerInput{id, phase, touch.position});
    }
}

// The wheel scrolls what is under the pointer, a notch an eighth of the screen's height; the keys
// and the controller move through the topmost navigable panel (engine/ui/navigation.h).
void Application::FeedWheelAndKeys(float seconds) {
    if (input_.Wheel() != 0.0f)
        ui_.HandleScroll(input_.WheelPosition(),
                         -input_.Wheel() * static_cast<float>(ScreenSize().height) / 8.0f);
    if (!ui_.Navigate(navigation_.Read(input_, seconds))) navigation_.Unheard();
}

void Application::RunFrame(float seconds) {
    const PixelSize size = ScreenSize();
    ui_.BeginFrame(size.width, size.height);
    FeedPointers();
    FeedWheelAndKeys(seconds);
    RunSimulationFrame(scene_, physics_, seconds);
    sound_->Update(scene_, seconds);
    renderer_->Render(scene_, size.width, size.height);
    const UiDrawList& interface = ui_.BuildDrawList();
    if (uiRenderer_) uiRenderer_->Draw(interface, size.width, size.height);
    // What was fed for this frame has been seen: age it so the next frame's feed starts clean.
    input_.BeginFrame();
}

void Application::RedrawFrame() {
    const PixelSize size = ScreenSize();
    renderer_->Render(scene_, size.width, size.height);
    if (uiRenderer_) uiRenderer_->Draw(ui_.BuildDrawList(), size.width, size.height);
}

void Application::RunLoopFrame(float seconds) {
    if (!window_) {
        RunFrame(seconds);
        return;
    }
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
    if (window_) return window_->SetSize(size);
    options_.screenWidth = size.width;
    options_.screenHeight = size.height;
    return true;
}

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
    while (!QuitRequested() && (!options_.frames || frames < *options_.frames)) {
        if (!window_) {
            RunFrame(kFixedFrameTime);
        } else {
            const WindowEvents events = window_->PollEvents(input_);
            if (events.quitRequested) RequestQuit();
            // A phone may end the process within milliseconds of sending us away.
            if (events.enteringBackground) store_->Save();
            const auto now = Clock::now();
            RunFrame(std::chrono::duration<float>(now - last).count());
            last = now;
            if (!options_.screenshot.empty() && options_.frames && frames + 1 == *options_.frames)
                WriteScreenshot(options_.screenshot);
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
