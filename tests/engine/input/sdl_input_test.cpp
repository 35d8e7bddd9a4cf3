// The SDL backend, driven by events pushed onto SDL's own queue (no display needed): fingers to
// bottom-left pixels, touch order, the mouse as a touch, keys, and controllers plugged in and
// pushed through SDL's virtual joystick.

#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

// Sends SDL events through SDL's own queue into SdlInput::HandleEvent and checks what arrives in
// an Input. For fingers, mouse and keys, the fixture builds an event, Push stamps and queues it,
// and Pump drains the queue into the backend. Controllers take a longer way: VirtualController
// changes a virtual joystick, SDL queues the events for it, and Pump must follow before the result
// can be read. The mapping tests do without the fixture, because their files and environment
// variables must be in place before SdlInput is constructed.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInput backend;  // starts SDL's controller subsystem, and with it the event queue
    // GoogleTest builds a new fixture object for each test, so both the backend and this state
    // start fresh.
    Input input;

    // Takes a copy because it writes the timestamp, which sits at the same place in each kind of
    // SDL event. SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
    // negative number on failure. A failed ASSERT leaves Push alone, so the calling test still
    // runs on.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // What the window does each frame: take every waiting event.
    void Pump() {
        SDL_Event event;
        // SDL_PollEvent also gathers new events from SDL's devices, so controllers that come and
        // go reach the backend through this loop too.
        while (SDL_PollEvent(&event))
            backend.HandleEvent(event, input);
    }
    void PushAndPump(const SDL_Event& event) {
        Push(event);
        Pump();
    }

    // x and y are fractions of the window. The default device is an ordinary touch screen;
    // SDL_MOUSE_TOUCHID in its place marks a finger that SDL made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y,
                            SDL_TouchID device = 1) {
        // The braces zero the event, so fields not set below do not hold stray values.
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // x and y are whole window coordinates from the top left, unlike a finger's fractions. The
    // default which stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks one that SDL made from a
    // finger.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = button;
        // Derived from the type so that the two cannot disagree.
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // buttons is the mask of buttons held during the motion, such as SDL_BUTTON_LMASK; 0 is plain
    // hovering.
    static SDL_Event MouseMotion(int x, int y, Uint32 buttons, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.state = buttons;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // The scancode names the physical key, and sym is looked up from it in the current layout, as
    // in a real event.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        return event;
    }

    std::vector<TouchId> Ids() const {
        std::vector<TouchId> ids;
        for (const Touch& touch : input.Touches())
            ids.push_back(touch.id);
        return ids;
    }
};

// Window and drawable sizes are given apart because they differ on a high-density display; the
// expected position is in drawable pixels.
struct FingerCase {
    int windowWidth, windowHeight, pixelWidth, pixelHeight;
    float x, y;  // SDL's 0 … 1 from the top-left
    Vec2 expected;
};

