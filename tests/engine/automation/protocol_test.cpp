// Lines the driver must refuse: each gets one error answer that says what is wrong, and the game
// goes on as if the line had not come.

#include <iterator>
#include <string>
#include <vector>

#include "driver_fixture.h"

namespace engine {
namespace {

// Sends the driver one command line at a time and checks both the answer text and the state behind
// it. Refusals are table-driven: the error of each row is searched for a short fragment, and only
// after the whole table do good commands show that the frame count, store and screen were left
// alone. That order matters, because a frame run earlier would spoil the count expected at the
// end. The remaining tests cover blank lines, which get no answer, and the exact shape of a
// successful answer.
TEST_F(DriverTest, RefusesBadLinesWithAHelpfulErrorAndRunsOn) {
    struct Case {
        // Owns its text, since two of the rows are built at run time and have no literal to point
        // to.
        std::string line;
        const char* mentions;  // a part of the error the tester needs to see
    };
    // Most rows break one thing in an otherwise valid command, so the fragment shows which check
    // refused it. Limits are probed one step outside: 1000001 frames against 1000000, y 361 on a
    // screen 360 high, 2147483648 against the largest int. Other numbers target conversions:
    // 18446744073709551615 would turn into -1 in a signed 64-bit integer, 1e39 is a fine double
    // but too big for a float, and 1e999 overflows even a double, so the parser itself reports it.
    const Case cases[] = {
        // Not a command at all.
        {"{not json", "not JSON"},
        {"{\"cmd\":\"frames\",\"n\":1} {\"cmd\":\"scene\"}", "not JSON"},
        {"{\"cmd\":\"scene\"", "not JSON"},
        {"{\"cmd\":\"get\",\"name\":\"\xff\xfe\"}", "not JSON"},  // not UTF-8
        {"[1,2]", "JSON object"},
        {"42", "JSON object"},
        {"\"frames\"", "JSON object"},
        {"null", "JSON object"},
        {"{}", "no \"cmd\""},
        {"{\"n\":1}", "no \"cmd\""},
        {"{\"cmd\":7}", "\"cmd\" must be a string"},
        {"{\"cmd\":\"fly\"}", "unknown command \"fly\""},
        {"{\"cmd\":\"FRAMES\",\"n\":1}", "unknown command"},
        {"{\"cmd\":\"frames\",\"n\":1,\"m\":2}", "does not take \"m\""},
        {"{\"cmd\":\"scene\",\"index\":1}", "does not take \"index\""},
        // frames
        {"{\"cmd\":\"frames\"}", "frames needs \"n\""},
        {"{\"cmd\":\"frames\",\"n\":\"ten\"}", "\"n\" must be a whole number from 0 to 1000000"},
        {"{\"cmd\":\"frames\",\"n\":-1}", "\"n\" must be a whole number"},
        {"{\"cmd\":\"frames\",\"n\":1000001}", "not 1000001"},
        {"{\"cmd\":\"frames\",\"n\":1.5}", "not 1.5"},
        {"{\"cmd\":\"frames\",\"n\":true}", "not true"},
        {"{\"cmd\":\"frames\",\"n\":null}", "not null"},
        {"{\"cmd\":\"frames\",\"n\":1e20}", "\"n\" must be a whole number"},
        {"{\"cmd\":\"frames\",\"n\":18446744073709551615}", "\"n\" must be a whole number"},
        {"{\"cmd\":\"frames\",\"n\":1e999}", "number overflow"},
        // load
        {"{\"cmd\":\"load\"}", "load needs \"index\""},
        {"{\"cmd\":\"load\",\"index\":\"1\"}", "\"index\" must be a whole number"},
        {"{\"cmd\":\"load\",\"index\":9}", "there is no scene 9"},
        // input
        {"{\"cmd\":\"key\",\"key\":7,\"down\":true}", "\"key\" must be a string"},
        {"{\"cmd\":\"key\",\"key\":\"Q2\",\"down\":true}", "unknown key \"Q2\""},
        {"{\"cmd\":\"key\",\"key\":\"w\",\"down\":true}", "unknown key \"w\""},
        {"{\"cmd\":\"key\",\"key\":\"W\",\"down\":\"yes\"}", "\"down\" must be true or false"},
        {"{\"cmd\":\"key\",\"key\":\"W\"}", "key needs \"down\""},
        {"{\"cmd\":\"axis\",\"name\":\"joystick11thAxis\",\"value\":0.5}", "unknown axis"},
        {"{\"cmd\":\"axis\",\"name\":\"Vertical\",\"value\":2}", "from -1 to 1"},
        {"{\"cmd\":\"axis\",\"name\":\"Vertical\",\"value\":\"up\"}", "\"value\" must be"},
        {"{\"cmd\":\"touch\",\"id\":0,\"phase\":\"press\",\"x\":1,\"y\":1}", "\"phase\" must be"},
        {"{\"cmd\":\"touch\",\"id\":-1,\"phase\":\"down\",\"x\":1,\"y\":1}", "\"id\" must be"},
        {"{\"cmd\":\"touch\",\"id\":0,\"phase\":\"down\",\"x\":-1,\"y\":1}", "from 0 to 640"},
        {"{\"cmd\":\"touch\",\"id\":0,\"phase\":\"down\",\"x\":1,\"y\":361}", "from 0 to 360"},
        {"{\"cmd\":\"touch\",\"id\":0,\"phase\":\"down\",\"x\":1}", "touch needs \"y\""},
        {"{\"cmd\":\"touch\",\"id\":0,\"phase\":\"move\",\"x\":1,\"y\":1}", "is not down"},
        {"{\"cmd\":\"touch\",\"id\":0,\"phase\":\"up\",\"x\":1,\"y\":1}", "is not down"},
        // inspection
        {"{\"cmd\":\"get\"}", "get needs \"name\""},
        {"{\"cmd\":\"get\",\"name\":\"Ball\",\"tag\":\"Gate\"}", "not both"},
        {"{\"cmd\":\"get\",\"name\":\"\"}", "not empty"},
        {"{\"cmd\":\"get\",\"name\":[\"Ball\"]}", "\"name\" must be a string"},
        {"{\"cmd\":\"find\"}", "find needs \"tag\""},
        {"{\"cmd\":\"find\",\"tag\":3}", "\"tag\" must be"},
        // the store
        {"{\"cmd\":\"pref.get\",\"key\":\"K\"}", "pref.get needs \"type\""},
        {"{\"cmd\":\"pref.get\",\"key\":\"K\",\"type\":\"bool\"}",
         "\"int\", \"float\", \"string\""},
        {"{\"cmd\":\"pref.set\",\"key\":\"K\",\"type\":\"int\"}", "pref.set needs \"value\""},
        {"{\"cmd\":\"pref.set\",\"key\":\"K\",\"type\":\"int\",\"value\":1.5}", "whole number"},
        {"{\"cmd\":\"pref.set\",\"key\":\"K\",\"type\":\"int\",\"value\":2147483648}",
         "to 2147483647"},
        {"{\"cmd\":\"pref.set\",\"key\":\"K\",\"type\":\"float\",\"value\":\"1\"}", "a number"},
        {"{\"cmd\":\"pref.set\",\"key\":\"K\",\"type\":\"float\",\"value\":1e39}", "fits a float"},
        {"{\"cmd\":\"pref.set\",\"key\":\"K\",\"type\":\"string\",\"value\":3}", "a string"},
        {"{\"cmd\":\"pref.set\",\"key\":\"\",\"type\":\"int\",\"value\":3}", "not empty"},
        // the screen
        {"{\"cmd\":\"resize\",\"width\":10,\"height\":600}", "from 64 to 16384"},
        {"{\"cmd\":\"resize\",\"width\":800,\"height\":16385}", "from 64 to 16384"},
        {"{\"cmd\":\"resize\",\"width\":800}", "resize needs \"height\""},
        {"{\"cmd\":\"screenshot\",\"path\":\"/tmp/x.png\"}", "without a window"},
        {"{\"cmd\":\"screenshot\"}", "screenshot needs \"path\""},
    };
    // Copied into a vector because the two deep lines below cannot be written as literals in the
    // table.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Built to nest deep enough to overflow a recursive walk (the excerpt of an error).
    all.push_back({std::string(200000, '[') + std::string(200000, ']'), "nests deeper"});
    // A second opening brace straight after the first is already bad JSON, yet the nesting error
    // is expected. The depth therefore has to be judged before the syntax error is reported.
    all.push_back({"{\"cmd\":\"get\",\"name\":" + std::string(200000, '{'), "nests deeper"});
    for (const Case& c : all) {
        const std::string error = Error(c.line);
        // A substring search leaves the rest of the wording free to change. The failure message
        // prints just the first 80 characters, as one of these lines is 400000 long.
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << c.line.substr(0, 80) << "\n  gave: " << error
            << "\n  should mention: " << c.mentions;
    }
    // Brackets inside strings are text, not nesting.
    Ok(R"({"cmd":"pref.set","key":"Brackets","type":"string","value":"\"[[[[[[[[[[[[[[[[[[[[[[[[{{{{{{{{{{{{{{{{{{{{"})");
    // The value begins with an escaped quote. A depth count that took it for the end of the string
    // would go on to count the brackets after it and refuse the line.
    EXPECT_EQ(app_.Store().GetString("Brackets"), "\"[[[[[[[[[[[[[[[[[[[[[[[[{{{{{{{{{{{{{{{{{{{{");
    app_.Store().SetString("Brackets", "");
    // Nothing refused moved the game on, changed the store or the screen, and the next good
    // command is answered as usual.
    EXPECT_EQ(Ok(R"({"cmd":"frames","n":1})")["frame"], 1);
    // The refused pref.set lines with a usable key name "K", so finding it here would mean a value
    // was written before its type or range was checked.
    EXPECT_FALSE(app_.Store().HasKey("K"));
    // Each refused resize has one acceptable side, such as width 800 with height 16385. Setting
    // one side before checking the other would show up here.
    EXPECT_EQ(app_.ScreenSize(), (PixelSize{640, 360}));
    // A refused line must not end the session either.
    EXPECT_FALSE(driver_.Finished());
}

TEST_F(DriverTest, BlankLinesGetNoAnswer) {
    // Handle returns an empty optional for these lines, which is different from an error answer: a
    // reader that expects one answer per command must not wait for one here.
    for (const char* line : {"", " ", "\t", "\r", "  \r"})
        EXPECT_FALSE(driver_.Handle(line).has_value()) << "'" << line << "'";
    // A Windows line end after a command is only a blank.
    EXPECT_EQ(Ok("{\"cmd\":\"scene\"}\r")["index"], 0);
}

TEST_F(DriverTest, AnswersLeadWithOkAndKeepTheFieldsOfTheCommand) {
    const std::string line = *driver_.Handle(R"({"cmd":"frames","n":2})");
    // The raw text is checked because parsing loses the order: nlohmann::json sorts object keys,
    // which would put "frame" before "ok". Searching backwards from position 0 can match only at
    // the very start, so a result of 0 means the line has this prefix.
    EXPECT_EQ(line.rfind("{\"ok\":true,", 0), 0u) << line;
    const nlohmann::json answer = nlohmann::json::parse(line);
    // The exact count catches a field added to the answer by accident, which the checks by name
    // below would miss.
    EXPECT_EQ(answer.size(), 3u) << line;  // ok, frame, time
    // Holds for 2 but not for 2.0, so a frame number written as a real fails.
    EXPECT_TRUE(answer["frame"].is_number_integer());
    EXPECT_TRUE(answer["time"].is_number());
}

}  // namespace
}  // namespace engine
