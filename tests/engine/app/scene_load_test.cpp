// Scene loads in the running frame: nothing the interface kept of one scene may be touched once
// the next one is loaded. The smallest pair of scenes that shows it: scene 0 hands over to scene
// 1 at its set-up (as the menu's stand-in does), and scene 1, which has a canvas, destroys an
// object during its own set-ups (as the drone assembler does), which the interface hears of.

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/application.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

struct HandOver : Component {
    void SetUp() override { GetScene().RequestLoad(1); }
};

struct DestroySpare : Component {
    void SetUp() override {
        if (GameObject* spare = GetScene().Find("Spare")) GetScene().Destroy(*spare);
    }
};

struct LoadSequence {
    const char* name;
    std::function<void(Application&)> run;
};

class SceneLoads : public ::testing::TestWithParam<LoadSequence> {};

TEST_P(SceneLoads, LeaveNothingOfTheOldSceneToTheInterface) {
    LaunchOptions options;
    options.headless = true;
    Application app(options, SettingsStore::InMemory());
    int presses = 0;
    app.GetScene().SetBuilders(
        {{0, [](Scene& s) { s.CreateObject("StandIn").AddComponent<HandOver>(); }},
         {1, [&presses](Scene& s) {
              Canvas& canvas = CreateCanvas(s, "Canvas");
              CreateButton(s, canvas.Object(), "Button",
                           RectDef::At({0.5f, 0.5f}, {0, 0}, {200, 80}), "Go")
                  .onClick = [&presses] { ++presses; };
              s.CreateObject("Spare");
              s.CreateObject("Assembler").AddComponent<DestroySpare>();
          }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));

    GetParam().run(app);
    app.RunFrame(Application::kFixedFrameTime);

    EXPECT_EQ(app.GetScene().Index(), 1);
    EXPECT_EQ(app.GetScene().Find("Spare"), nullptr);
    // The interface follows the new scene: its button takes a click.
    const Vec2 centre{640.0f, 360.0f};
    app.GetInput().TouchDown(kMouseTouchId, centre);
    app.RunFrame(Application::kFixedFrameTime);
    app.GetInput().TouchUp(kMouseTouchId, centre);
    app.RunFrame(Application::kFixedFrameTime);
    EXPECT_EQ(presses, 1);
}

constexpr float kFrame = Application::kFixedFrameTime;

INSTANTIATE_TEST_SUITE_P(
    Sequences, SceneLoads,
    ::testing::Values(
        // Scene 0's first frame hands over to scene 1 at its end, and the interface lays out the
        // new scene before its set-ups; loading scene 1 again then builds the same objects.
        LoadSequence{"HandOverThenTheSameSceneAgain",
                     [](Application& app) {
                         app.RunFrame(kFrame);
                         app.GetScene().LoadNow(1);
                         app.RunFrame(kFrame);
                     }},
        // Scene 1 runs, then two loads follow with no frame between them.
        LoadSequence{"TwoLoadsWithNoFrameBetween",
                     [](Application& app) {
                         app.GetScene().LoadNow(1);
                         app.RunFrame(kFrame);
                         app.GetScene().LoadNow(0);
                         app.GetScene().LoadNow(1);
                     }}),
    [](const ::testing::TestParamInfo<LoadSequence>& sequence) { return sequence.param.name; });

}  // namespace
}  // namespace engine