// x is scaled by the drawable width, while y is turned over first: (0.25, 0.75) on 1280 × 720
// gives 0.25 · 1280 = 320 and (1 - 0.75) · 720 = 180.
TEST_F(SdlInputTest, FingersLandInPixelsFromTheBottomLeft) {
    const FingerCase cases[] = {
        {1280, 720, 1280, 720, 0.0f, 0.0f, {0, 720}},   // top-left corner
        {1280, 720, 1280, 720, 0.0f, 1.0f, {0, 0}},     // bottom-left corner
        {1280, 720, 1280, 720, 1.0f, 1.0f, {1280, 0}},  // bottom-right corner
        {1280, 720, 1280, 720, 0.25f, 0.75f, {320, 180}},
        {1280, 720, 1280, 720, 0.5f, 0.5f, {640, 360}},
        {800, 600, 800, 600, 0.1f, 0.2f, {80, 480}},
        {640, 360, 1280, 720, 0.25f, 0.75f, {320, 180}},  // high density: drawable pixels
        {720, 1280, 720, 1280, 0.5f, 0.25f, {360, 960}},  // portrait
    };
    for (const FingerCase& c : cases) {
        backend.SetScreenSize(c.windowWidth, c.windowHeight, c.pixelWidth, c.pixelHeight);
        input.BeginFrame();
        PushAndPump(Finger(SDL_FINGERDOWN, 5, c.x, c.y));
        ASSERT_EQ(input.TouchCount(), 1);
        // Fractions such as 0.1f are not exact in binary, hence a tolerance instead of equality.
        EXPECT_NEAR(input.Touches()[0].position.x, c.expected.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(input.Touches()[0].position.y, c.expected.y, 1e-3f) << c.x << "," << c.y;
        EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);

        // Each case lifts its finger and starts a new frame, so the next one can put finger 5 down
        // again and find it alone in the list.
        PushAndPump(Finger(SDL_FINGERUP, 5, c.x, c.y));
        input.BeginFrame();
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST_F(SdlInputTest, TouchOrderIsFirstDownFirstAndSurvivesLifts) {
    backend.SetScreenSize(1000, 500, 1000, 500);
    PushAndPump(Finger(SDL_FINGERDOWN, 11, 0.1f, 0.5f));
    PushAndPump(Finger(SDL_FINGERDOWN, 22, 0.5f, 0.5f));
    PushAndPump(Finger(SDL_FINGERDOWN, 33, 0.9f, 0.5f));
    EXPECT_EQ(Ids(), (std::vector<TouchId>{11, 22, 33}));

    input.BeginFrame();
    PushAndPump(Finger(SDL_FINGERUP, 22, 0.5f, 0.5f));  // the middle finger lifts
    PushAndPump(Finger(SDL_FINGERMOTION, 33, 0.8f, 0.4f));
    EXPECT_EQ(Ids(), (std::vector<TouchId>{11, 22, 33}));  // seen lifting, in its place
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[2].phase, TouchPhase::Moved);
    // 0.8 · 1000 = 800 across, and (1 - 0.4) · 500 = 300 up from the bottom.
    EXPECT_EQ(input.Touches()[2].position, Vec2(800, 300));

    input.BeginFrame();
    EXPECT_EQ(Ids(), (std::vector<TouchId>{11, 33}));
    PushAndPump(Finger(SDL_FINGERDOWN, 44, 0.3f, 0.3f));  // a new finger goes last
    EXPECT_EQ(Ids(), (std::vector<TouchId>{11, 33, 44}));

    input.BeginFrame();
    PushAndPump(Finger(SDL_FINGERUP, 11, 0.1f, 0.5f));  // the first lifts: the rest move up
    input.BeginFrame();
    EXPECT_EQ(Ids(), (std::vector<TouchId>{33, 44}));
    // Index 0 was finger 11 and is now 33, so an index does not follow a finger across frames; the
    // id does.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, TheMouseIsOneTouch) {
    backend.SetScreenSize(1280, 720, 1280, 720);
    PushAndPump(MouseMotion(10, 10, 0));  // hovering is not touching
    EXPECT_EQ(input.TouchCount(), 0);

    PushAndPump(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].id, kMouseTouchId);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    // The centre of the pixel in column 100, row 200 from the top.
    EXPECT_EQ(input.Touches()[0].position, Vec2(100.5f, 519.5f));

    input.BeginFrame();
    PushAndPump(MouseMotion(300, 700, SDL_BUTTON_LMASK));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // Half a pixel goes to the centre: x is 300 + 0.5, and y is 720 - 700 - 0.5 = 19.5.
    EXPECT_EQ(input.Touches()[0].position, Vec2(300.5f, 19.5f));

    input.BeginFrame();
    PushAndPump(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));  // not a touch
    PushAndPump(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5));
    EXPECT_EQ(input.TouchCount(), 1);
    // Stationary shows that the right button's events at (5, 5) neither moved nor ended the touch
    // the left button holds.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);

    PushAndPump(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 301, 700));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.BeginFrame();
    // A motion after the release must not bring the touch back.
    PushAndPump(MouseMotion(50, 50, 0));
    EXPECT_EQ(input.TouchCount(), 0);
}

