#pragma once
// The SDL backend of input: turns SDL's events into `Input` state. Engine-internal: the window
// drives it; the game sees only engine/input/input.h.
//
//   Fingers      SDL's window-relative 0 … 1 coordinates become pixels of the drawable, with y
//                turned round so the origin is the bottom-left corner. Touches that SDL makes
//                up from the mouse are ignored (the mouse is fed as itself).
//   Mouse        the left button is the touch kMouseTouchId, at the centre of the pixel under
//                the pointer; the wheel is the input's wheel (notches, positive away from the
//                player, whichever way the system turns it). Mouse events that SDL makes up
//                from fingers are ignored.
//   Keys         by scancode (the key's place, not its label); key repeats are not new presses.
//   Controllers  through SDL's game-controller layer, so every pad reads as the standard layout.
//                A is the Enter key and B, Back and Start the Escape (back) key; the D-pad
//                reads as two axes.
//                Each is opened when it is plugged in (those present at start arrive the same
//                way) and closed when it goes. With several, each axis follows whichever
//                controller pushes it furthest.
//
// Where controller mappings come from, the first that names a controller winning:
//   1. SDL_GAMECONTROLLERCONFIG (mapping lines) and SDL_GAMECONTROLLERCONFIG_FILE (a file):
//      SDL reads both itself when its controller subsystem starts, and a mapping from them is
//      never replaced by one added later;
//   2. the community database gamecontrollerdb.txt, the first found in
//      ControllerDatabaseFolders();
//   3. the mappings built into SDL.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

// Where gamecontrollerdb.txt is looked for, in order: the data folder (when given), the
// executable's folder, and the installed data folder beside it (../share/velkor).
std::vector<std::filesystem::path> ControllerDatabaseFolders(const std::filesystem::path& dataDir);

class SdlInput {
public:
    // Starts SDL's game-controller subsystem and loads the community database. Never fails:
    // without controller support, touches, mouse and keys still work (the reason is logged).
    explicit SdlInput(const std::filesystem::path& dataDir = {});
    ~SdlInput();  // closes every controller and stops the subsystem
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The screen that touches are placed on: the window in SDL's screen coordinates and its
    // drawable in pixels (they differ on high-density displays). 1280 × 720 until told.
    void SetScreenSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Feeds one event into `input`. True when it was an input event.
    bool HandleEvent(const SDL_Event& event, Input& input);

    bool ControllersAvailable() const;
    int ControllerCount() const;  // controllers open now
    // The gamecontrollerdb.txt that was loaded, or empty when none was found.
    const std::filesystem::path& MappingDatabase() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
