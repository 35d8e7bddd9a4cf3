#pragma once
// The running game: the services, the scene and the game's loop. RunFrame runs one frame of the
// frame loop (engine/frame/frame.h) with every system; headless runs use the same frame with a
// fixed frame time.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/launch_options.h"
#include "engine/app/system_language.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/frame/frame.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_system.h"
#include "engine/ui_gl/gl_ui_renderer.h"
#include "engine/window/window.h"

namespace engine {

class Application {
public:
    // Takes the store the game keeps its save in.
    Application(const LaunchOptions& options, std::unique_ptr<SettingsStore> store);
    ~Application();  // orderly exit: the store is saved and closed

    Scene& GetScene() { return scene_; }
    Services& Platform() { return services_; }
    PhysicsWorld& Physics() { return physics_; }
    SettingsStore& Store() { return *store_; }
    Input& GetInput() { return input_; }
    Window* GetWindow() { return window_.get(); }  // nullptr in headless runs
    // Draws each frame: OpenGL ES with a window, the null renderer (which keeps the frame for
    // inspection) without one.
    Renderer& GetRenderer() { return *renderer_; }
    // Plays the scene's sources: OpenAL Soft when a device opens, silence (null sound) headless
    // or without one.
    SoundSystem& Sound() { return *sound_; }
    // The scene's interface, laid out, hit-tested and drawn over the scene each frame.
    UiSystem& Ui() { return ui_; }
    // The resources the game registers before its first scene loads, by path or name. They
    // start empty (the sprites hold the interface's own) and outlive every scene.
    MaterialLibrary& Materials() { return materials_; }
    ClipLibrary& Clips() { return clips_; }
    SpriteLibrary& Sprites() { return uiResources_.Sprites(); }

    // Opens the game's window as the options ask and renders into it from then on. Returns an
    // empty string, or why it could not be opened (no display, no OpenGL ES 3.0), in words for
    // the player's terminal.
    std::string OpenWindow();

    // Runs one frame that lasted `seconds` with the input fed since the last frame.
    void RunFrame(float seconds);
    // Draws the last frame's picture again, scene and interface, without moving anything on:
    // what a screenshot between frames reads.
    void RedrawFrame();
    // One turn of Run()'s loop for callers that pace the frames themselves (the automation
    // driver): with a window, its events first (a close asks for a quit, going to the background
    // saves the store), then the frame, then the picture shown; headless, just the frame.
    void RunLoopFrame(float seconds);
    // Runs until a quit is asked for, a termination signal arrives, or the frame limit of the
    // options is reached. Headless runs advance by the fixed frame time as fast as they can; a
    // windowed run takes the window's events before each frame and is paced by the display (or
    // by the clock without vsync). Returns the process exit code.
    int Run();

    // The size frames are drawn at: the window's drawable size, or headless the screen size of
    // the options until SetScreenSize changes it.
    PixelSize ScreenSize() const;
    // Resizes the window, or headless the screen the frames are laid out and drawn at. False for
    // a side outside 1 ... 16384, or when the window keeps another size.
    bool SetScreenSize(PixelSize size);

    // The window gained or lost the player's attention, as the window reports it (another
    // window took the focus, or it was minimised): the input hears of it, and a loss saves the
    // store, as going to the background does. For callers that stand in for the window.
    void SetFocused(bool focused);

    void RequestQuit() { quitRequested_ = true; }
    // Asked for here, by a component through its services, or by a termination signal.
    bool QuitRequested() const;
    // Makes SIGTERM and SIGINT ask for an orderly quit instead of killing the process.
    static void InstallSignalHandlers();

    static constexpr float kFixedFrameTime = 1.0f / 60.0f;

private:
    void WriteScreenshot(const std::filesystem::path& file);
    void FollowScreenSize();

    LaunchOptions options_;
    Time time_;
    Random random_;
    std::unique_ptr<SettingsStore> store_;
    ClipLibrary clips_;  // resources outlive the scene whose components hold them
    MaterialLibrary materials_;
    UiResources uiResources_;
    Services services_;
    Scene scene_;
    PhysicsWorld physics_;  // after the scene: it attaches to it and lets go first
    UiSystem ui_;           // likewise
    Input input_;
    std::unique_ptr<SoundSystem> sound_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;  // released before the window's context
    std::unique_ptr<GlUiRenderer> uiRenderer_;
    // The sound and the renderers join it as they open.
    FrameLoop frame_{scene_, {.physics = &physics_, .input = &input_, .ui = &ui_}};
    bool quitRequested_ = false;
};

}  // namespace engine