// The mouse has no fixed place in the list: it goes in by time of arrival, here between two
// fingers.
TEST_F(SdlInputTest, TheMouseAndFingersShareTheOrder) {
    backend.SetScreenSize(100, 100, 100, 100);
    PushAndPump(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    PushAndPump(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    PushAndPump(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    EXPECT_EQ(Ids(), (std::vector<TouchId>{1, kMouseTouchId, 2}));
}

TEST_F(SdlInputTest, HighDensityMousePositionsAreInDrawablePixels) {
    backend.SetScreenSize(640, 360, 1280, 720);
    PushAndPump(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0));
    ASSERT_EQ(input.TouchCount(), 1);
    // The pixel's centre is (0.5, 0.5) in window units. Scaled by 1280 / 640 = 2 it is (1, 1) from
    // the top left, and so 720 - 1 = 719 from the bottom.
    EXPECT_EQ(input.Touches()[0].position, Vec2(1.0f, 719.0f));
}

TEST_F(SdlInputTest, EventsSdlMadeUpFromTheOtherDeviceAreNotCountedTwice) {
    // SDL turns fingers into mouse events and (when asked) the mouse into fingers; each device
    // is fed as itself only.
    PushAndPump(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    // If this finger were taken, one press of the mouse would show as two touches, one under
    // kMouseTouchId and one under the finger's id.
    PushAndPump(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputTest, AKeyWentDownOnlyInItsFrameAndStaysHeldUntilUp) {
    PushAndPump(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    EXPECT_TRUE(input.KeyWentDown(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));

    for (int frame = 0; frame < 2; ++frame) {
        input.BeginFrame();
        PushAndPump(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1));  // the keyboard's auto-repeat
        EXPECT_FALSE(input.KeyWentDown(Key::W));
        EXPECT_TRUE(input.KeyHeld(Key::W));
    }

    input.BeginFrame();
    PushAndPump(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyWentUp(Key::W));
}

TEST_F(SdlInputTest, ScancodesBecomeTheGamesKeys) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_AC_HOME, Key::Home},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_LALT, Key::Alt},
        {SDL_SCANCODE_RALT, Key::Alt},      {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_F11, Key::F11},
        {SDL_SCANCODE_F12, Key::F12},       {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_Z, Key::Z},           {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_9, Key::Digit9},      {SDL_SCANCODE_0, Key::Digit0},
    };
    for (const auto& [scancode, key] : cases) {
        // Clears the last row's went-down mark. Escape, Home and others come twice in a row, and
        // the second scancode could otherwise pass on the mark left by the first.
        input.BeginFrame();
        PushAndPump(KeyEvent(SDL_KEYDOWN, scancode));
        EXPECT_TRUE(input.KeyWentDown(key)) << SDL_GetScancodeName(scancode);
        // The key must be up again before the next row, since a key that is already held does not
        // go down anew.
        PushAndPump(KeyEvent(SDL_KEYUP, scancode));
        EXPECT_FALSE(input.KeyHeld(key)) << SDL_GetScancodeName(scancode);
    }
}

// Both Alt scancodes feed one Key, so the scancodes behind it must be tracked apart. Passing each
// release straight on would let Alt go while the right one is still down.
TEST_F(SdlInputTest, AKeyOnTwoScancodesIsHeldWhileEitherIs) {
    PushAndPump(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT));
    PushAndPump(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RALT));
    input.BeginFrame();
    PushAndPump(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LALT));
    EXPECT_TRUE(input.KeyHeld(Key::Alt));
    EXPECT_FALSE(input.KeyWentUp(Key::Alt));
    PushAndPump(KeyEvent(SDL_KEYUP, SDL_SCANCODE_RALT));
    EXPECT_FALSE(input.KeyHeld(Key::Alt));
    EXPECT_TRUE(input.KeyWentUp(Key::Alt));
}

