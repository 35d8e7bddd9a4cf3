/*
 * Runs a headless Application with in-memory settings and checks what a frame does: the order of
 * component callbacks, physics steps, scene loads, quitting, and how touches, keys and the wheel
 * reach the interface. Each Application test registers scene builders by index, loads scene 0,
 * steps frames with RunFrame or Run, then reads back what the builders' components and click
 * handlers recorded through captured references. The two locale tests need no Application; the
 * second changes the process environment and puts it back at its end.
 */
#include "engine/app/application.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// The language code decides, in either case, whatever follows it: a region after "_" or "-", an
// encoding after ".", a modifier after "@" or a further language after ":". An unlisted code and
// an empty locale both give "Unknown".
TEST(SystemLanguage, NamesTheLanguageOfALocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"de", "German"},
        {"ja_JP", "Japanese"},
        {"ko-KR", "Korean"},
        {"EN_us", "English"},
        {"fr_FR@euro", "French"},
        {"es:en", "Spanish"},
        {"it_IT.UTF-8", "Italian"},
        {"xx_YY", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(LanguageNameFromLocale(locale), name) << locale;
}

// The variables are consulted in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG; empty ones and
// the C locale say nothing.
TEST(SystemLanguage, FollowsTheEnvironmentInItsOrder) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Values are copied into strings because the pointers getenv returns may not survive the
    // setenv and unsetenv calls below. A variable that was unset gets no entry.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* n : names)
        if (const char* v = std::getenv(n)) saved.emplace_back(n, v);
    // A null argument removes the variable, while "" leaves it set but empty; the cases below need
    // both.
    auto set = [&](const char* language, const char* all, const char* messages, const char* lang) {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
    };
    set("de_DE", "fr_FR", "it_IT", "ru_RU");
    EXPECT_EQ(SystemLanguageName(), "German");
    set("", "fr_FR", "it_IT", "ru_RU");
    EXPECT_EQ(SystemLanguageName(), "French");
    set(nullptr, "C", "it_IT", "ru_RU");
    // LC_ALL would win over LC_MESSAGES, but "C" names no language, so the search goes on to
    // "it_IT".
    EXPECT_EQ(SystemLanguageName(), "Italian");
    set(nullptr, nullptr, nullptr, "ko_KR.UTF-8");
    EXPECT_EQ(SystemLanguageName(), "Korean");
    set(nullptr, nullptr, nullptr, "C.UTF-8");
    // The C locale with an encoding added still counts as the C locale.
    EXPECT_EQ(SystemLanguageName(), "Unknown");
    set(nullptr, nullptr, nullptr, nullptr);
    // All four are unset first, so a variable that was missing before the test stays missing. The
    // checks above are EXPECT, not ASSERT, so a failed one still reaches this restore.
    for (const auto& [n, v] : saved)
        setenv(n.c_str(), v.c_str(), 1);
}

// Records the frame as components see it.
struct FrameRecorder : Component {
    std::vector<std::string>* log = nullptr;
    explicit FrameRecorder(std::vector<std::string>* l) : log(l) {}
    void SetUp() override { log->push_back("setup"); }
    // A call made outside a physics step logs a different word, which makes the comparison of the
    // whole log fail.
    void PhysicsStep() override {
        log->push_back(Platform().GetTime().InPhysicsStep() ? "physics" : "physics outside step");
    }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
};

TEST(Application, RunsTheFrameInOrderWithThePhysicsStepsTheTimeAsksFor) {
    LaunchOptions options;
    options.headless = true;
    Application app(options, SettingsStore::InMemory());
    std::vector<std::string> log;
    app.GetScene().SetBuilders(
        {{0, [&log](Scene& s) { s.CreateObject("Recorder").AddComponent<FrameRecorder>(&log); }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));

    app.RunFrame(2.0f / 60.0f);  // two physics steps are due
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "physics", "physics", "update", "late"}));
    log.clear();
    // Time too short for a step is carried over: the first half frame logs only "update" and
    // "late", and the second completes the step, so "physics" comes before its "update".
    app.RunFrame(0.5f / 60.0f);  // half a step: none yet
    app.RunFrame(0.5f / 60.0f);  // the other half: one
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "physics", "update", "late"}));
}

