/*
 * Translates SDL events into feeding calls on Input. HandleEvent is the way in: it turns positions
 * into bottom-left pixels, scancodes into keys and controller readings into axis values. State
 * remembers what a single event does not tell, such as which scancodes are down, what each open
 * controller last reported and how large the window is. Where several devices or scancodes feed
 * one key or axis, that memory lets them be merged before Input is told. Positions scale by the
 * sizes last given to SetScreenSize, so it has to follow the window's size.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

// One row ties a physical scancode to a key. The table is searched both ways: by scancode in
// KeyForScancode to find the key, and by key in HandleKey to find the other scancodes that share
// it.
struct ScancodeKey {
    SDL_Scancode scancode;
    Key key;
};

// Letters and digits are added by range in KeyForScancode. A key listed twice (Escape and the
// phone's back key, both Enter keys, both Alt keys) stays held while either is down.
constexpr ScancodeKey kNamedKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_AC_HOME, Key::Home},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},      {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
};

// The range arithmetic needs A to Z and 1 to 9 to be consecutive both in SDL's scancodes and in
// Key. SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, so it gives Key::A + 2, which is Key::C.
// Reordering the letters or digits in Key would break this.
std::optional<Key> KeyForScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    // SDL puts 0 after 9, while Key puts Digit0 before Digit1, so it cannot join the range above.
    if (scancode == SDL_SCANCODE_0) return Key::Digit0;
    for (const ScancodeKey& entry : kNamedKeys)
        if (entry.scancode == scancode) return entry.key;
    return std::nullopt;
}

// An axis outside the standard layout gives nullopt, and HandleEvent then ignores the motion.
std::optional<ControllerAxis> AxisForSdl(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return ControllerAxis::LeftStickX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return ControllerAxis::LeftStickY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return ControllerAxis::RightStickX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return ControllerAxis::RightStickY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return ControllerAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return ControllerAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// SDL reports −32768 … 32767; both ends read as full deflection.
float AxisValueFromSdl(Sint16 value) {
    // −32768 / 32767 is about −1.00003, which the max brings back to −1; the positive end is
    // exactly 1.
    return std::max(static_cast<float>(value) / 32767.0f, -1.0f);
}

constexpr const char* kDatabaseName = "gamecontrollerdb.txt";

// The last readings of one open pad. They are kept per pad so that Publish can work out the
// strongest again when another pad moves or is unplugged. The D-pad arrives as four buttons, whose
// states are held here until they are combined into two axes.
struct Controller {
    SDL_GameController* handle = nullptr;
    SDL_JoystickID id = -1;
    std::array<float, kControllerAxisCount> values{};
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
};

}  // namespace

// The order is the priority: LoadDatabase stops at the first folder whose file loads, so a file in
// the data folder wins over one beside the executable.
std::vector<std::filesystem::path> ControllerDatabaseFolders(const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> folders;
    if (!dataDir.empty()) folders.push_back(dataDir);
    // SDL allocates this string and may return null. The path copies the text, so the string can
    // be freed straight away.
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path executableFolder = base;
        SDL_free(base);
        folders.push_back(executableFolder);
        // An executable in /opt/game/bin/ looks under /opt/game/share. The ".." is resolved on the
        // text alone, without touching the disk.
        folders.push_back((executableFolder / ".." / "share" / "velkor").lexically_normal());
    }
    return folders;
}

struct SdlInput::State {
    bool controllersAvailable = false;
    std::filesystem::path mappingDatabase;
    std::vector<Controller> controllers;
    // Physical keys, not engine keys: with only one bit per Key, letting go of one Alt would hide
    // that the other is still down.
    std::bitset<SDL_NUM_SCANCODES> scancodesDown;
    bool mouseTouchDown = false;
    // Non-zero defaults let MouseToPixels divide before SetScreenSize has been called.
    float windowWidth = 1280.0f, windowHeight = 720.0f;
    float pixelWidth = 1280.0f, pixelHeight = 720.0f;

    // SDL gives fingers as fractions of the window from the top-left, so y is turned over. At 1280
    // × 720, (0.25, 0.25) becomes (320, 540).
    Vec2 FingerToPixels(float x, float y) const {
        return {x * pixelWidth, (1.0f - y) * pixelHeight};
    }
    // The mouse comes in window units, which differ from pixels on a high-density screen. The half
    // unit aims at the middle of the spot: with a 1280 × 720 window drawn at 2560 × 1440, the
    // mouse at (0, 0) becomes (1, 1439).
    Vec2 MouseToPixels(int x, int y) const {
        const float scaleX = pixelWidth / windowWidth, scaleY = pixelHeight / windowHeight;
        return {(static_cast<float>(x) + 0.5f) * scaleX,
                pixelHeight - (static_cast<float>(y) + 0.5f) * scaleY};
    }

    void LoadDatabase(const std::filesystem::path& dataDir);
    void HandleKey(const SDL_KeyboardEvent& event, Input& input);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id, Input& input);
    Controller* Find(SDL_JoystickID id);
    void Publish(ControllerAxis axis, Input& input) const;
    void PublishAll(Input& input) const;
};

void SdlInput::State::LoadDatabase(const std::filesystem::path& dataDir) {
    for (const std::filesystem::path& folder : ControllerDatabaseFolders(dataDir)) {
        const std::filesystem::path file = folder / kDatabaseName;
        std::error_code error;
        // The error_code form makes a missing or unreadable folder count as "no file" instead of
        // throwing.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
        // A file that fails to load does not end the search; the next folder gets its turn.
        if (added < 0) {
            Log(LogLevel::Warning, "input: %s could not be read: %s", file.c_str(), SDL_GetError());
            continue;
        }
        mappingDatabase = file;
        Log(LogLevel::Info, "input: %d controller mappings from %s", added, file.c_str());
        return;
    }
}

// Without the controller subsystem the object still serves touches, mouse and keys;
// `controllersAvailable` stays false, which also tells the destructor not to shut down what never
// started.
SdlInput::SdlInput(const std::filesystem::path& dataDir) : state_(std::make_unique<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log(LogLevel::Warning, "input: no controller support: %s", SDL_GetError());
        return;
    }
    state_->controllersAvailable = true;
    state_->LoadDatabase(dataDir);
}

// Handles are closed while the subsystem is still up. SDL counts subsystem starts, so the quit
// must pair with one successful start.
SdlInput::~SdlInput() {
    for (Controller& controller : state_->controllers)
        SDL_GameControllerClose(controller.handle);
    if (state_->controllersAvailable) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::SetScreenSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // An empty size, whether of the window or of its pixels, keeps the last good values, so
    // MouseToPixels never divides by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    state_->windowWidth = static_cast<float>(windowWidth);
    state_->windowHeight = static_cast<float>(windowHeight);
    state_->pixelWidth = static_cast<float>(pixelWidth);
    state_->pixelHeight = static_cast<float>(pixelHeight);
}

bool SdlInput::ControllersAvailable() const {
    return state_->controllersAvailable;
}
int SdlInput::ControllerCount() const {
    return static_cast<int>(state_->controllers.size());
}
const std::filesystem::path& SdlInput::MappingDatabase() const {
    return state_->mappingDatabase;
}

void SdlInput::State::HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    const SDL_Scancode scancode = event.keysym.scancode;
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Recorded before the loop below reads the bits; otherwise a release would still find its own
    // scancode down and the key would never go up.
    scancodesDown[static_cast<std::size_t>(scancode)] = down;
    const std::optional<Key> key = KeyForScancode(scancode);
    if (!key) return;
    // With both Alt keys down, letting go of the left gives `down` false, but the right one's bit
    // sets `held` again, so Input sees no change. Letters and digits have no row in the table and
    // simply follow the event.
    bool held = down;
    for (const ScancodeKey& entry : kNamedKeys)
        if (entry.key == *key && scancodesDown[static_cast<std::size_t>(entry.scancode)])
            held = true;
    input.SetKey(*key, held);
}

// The pointer leads into the vector, so it holds only until a controller is added or removed.
Controller* SdlInput::State::Find(SDL_JoystickID id) {
    for (Controller& controller : controllers)
        if (controller.id == id) return &controller;
    return nullptr;
}

void SdlInput::State::OpenController(int deviceIndex) {
    // A device announced twice would otherwise be listed twice. The index names a place in SDL's
    // current device list, so it is turned into the instance id, which lasts while the device
    // stays connected.
    if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log(LogLevel::Warning, "input: a controller could not be opened: %s", SDL_GetError());
        return;
    }
    Controller controller;
    controller.handle = handle;
    controller.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    controllers.push_back(controller);
    const char* name = SDL_GameControllerName(handle);
    Log(LogLevel::Info, "input: controller connected: %s", name ? name : "(unnamed)");
}

// The pad leaves the list before PublishAll runs, so its last readings no longer count. Without
// that step, a stick held over while unplugging would keep its axis pushed.
void SdlInput::State::CloseController(SDL_JoystickID id, Input& input) {
    const auto it = std::find_if(controllers.begin(), controllers.end(),
                                 [id](const Controller& c) { return c.id == id; });
    if (it == controllers.end()) return;
    SDL_GameControllerClose(it->handle);
    controllers.erase(it);
    Log(LogLevel::Info, "input: controller disconnected");
    PublishAll(input);
}

// The largest magnitude wins with its sign kept: 0.3 on one pad and −0.8 on another publish −0.8.
// On a tie the pad opened first counts, and with no pads the axis goes to 0.
void SdlInput::State::Publish(ControllerAxis axis, Input& input) const {
    const auto index = static_cast<std::size_t>(axis);
    float strongest = 0.0f;
    for (const Controller& controller : controllers)
        if (std::fabs(controller.values[index]) > std::fabs(strongest))
            strongest = controller.values[index];
    input.SetControllerAxis(axis, strongest);
}

void SdlInput::State::PublishAll(Input& input) const {
    // Starts at 1 because 0 is ControllerAxis::None, which Input does not store.
    for (int axis = 1; axis < kControllerAxisCount; ++axis)
        Publish(static_cast<ControllerAxis>(axis), input);
}

// True means the event type is handled here, even when this particular event is dropped; false
// leaves it to the caller.
bool SdlInput::HandleEvent(const SDL_Event& event, Input& input) {
    State& s = *state_;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            // SDL can make touch events out of the mouse, and mouse events out of a finger. Both
            // copies are dropped, here and in the mouse cases below, or one press would arrive as
            // two touches.
            if (finger.touchId == SDL_MOUSE_TOUCHID) return true;
            input.SetTouchScreenPresent(true);  // a real finger: whatever SDL counted before
            const Vec2 position = s.FingerToPixels(finger.x, finger.y);
            if (event.type == SDL_FINGERDOWN) input.TouchDown(finger.fingerId, position);
            if (event.type == SDL_FINGERMOTION) input.TouchMove(finger.fingerId, position);
            if (event.type == SDL_FINGERUP) input.TouchUp(finger.fingerId, position);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return true;
            const Vec2 position = s.MouseToPixels(button.x, button.y);
            // Remembered so that mouse motion counts only while the left button is down; a
            // hovering pointer is no touch.
            s.mouseTouchDown = event.type == SDL_MOUSEBUTTONDOWN;
            if (s.mouseTouchDown)
                input.TouchDown(kMouseTouchId, position);
            else
                input.TouchUp(kMouseTouchId, position);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& wheel = event.wheel;
            if (wheel.which == SDL_TOUCH_MOUSEID) return true;
            // With reversed scrolling SDL gives the opposite sign and says so. Turning it back
            // makes a flipped −1 read as +1, away from the player.
            const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
#if SDL_VERSION_ATLEAST(2, 26, 0)
            // From SDL 2.26 on the event carries the pointer's position; before that, the current
            // mouse state stands in for it.
            const int x = wheel.mouseX, y = wheel.mouseY;
#else
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
#endif
            input.TurnWheel(wheel.preciseY * flip, s.MouseToPixels(x, y));
            return true;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            if (motion.which == SDL_TOUCH_MOUSEID || !s.mouseTouchDown) return true;
            input.TouchMove(kMouseTouchId, s.MouseToPixels(motion.x, motion.y));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's own key repeats are dropped, so a key held down gives a single press.
            if (event.key.repeat == 0) s.HandleKey(event.key, input);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            Controller* controller = s.Find(event.caxis.which);
            const std::optional<ControllerAxis> axis = AxisForSdl(event.caxis.axis);
            if (!controller || !axis) return true;
            // Stored without dead zone or sign, which Input::Axis applies when the named axis is
            // read.
            controller->values[static_cast<std::size_t>(*axis)] =
                AxisValueFromSdl(event.caxis.value);
            s.Publish(*axis, input);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Controller* controller = s.Find(event.cbutton.which);
            if (!controller) return true;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            switch (event.cbutton.button) {
                // The pad's face buttons are the interface's keys: A presses what is chosen,
                // B (and Back, and Start) is the back key.
                case SDL_CONTROLLER_BUTTON_A:
                    input.SetKey(Key::Enter, down);
                    return true;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                case SDL_CONTROLLER_BUTTON_START:
                    input.SetKey(Key::Escape, down);
                    return true;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    controller->dpadUp = down;
                    // The D-pad cases break out to the shared code below the switch; the other
                    // buttons return at once.
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    controller->dpadDown = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    controller->dpadLeft = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    controller->dpadRight = down;
                    break;
                default:
                    return true;
            }
            auto& values = controller->values;
            // Opposite buttons pressed together cancel to 0. Down counts as positive, as on the
            // sticks: up alone gives −1, which the default table's sign of −1 turns into +1 for
            // "joystick8thAxis".
            values[static_cast<std::size_t>(ControllerAxis::DpadX)] =
                static_cast<float>(controller->dpadRight) -
                static_cast<float>(controller->dpadLeft);
            values[static_cast<std::size_t>(ControllerAxis::DpadY)] =
                static_cast<float>(controller->dpadDown) - static_cast<float>(controller->dpadUp);
            s.Publish(ControllerAxis::DpadX, input);
            s.Publish(ControllerAxis::DpadY, input);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index when a controller is added but an instance id when one is
            // removed, hence the different parameters of OpenController and CloseController. The
            // count is passed on afterwards, so it reflects a failed opening too.
            s.OpenController(event.cdevice.which);
            input.SetControllerCount(static_cast<int>(s.controllers.size()));
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            s.CloseController(event.cdevice.which, input);
            input.SetControllerCount(static_cast<int>(s.controllers.size()));
            return true;
        case SDL_JOYDEVICEADDED:
            // Controllers arrive again as SDL_CONTROLLERDEVICEADDED; other joysticks only here.
            if (!SDL_IsGameController(event.jdevice.which)) {
                const char* name = SDL_JoystickNameForIndex(event.jdevice.which);
                // SDL writes the GUID as 32 hex digits and a terminator.
                char guid[33];
                SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(event.jdevice.which), guid,
                                          sizeof guid);
                Log(LogLevel::Info,
                    "input: joystick \"%s\" (%s) has no controller mapping; add one to %s or to "
                    "SDL_GAMECONTROLLERCONFIG",
                    name ? name : "(unnamed)", guid, kDatabaseName);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