TEST_F(SdlInputTest, OtherKeysAndEventsAreLeftAlone) {
    PushAndPump(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5));
    for (int k = 0; k < kKeyCount; ++k)
        EXPECT_FALSE(input.KeyHeld(static_cast<Key>(k)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The false result tells the caller that the event was not input, leaving it free to handle
    // the quit itself.
    EXPECT_FALSE(backend.HandleEvent(quit, input));
}

// --- Controllers, through SDL's virtual joystick ----------------------------------------------

// A standard-layout virtual controller, plugged in for the life of the object.
class VirtualController {
public:
    // Gives the pad as many axes and buttons as SDL's controller enums have, so an enum value
    // serves directly as the axis or button number. When attaching fails the index is negative,
    // joystick_ stays null and Plugged returns false; tests check that before they use the pad.
    VirtualController() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualController() { Unplug(); }
    bool Plugged() const { return joystick_ != nullptr; }
    // Needs a plugged pad. SDL_JoystickUpdate makes SDL notice the new value and queue an event
    // for it; the backend sees it at the next Pump.
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        SDL_JoystickUpdate();
    }
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        SDL_JoystickUpdate();
    }
    // A second call does nothing, so a test can unplug by hand and leave the destructor to run as
    // usual. The joystick is closed before its device is detached.
    void Unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

private:
    // Taken once when attaching. SDL renumbers its devices when one goes away, so pads must leave
    // in the reverse of the order they came, as they do when declared in one scope.
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(SdlInputTest, AControllerPluggedInDrivesTheNamedAxes) {
    ASSERT_TRUE(backend.ControllersAvailable());
    VirtualController pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    // The pad came after the backend had started, so its arrival is an event, and the backend
    // opens the controller while handling it.
    Pump();
    ASSERT_EQ(backend.ControllerCount(), 1);

    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        const char* name;
        float expected;
    };
    // 19660 / 32767 is about 0.6, and a dead zone of 0.2 makes that (0.6 - 0.2) / 0.8 = 0.5, with
    // the sign turned for "Vertical". 3000 is about 0.09 and stays inside the zone.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, "Vertical", 1.0f},  // stick up: full, up-positive
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, "Vertical", -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, 3000, "Vertical", 0.0f},    // resting noise: the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, 19660, "Vertical", -0.5f},  // 0.6 of the travel
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, "Horizontal", -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 19660, "Horizontal", 0.5f},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, "joystick4thAxis", 1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 32767, "joystick6thAxis", 1.0f},  // right stick down
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, "joystick3rdAxis", 1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "joystick5thAxis", 1.0f},
    };
    // The axes are not centred between rows. That does no harm, because each row sets the axis its
    // own name reads.
    for (const Case& c : cases) {
        pad.SetAxis(c.axis, c.value);
        Pump();
        EXPECT_NEAR(input.Axis(c.name), c.expected, 1e-3f) << c.name << " at " << c.value;
    }

    // The D-pad arrives as buttons and is turned into two axes: up reads 1 on the eighth, left
    // reads -1 on the seventh.
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Pump();
    EXPECT_EQ(input.Axis("joystick8thAxis"), 1.0f);
    EXPECT_EQ(input.Axis("joystick7thAxis"), -1.0f);
    // Left stays pressed, as do the sticks and triggers, so the unplugging below has something to
    // clear.
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Pump();
    EXPECT_EQ(input.Axis("joystick8thAxis"), 0.0f);

    // Unplugged: nothing it last said stays behind.
    pad.Unplug();
    Pump();
    EXPECT_EQ(backend.ControllerCount(), 0);
    for (const AxisDefinition& axis : kDefaultAxisDefinitions)
        EXPECT_EQ(input.Axis(axis.name), 0.0f) << axis.name;
}

// The furthest push is judged by distance from rest, not by value: -1 beats 16000 / 32767, about
// 0.49, where a plain maximum would pick the first pad.
TEST_F(SdlInputTest, WithTwoControllersTheFurthestPushWins) {
    VirtualController first, second;
    ASSERT_TRUE(first.Plugged() && second.Plugged()) << SDL_GetError();
    Pump();
    ASSERT_EQ(backend.ControllerCount(), 2);
    first.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 16000);
    second.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Pump();
    EXPECT_EQ(input.Axis("Horizontal"), -1.0f);
    second.Unplug();
    Pump();
    // The first pad has sent nothing new, so its held push must have been remembered, or read
    // again, when the second one left.
    EXPECT_GT(input.Axis("Horizontal"), 0.0f);
}