TEST(Application, StopsAfterTheFrameLimitAndLoadsRequestedScenesAtTheEndOfAFrame) {
    LaunchOptions options;
    options.headless = true;
    options.frames = 3;
    Application app(options, SettingsStore::InMemory());
    struct Loader : Component {
        // The request is only noted here, so the component is not destroyed inside its own Update.
        // Scene 1 replaces it when frame 1 ends, and frames 2 and 3 run with "B".
        void Update() override { GetScene().RequestLoad(1); }
    };
    app.GetScene().SetBuilders({{0, [](Scene& s) { s.CreateObject("A").AddComponent<Loader>(); }},
                                {1, [](Scene& s) { s.CreateObject("B"); }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));
    EXPECT_EQ(app.Run(), 0);
    // The frame count belongs to the application's time, not to the scene, so it runs on across
    // the load.
    EXPECT_EQ(app.Platform().GetTime().FrameCount(), 3);
    EXPECT_EQ(app.GetScene().Index(), 1);
    EXPECT_EQ(app.GetScene().Find("A"), nullptr);
    EXPECT_NE(app.GetScene().Find("B"), nullptr);
}

// A component that asks its services to end the game stops the loop after that frame.
TEST(Application, StopsWhenAComponentAsksToQuit) {
    LaunchOptions options;
    options.headless = true;
    // The limit is a backstop: if the request were ignored, Run would still end, and the count of
    // 100 would fail the check for 5.
    options.frames = 100;
    Application app(options, SettingsStore::InMemory());
    struct Quitter : Component {
        void Update() override {
            if (Platform().GetTime().FrameCount() == 5) Platform().RequestQuit();
        }
    };
    app.GetScene().SetBuilders(
        {{0, [](Scene& s) { s.CreateObject("A").AddComponent<Quitter>(); }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.Platform().GetTime().FrameCount(), 5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A click of the mouse and a tap of a finger both reach a button through the frame.
TEST(Application, TouchesAndTheMousePressTheInterfacesButtons) {
    LaunchOptions options;
    options.headless = true;
    Application app(options, SettingsStore::InMemory());
    int presses = 0;
    app.GetScene().SetBuilders({{0, [&presses](Scene& s) {
                                     Canvas& canvas = CreateCanvas(s, "Canvas");
                                     CreateButton(s, canvas.Object(), "ButtonPlay",
                                                  RectDef::At({0.5f, 0.5f}, {0, 0}, {200, 80}),
                                                  "Play")
                                         .onClick = [&presses] { ++presses; };
                                 }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));
    app.RunFrame(Application::kFixedFrameTime);
    // The middle of the default 1280 by 720 screen, where the button is anchored with no offset.
    const Vec2 centre{640.0f, 360.0f};
    // The mouse goes through the same touch calls under its own id, so three ids with one down and
    // one up apiece make three presses.
    for (const TouchId id : {kMouseTouchId, TouchId{0}, TouchId{7}}) {
        app.GetInput().TouchDown(id, centre);
        app.RunFrame(Application::kFixedFrameTime);
        app.GetInput().TouchUp(id, centre);
        app.RunFrame(Application::kFixedFrameTime);
    }
    EXPECT_EQ(presses, 3);
    // A press beside the button presses nothing.
    app.GetInput().TouchDown(kMouseTouchId, {20.0f, 20.0f});
    // The button covers x 540 to 740 and y 320 to 400, so this point is well outside it.
    app.RunFrame(Application::kFixedFrameTime);
    app.GetInput().TouchUp(kMouseTouchId, {20.0f, 20.0f});
    app.RunFrame(Application::kFixedFrameTime);
    EXPECT_EQ(presses, 3);
}

// The frame hands the interface the keys (Enter on a navigable panel presses its first choice)
// and the mouse wheel (a notch towards the player scrolls the view under the pointer down).
TEST(Application, TheKeysAndTheWheelReachTheInterface) {
    LaunchOptions options;
    options.headless = true;
    Application app(options, SettingsStore::InMemory());
    int presses = 0;
    ScrollRect* view = nullptr;
    app.GetScene().SetBuilders(
        {{0, [&presses, &view](Scene& s) {
              Canvas& canvas = CreateCanvas(s, "Canvas");
              canvas.SetNavigable(true);
              CreateButton(s, canvas.Object(), "ButtonPlay",
                           RectDef::At({0.5f, 0.5f}, {300, 0}, {200, 80}), "Play")
                  .onClick = [&presses] { ++presses; };
              view = &CreateScrollView(s, canvas.Object(), "List",
                                       RectDef::At({0.5f, 0.5f}, {-200, 0}, {300, 300}), 900);
          }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));
    const auto frames = [&app](int n) {
        for (int i = 0; i < n; ++i)
            app.RunFrame(Application::kFixedFrameTime);
    };
    // An arrow held while no panel takes the keys (the drone's turn) does nothing once one
    // shows, however long it is held.
    Canvas& canvas = *app.GetScene().Find("Canvas")->GetComponent<Canvas>();
    // The key goes down while the canvas refuses navigation and is still down when it accepts it,
    // so the interface must tell a held key from a fresh press.
    canvas.SetNavigable(false);
    app.GetInput().SetKey(Key::Right, true);
    frames(3);
    canvas.SetNavigable(true);
    frames(60);
    EXPECT_EQ(app.Ui().SelectedObject(), nullptr);
    // The release gets a frame of its own, so that Enter starts with no arrow held and nothing
    // selected.
    app.GetInput().SetKey(Key::Right, false);
    frames(1);

    app.GetInput().SetKey(Key::Enter, true);
    app.RunFrame(Application::kFixedFrameTime);
    app.GetInput().SetKey(Key::Enter, false);
    app.RunFrame(Application::kFixedFrameTime);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(app.Ui().SelectionHighlighted());

    ASSERT_NE(view, nullptr);
    // The centre of the scroll view, 200 left of the screen's middle (640 - 200 = 440); the button
    // is centred at 940, away from the pointer.
    const Vec2 over{440.0f, 360.0f};
    app.GetInput().TurnWheel(-1.0f, over);
    app.RunFrame(Application::kFixedFrameTime);
    // A position of 1 is the top of the list, so scrolling down lowers it.
    const float down = view->VerticalNormalizedPosition();
    EXPECT_LT(down, 1.0f);
    app.RunFrame(Application::kFixedFrameTime);
    EXPECT_EQ(view->VerticalNormalizedPosition(), down) << "one frame's wheel, once";
    app.GetInput().TurnWheel(1.0f, over);
    app.RunFrame(Application::kFixedFrameTime);
    // One notch back must land exactly on the top; the comparison allows no rounding difference.
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace engine
