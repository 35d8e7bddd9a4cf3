/*
 * Feeds argument lists to ParseLaunchOptions and checks the options or the message that come back,
 * along with the help text. An empty error means the arguments were accepted, so the tests that
 * read options assert that first. A ProgramDef supplies the program's name, blurb and scene names
 * for the help and the messages; an empty one gives the general wording.
 */
#include "engine/app/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    const auto parsed = ParseLaunchOptions(
        {"--headless", "--frames", "120", "--scene", "2", "--data-dir", "/tmp/v", "--seed",
         "18446744073709551615", "--fullscreen", "--screensize", "800x600"});
    ASSERT_EQ(parsed.error, "");
    const LaunchOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.scene, 2);
    EXPECT_EQ(o.dataDir, "/tmp/v");
    // The largest 64-bit unsigned value, which a signed integer or a double could not hold
    // exactly.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenWidth, 800);
    EXPECT_EQ(o.screenHeight, 600);
}

TEST(LaunchOptions, AutomationGoesWithOrWithoutAWindow) {
    for (const bool headless : {false, true}) {
        std::vector<std::string> arguments{"--automation", "--scene", "1"};
        // Added last, after the option it goes with, so the parser cannot depend on "--headless"
        // coming first.
        if (headless) arguments.push_back("--headless");
        const auto parsed = ParseLaunchOptions(arguments);
        ASSERT_EQ(parsed.error, "");
        EXPECT_TRUE(parsed.options.automation);
        EXPECT_EQ(parsed.options.headless, headless);
        EXPECT_EQ(parsed.options.scene, 1);
    }
    EXPECT_NE(LaunchOptionsHelp({}).find("--automation"), std::string::npos);
}

TEST(LaunchOptions, HelpAndMessagesNameTheProgramTheyBelongTo) {
    const ProgramDef kart{
        .command = "kart", .blurb = "Kart: race karts.", .sceneNames = "0 title, 1 track"};
    const std::string help = LaunchOptionsHelp(kart);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // help begins with this text.
    EXPECT_EQ(help.rfind("Usage: kart [options]\nKart: race karts.\n\n", 0), 0u) << help;
    EXPECT_NE(help.find("start in scene K (0 title, 1 track)\n"), std::string::npos) << help;
    EXPECT_EQ(ParseLaunchOptions({"--scene", "x"}, kart).error,
              "--scene needs a scene index (0 title, 1 track), not 'x'");

    // With no ProgramDef fields set, the command becomes "game", and the blurb line and the
    // bracketed scene names drop out altogether.
    const std::string plain = LaunchOptionsHelp({});
    EXPECT_EQ(plain.rfind("Usage: game [options]\n\n", 0), 0u) << plain;
    EXPECT_NE(plain.find("start in scene K\n"), std::string::npos) << plain;
    EXPECT_EQ(ParseLaunchOptions({"--scene", "x"}).error, "--scene needs a scene index, not 'x'");
}

TEST(LaunchOptions, DefaultsWithoutArguments) {
    const auto parsed = ParseLaunchOptions({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    // The frame limit is optional, so "not given" stays distinct from any number.
    EXPECT_FALSE(parsed.options.frames.has_value());
    EXPECT_EQ(parsed.options.scene, 0);
    EXPECT_EQ(parsed.options.screenWidth, 1280);
    EXPECT_EQ(parsed.options.screenHeight, 720);
}

TEST(LaunchOptions, RejectsBadArgumentsWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> arguments;
        // Text the error must contain: usually the option, but for "12x" the rejected value
        // itself.
        const char* mentions;
    };
    // The faults covered are a missing value, a sign, trailing text, a number too large to hold, a
    // malformed or zero size, an unknown option, and "--automation" combined with a frame limit.
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "12x"}, "12x"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--scene", "two"}, "--scene"},
        {{"--scene", "-1"}, "--scene"},
        {{"--seed", "+3"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--data-dir"}, "--data-dir"},
        {{"--screensize", "800"}, "--screensize"},
        {{"--screensize", "0x600"}, "--screensize"},
        {{"--screensize", "800x600x2"}, "--screensize"},
        {{"--bogus"}, "--bogus"},
        {{"--automation", "--frames", "10"}, "--automation"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseLaunchOptions(c.arguments);
        // Arguments that were wrongly accepted fail here too, since nothing can be found in an
        // empty error. The failure message prints the first argument, so a case needs at least
        // one.
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos)
            << c.arguments[0] << " gave: '" << parsed.error << "'";
    }
}

}  // namespace
}  // namespace engine