// --- Controller mappings ----------------------------------------------------------------------

class ScratchFolder {
public:
    // The process id keeps test programs running side by side apart, and the counter, shared by
    // all objects of this class, does so within one program. Leftovers under the same name are
    // removed first, so the folder starts empty.
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("velkor-input-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Returns the second comma-separated field of the mapping SDL holds for the GUID, or "" when it
// has none. SDL must be running, so callers keep an SdlInput alive around the call.
std::string MappingName(const char* guid) {
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    if (!mapping) return "";
    // Copied first, because SDL hands over the string and it is freed on the next line.
    const std::string text = mapping;
    SDL_free(mapping);
    const auto first = text.find(',');
    // In "G,Pad,a:b0" the commas are at 1 and 5, so this takes 5 - 1 - 1 = 3 characters from
    // position 2: "Pad".
    return text.substr(first + 1, text.find(',', first + 1) - first - 1);
}

TEST(SdlInputMappings, TheCommunityDatabaseIsLoadedButTheEnvironmentWins) {
    constexpr const char* kShared = "03000000de00000000ab000000000001";
    constexpr const char* kDatabaseOnly = "03000000de00000000ab000000000002";
    ScratchFolder data;
    {
        // The block closes the stream, and so writes the text out to disk, before the backend
        // looks for the file.
        std::ofstream database(data.Path() / "gamecontrollerdb.txt");
        database << "# a small community database\n"
                 << kShared << ",Database Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n"
                 << kDatabaseOnly << ",Only In Database,a:b0,leftx:a0,platform:Linux,\n";
    }
    const std::string fromEnvironment = std::string(kShared) + ",Environment Pad,a:b1,leftx:a0,";
    // Set before the backend is built, because SDL reads this variable while its controller
    // subsystem starts.
    ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", fromEnvironment.c_str(), 1), 0);
    {
        SdlInput backend(data.Path());
        EXPECT_EQ(backend.MappingDatabase(), data.Path() / "gamecontrollerdb.txt");
        EXPECT_EQ(MappingName(kShared), "Environment Pad");
        // Proves that the database was read at all; without this, the environment's name above
        // could win with no contest.
        EXPECT_EQ(MappingName(kDatabaseOnly), "Only In Database");
    }
    // The variable belongs to the whole process and would otherwise reach the tests that run after
    // this one.
    unsetenv("SDL_GAMECONTROLLERCONFIG");
}

TEST(SdlInputMappings, AMappingFileNamedInTheEnvironmentIsRead) {
    constexpr const char* kGuid = "03000000de00000000ab000000000003";
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "my-pads.txt";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // SDL opens it.
    std::ofstream(file) << kGuid << ",Pad From File,a:b0,leftx:a0,platform:Linux,\n";
    ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG_FILE", file.c_str(), 1), 0);
    {
        SdlInput backend;
        EXPECT_EQ(MappingName(kGuid), "Pad From File");
    }
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
}

TEST(SdlInputMappings, TheDataFolderIsSearchedFirst) {
    const std::vector<std::filesystem::path> folders = ControllerDatabaseFolders("/data/velkor");
    ASSERT_GE(folders.size(), 1u);
    EXPECT_EQ(folders.front(), "/data/velkor");
    // An empty data folder adds no entry, so the list is one shorter; the other folders are
    // searched either way.
    EXPECT_EQ(ControllerDatabaseFolders({}).size() + 1, folders.size());
}

TEST(SdlInputMappings, WithoutADatabaseNoneIsReported) {
    ScratchFolder empty;
    SdlInput backend(empty.Path());
    // A missing database is not an error: controllers still work with the mappings SDL has of its
    // own.
    EXPECT_TRUE(backend.ControllersAvailable());
    // The build folder holds no gamecontrollerdb.txt, so nothing is found anywhere.
    EXPECT_EQ(backend.MappingDatabase(), std::filesystem::path());
}

}  // namespace
}  // namespace engine
