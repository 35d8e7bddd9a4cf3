// The keys, the D-pad and the left stick as the interface's navigation: which way, how often a
// held direction steps, what submits, and a direction that nothing heard held back until let go.

#include "engine/frame/navigation_reader.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Dir = NavigationMove;

constexpr float kFrame = 1.0f / 60.0f;

// Frames, from 0, in which the reader stepped, the input held as it is.
std::vector<int> StepFrames(NavigationReader& reader, Input& input, int frames) {
    std::vector<int> steps;
    for (int f = 0; f < frames; ++f) {
        if (reader.Read(input, kFrame).move != Dir::None) steps.push_back(f);
        input.BeginFrame();
    }
    return steps;
}

TEST(NavigationReader, AHeldDirectionStepsAtOnceThenAfterAPauseThenSteadily) {
    Input input;
    NavigationReader reader;
    input.SetKey(Key::Right, true);
    // At 0 s, 0.4 s, then every 0.12 s: 0.52, 0.64, 0.76, 0.88, 1.0.
    EXPECT_THAT(StepFrames(reader, input, 61), ElementsAre(0, 24, 32, 39, 46, 53, 60));
    input.SetKey(Key::Right, false);
    EXPECT_TRUE(StepFrames(reader, input, 60).empty());

    // The stick the same way, after the key: the same rhythm.
    input.SetAxis("Horizontal", 1.0f);
    EXPECT_THAT(StepFrames(reader, input, 33), ElementsAre(0, 24, 32));
    input.SetAxis("Horizontal", 0.0f);

    // A long frame steps once, not a burst of the steps it spans.
    input.SetKey(Key::Down, true);
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::Down);
    input.BeginFrame();
    EXPECT_EQ(reader.Read(input, 2.0f).move, Dir::Down);
    input.BeginFrame();
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::None);
}

TEST(NavigationReader, TheArrowKeysThePadAndTheStickGiveTheDirection) {
    const struct {
        const char* what;
        Key key;           // Key::Count: none
        const char* axis;  // a named axis pushed, or nullptr
        float value;
        Dir expected;
    } cases[] = {
        {"up arrow", Key::Up, nullptr, 0, Dir::Up},
        {"left arrow", Key::Left, nullptr, 0, Dir::Left},
        {"pad up", Key::Count, "joystick8thAxis", 1.0f, Dir::Up},
        {"pad right", Key::Count, "joystick7thAxis", 1.0f, Dir::Right},
        {"stick up, past half", Key::Count, "Vertical", 0.6f, Dir::Up},
        {"stick down", Key::Count, "Vertical", -0.9f, Dir::Down},
        {"stick left", Key::Count, "Horizontal", -0.7f, Dir::Left},
        {"stick barely pushed", Key::Count, "Vertical", 0.4f, Dir::None},
        {"a key before the stick", Key::Down, "Vertical", 1.0f, Dir::Down},
        {"W is the drone's, not the interface's", Key::W, nullptr, 0, Dir::None},
        {"Escape is the game's back key", Key::Escape, nullptr, 0, Dir::None},
    };
    for (const auto& c : cases) {
        Input input;
        NavigationReader reader;
        if (c.key != Key::Count) input.SetKey(c.key, true);
        if (c.axis) input.SetAxis(c.axis, c.value);
        const NavigationInput read = reader.Read(input, kFrame);
        EXPECT_EQ(read.move, c.expected) << c.what;
        EXPECT_FALSE(read.submit) << c.what;
    }
    // Of two stick axes, the stronger.
    Input input;
    NavigationReader reader;
    input.SetAxis("Horizontal", -0.8f);
    input.SetAxis("Vertical", 0.6f);
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::Left);
}

TEST(NavigationReader, EnterAndSpaceSubmitWhenTheyGoDownAndAQuickTapStillSteps) {
    Input input;
    NavigationReader reader;
    for (const Key key : {Key::Enter, Key::Space}) {
        input.SetKey(key, true);
        EXPECT_TRUE(reader.Read(input, kFrame).submit);
        input.BeginFrame();
        EXPECT_FALSE(reader.Read(input, kFrame).submit) << "held: once only";
        input.SetKey(key, false);
        input.BeginFrame();
    }
    input.SetKey(Key::Alt, true);  // Alt+Enter switches to full screen: no press
    input.SetKey(Key::Enter, true);
    EXPECT_FALSE(reader.Read(input, kFrame).submit);
    input.SetKey(Key::Enter, false);
    input.SetKey(Key::Alt, false);
    input.BeginFrame();
    // Down and up again between two frames: it still steps.
    input.SetKey(Key::Left, true);
    input.SetKey(Key::Left, false);
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::Left);
    input.BeginFrame();
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::None);
}

// A player turning with an arrow key when the fail panel comes up: the held key does not move
// its selection; let go and pressed again, it does.
TEST(NavigationReader, ADirectionNothingHeardIsHeldBackUntilLetGo) {
    Input input;
    NavigationReader reader;
    input.SetKey(Key::Right, true);
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::Right);
    reader.Unheard();
    input.BeginFrame();
    EXPECT_TRUE(StepFrames(reader, input, 120).empty());
    input.SetKey(Key::Right, false);
    EXPECT_TRUE(StepFrames(reader, input, 1).empty());
    input.SetKey(Key::Right, true);
    EXPECT_EQ(reader.Read(input, kFrame).move, Dir::Right);
}

}  // namespace
}  // namespace engine
