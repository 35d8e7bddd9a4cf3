// Each command's answer on the small stage, and its effect on the running game.

#include <string>
#include <vector>

#include "driver_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "vec_expect.h"

namespace engine {
namespace {

// Drives a headless game with JSON command lines and checks each answer against the Application
// behind it: clock, scene, store, input and renderer. The fixture's Ok and Error send one line and
// check its ok flag, so a test looks only at the fields that matter to it. gtest builds a new
// fixture for each test, which starts at frame 0 on a fresh scene 0; within a test the commands
// build on one another, so their order counts. AsVec3 turns a JSON array into a Vec3 and throws if
// an element is missing.
Vec3 AsVec3(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

TEST_F(DriverTest, FramesAdvanceTheClockByTheFixedFrameTimeOnly) {
    const nlohmann::json none = Ok(R"({"cmd":"frames","n":0})");
    EXPECT_EQ(none["frame"], 0);
    EXPECT_EQ(none["time"], 0.0);
    // Asking for nothing else leaves the clock where it is.
    Ok(R"({"cmd":"get","name":"Ball"})");
    Ok(R"({"cmd":"scene"})");
    EXPECT_EQ(app_.Platform().GetTime().FrameCount(), 0);

    const nlohmann::json some = Ok(R"({"cmd":"frames","n":45})");
    EXPECT_EQ(some["frame"], 45);
    // 45 frames of 1/60 s make 0.75 s; the 15 frames asked for below run on from there to frame 60
    // and one full second.
    EXPECT_NEAR(some["time"].get<double>(), 45.0 / 60.0, 1e-5);
    EXPECT_FLOAT_EQ(app_.Platform().GetTime().DeltaTime(), Application::kFixedFrameTime);
    const nlohmann::json more = Ok(R"({"cmd":"frames","n":15})");
    EXPECT_EQ(more["frame"], 60);
    EXPECT_EQ(more["time"], 1.0);  // written short: 1.0, not 0.99999994
}

TEST_F(DriverTest, LoadAnswersOnceTheNewSceneHasRunItsFirstFrame) {
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["index"], 0);
    Ok(R"({"cmd":"frames","n":10})");
    // Loading does not reset the frame counter. It runs one frame of its own before it answers, so
    // ten frames and the load give 11.
    const nlohmann::json loaded = Ok(R"({"cmd":"load","index":1})");
    EXPECT_EQ(loaded["index"], 1);
    EXPECT_EQ(loaded["frame"], 11);
    // SetUpCounter adds one through its pointer to probeSetUps_, so 1 shows that the new scene's
    // component was set up before the answer came, and only once.
    EXPECT_EQ(probeSetUps_, 1);
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["index"], 1);
    EXPECT_FALSE(Ok(R"({"cmd":"get","name":"Ball"})")["exists"]);
    EXPECT_TRUE(Ok(R"({"cmd":"get","name":"Probe"})")["exists"]);
    // Loading the scene that runs builds it afresh.
    Ok(R"({"cmd":"load","index":1})");
    EXPECT_EQ(probeSetUps_, 2);
}

TEST_F(DriverTest, GetReportsAnObjectsPlaceTagActivityAndVelocity) {
    const nlohmann::json camera = Ok(R"({"cmd":"get","name":"Main Camera"})");
    EXPECT_EQ(camera["exists"], true);
    EXPECT_EQ(camera["name"], "Main Camera");
    EXPECT_EQ(camera["tag"], "MainCamera");
    EXPECT_EQ(camera["active"], true);
    velkor_test::ExpectVecNear(AsVec3(camera["position"]), {0.0f, 14.0f, -30.0f});
    velkor_test::ExpectVecNear(AsVec3(camera["rotation"]), {10.0f, 20.0f, 0.0f}, 1e-3f);
    EXPECT_FALSE(camera.contains("velocity")) << "a camera has no rigid body";
    EXPECT_EQ(Ok(R"({"cmd":"get","tag":"MainCamera"})"), camera);

    // Half a second of motion without gravity: (5, 1, 0) + 0.5 * (1, 2, 3) = (5.5, 2, 1.5), with
    // the velocity unchanged.
    Ok(R"({"cmd":"frames","n":30})");
    const nlohmann::json ball = Ok(R"({"cmd":"get","name":"Ball"})");
    velkor_test::ExpectVecNear(AsVec3(ball["velocity"]), {1.0f, 2.0f, 3.0f}, 1e-4f);
    velkor_test::ExpectVecNear(AsVec3(ball["position"]), {5.5f, 2.0f, 1.5f}, 1e-3f, "moved");

    // Hidden objects are found too, and say so; a child of a hidden one is hidden with it.
    const nlohmann::json child = Ok(R"({"cmd":"get","name":"Start Button"})");
    EXPECT_EQ(child["exists"], true);
    // active takes the parents into account, while activeSelf is the object's own switch, which
    // BuildStage never turned off for this child.
    EXPECT_EQ(child["active"], false);
    EXPECT_EQ(child["activeSelf"], true);
    velkor_test::ExpectVecNear(AsVec3(child["position"]), {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"Hidden Panel"})")["activeSelf"], false);
    // An active object goes before a hidden one of the same tag.
    EXPECT_EQ(Ok(R"({"cmd":"get","tag":"Gate"})")["name"], "Zulu Gate");
}

TEST_F(DriverTest, GetSaysWhetherAnObjectsCameraIsSwitchedOn) {
    Camera& camera = app_.GetScene().CreateObject("End Camera").AddComponent<Camera>();
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"End Camera"})")["camera"], true);
    camera.SetEnabled(false);
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"End Camera"})")["camera"], false);
    EXPECT_FALSE(Ok(R"({"cmd":"get","name":"Ball"})").contains("camera"));
}

TEST_F(DriverTest, GetOfAnUnknownObjectAnswersThatItDoesNotExist) {
    for (const char* line : {R"({"cmd":"get","name":"Nobody"})", R"({"cmd":"get","tag":"None"})",
                             R"({"cmd":"get","name":"main camera"})"}) {
        const nlohmann::json answer = Ok(line);
        // Not finding an object is a normal answer, not an error. Comparing the whole answer rules
        // out further fields, and "main camera" shows that names are matched with their case.
        EXPECT_EQ(answer, (nlohmann::json{{"ok", true}, {"exists", false}})) << line;
    }
}

TEST_F(DriverTest, FindListsTheActiveObjectsOfATagInSceneOrder) {
    // Zulu Gate was created first, although Alpha Gate was tagged first and sorts first. Off Gate
    // has the tag too but is left out because it is hidden.
    EXPECT_EQ(Ok(R"({"cmd":"find","tag":"Gate"})")["names"],
              (std::vector<std::string>{"Zulu Gate", "Alpha Gate"}));
    EXPECT_EQ(Ok(R"({"cmd":"find","tag":"Nothing"})")["names"], nlohmann::json::array());
    // The list follows the present state: Zulu Gate drops out and Off Gate joins at its place in
    // the scene, after Alpha Gate. LookUpByHand finds Off Gate although it is still hidden.
    app_.GetScene().Find("Zulu Gate")->SetActive(false);
    LookUpByHand("Off Gate")->SetActive(true);
    EXPECT_EQ(Ok(R"({"cmd":"find","tag":"Gate"})")["names"],
              (std::vector<std::string>{"Alpha Gate", "Off Gate"}));
}

TEST_F(DriverTest, GetWithAnIndexPicksThatActiveObjectInFindsOrder) {
    app_.GetScene().CreateObject("Alpha Gate");  // a second of that name, untagged
    struct Case {
        const char* line;
        const char* name;  // nullptr: there is none
    };
    // An index counts active objects only, from 0, and one past the end is answered with exists
    // false. Off Gate at index 0 is therefore not found, though a get without an index finds
    // hidden objects too.
    for (const Case& c : {
             Case{R"({"cmd":"get","tag":"Gate","index":0})", "Zulu Gate"},
             Case{R"({"cmd":"get","tag":"Gate","index":1})", "Alpha Gate"},
             Case{R"({"cmd":"get","tag":"Gate","index":2})", nullptr},  // the hidden one
             Case{R"({"cmd":"get","name":"Alpha Gate","index":1})", "Alpha Gate"},
             Case{R"({"cmd":"get","name":"Alpha Gate","index":2})", nullptr},
             Case{R"({"cmd":"get","name":"Off Gate","index":0})", nullptr},
         }) {
        const nlohmann::json answer = Ok(c.line);
        EXPECT_EQ(answer["exists"], c.name != nullptr) << c.line;
        // answer is const, and operator[] on a const json must not be asked for a missing key, so
        // the name is read only where an object is expected.
        if (c.name) {
            EXPECT_EQ(answer["name"], c.name) << c.line;
        }
    }
    // The second "Alpha Gate" is the untagged one.
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"Alpha Gate","index":1})")["tag"], "Untagged");
    for (const char* line :
         {R"({"cmd":"get","tag":"Gate","index":-1})", R"({"cmd":"get","tag":"Gate","index":"1"})",
          R"({"cmd":"get","tag":"Gate","index":0.5})"})
        EXPECT_NE(Error(line).find("\"index\" must be a whole number"), std::string::npos) << line;
}

TEST_F(DriverTest, PrefsRoundTripWithTheirTypes) {
    Ok(R"({"cmd":"pref.set","key":"BestTime","type":"float","value":42.7})");
    Ok(R"({"cmd":"pref.set","key":"Coins","type":"int","value":-2147483648})");
    Ok(R"({"cmd":"pref.set","key":"Name","type":"string","value":"Žaliakalnis 🚁"})");
    Ok(R"({"cmd":"pref.set","key":"Whole","type":"float","value":3})");
    EXPECT_FLOAT_EQ(app_.Store().GetFloat("BestTime"), 42.7f);
    EXPECT_EQ(app_.Store().GetInt("Coins"), -2147483648);

    struct Case {
        const char* line;
        nlohmann::json answer;
    };
    // 42.7 has no exact float. The nearest one widens to about 42.70000076, which would not equal
    // the double 42.7 here, so the answer has to carry the short decimal form.
    const Case cases[] = {
        {R"({"cmd":"pref.get","key":"BestTime","type":"float"})",
         {{"ok", true}, {"exists", true}, {"value", 42.7}}},
        {R"({"cmd":"pref.get","key":"Coins","type":"int"})",
         {{"ok", true}, {"exists", true}, {"value", -2147483648}}},
        {R"({"cmd":"pref.get","key":"Name","type":"string"})",
         {{"ok", true}, {"exists", true}, {"value", "Žaliakalnis 🚁"}}},
        {R"({"cmd":"pref.get","key":"Whole","type":"float"})",
         {{"ok", true}, {"exists", true}, {"value", 3.0}}},
        // Read as another type: the store's rule, a zero.
        {R"({"cmd":"pref.get","key":"Name","type":"int"})",
         {{"ok", true}, {"exists", true}, {"value", 0}}},
        {R"({"cmd":"pref.get","key":"Missing","type":"string"})",
         {{"ok", true}, {"exists", false}, {"value", ""}}},
    };
    // Whole answers are compared. A missing key still comes with a value, the empty one of the
    // type asked for, and exists alone tells it from a stored empty string.
    for (const Case& c : cases)
        EXPECT_EQ(Ok(c.line), c.answer) << c.line;

    // A write of another type replaces the type too.
    Ok(R"({"cmd":"pref.set","key":"Coins","type":"string","value":"many"})");
    EXPECT_EQ(app_.Store().GetString("Coins"), "many");
    // An in-memory store has nowhere to save to, and says so.
    EXPECT_EQ(Ok(R"({"cmd":"pref.save"})")["persistent"], false);
}

TEST_F(DriverTest, KeysAndAxesReachTheGamesInputAndStayUntilChanged) {
    const Input& input = app_.GetInput();
    Ok(R"({"cmd":"key","key":"W","down":true})");
    // "7" and "Digit7" name the same key: it is pressed under one name here and released under the
    // other below.
    Ok(R"({"cmd":"key","key":"7","down":true})");
    Ok(R"({"cmd":"key","key":"Escape","down":true})");
    // The key is seen as soon as the command is answered, without a frame in between. KeyWentDown
    // passes once frames run, while KeyHeld lasts until the release.
    EXPECT_TRUE(input.KeyWentDown(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::Digit7));
    Ok(R"({"cmd":"axis","name":"joystick4thAxis","value":-0.5})");
    Ok(R"({"cmd":"frames","n":3})");
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_FALSE(input.KeyWentDown(Key::W)) << "went down frames ago";
    EXPECT_FLOAT_EQ(input.Axis("joystick4thAxis"), -0.5f);
    Ok(R"({"cmd":"key","key":"W","down":false})");
    Ok(R"({"cmd":"key","key":"Digit7","down":false})");
    Ok(R"({"cmd":"axis","name":"joystick4thAxis","value":0})");
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyWentUp(Key::W));
    EXPECT_FALSE(input.KeyHeld(Key::Digit7));
    EXPECT_TRUE(input.KeyHeld(Key::Escape));
    EXPECT_FLOAT_EQ(input.Axis("joystick4thAxis"), 0.0f);
}

TEST_F(DriverTest, ATouchStaysDownAcrossFramesUntilItIsLifted) {
    const Input& input = app_.GetInput();
    Ok(R"({"cmd":"touch","id":0,"phase":"down","x":100,"y":50.5})");
    Ok(R"({"cmd":"touch","id":3,"phase":"down","x":640,"y":360})");
    // ASSERT rather than EXPECT, because Touches() is indexed next and a short list would be read
    // past its end.
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{100.0f, 50.5f}));
    EXPECT_NE(Error(R"({"cmd":"touch","id":0,"phase":"down","x":1,"y":1})").find("already down"),
              std::string::npos);

    Ok(R"({"cmd":"frames","n":5})");
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    Ok(R"({"cmd":"touch","id":0,"phase":"move","x":120,"y":60})");
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{120.0f, 60.0f}));
    // A lifted touch stays listed as Ended until a frame has run. Then it goes, the count drops
    // from 2 to 1 and finger 3 moves up to index 0.
    Ok(R"({"cmd":"touch","id":0,"phase":"up","x":121,"y":61})");
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    Ok(R"({"cmd":"frames","n":1})");
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].id, 3);
    // Once lifted, the same finger may come down again.
    Ok(R"({"cmd":"touch","id":0,"phase":"down","x":10,"y":10})");
    EXPECT_EQ(input.TouchCount(), 2);
}

TEST_F(DriverTest, TouchesBeyondTheTenthAreRefused) {
    for (int id = 0; id < Input::kMaxTouches; ++id)
        Ok(R"({"cmd":"touch","phase":"down","x":1,"y":1,"id":)" + std::to_string(id) + "}");
    EXPECT_NE(Error(R"({"cmd":"touch","id":10,"phase":"down","x":1,"y":1})").find("touches"),
              std::string::npos);
}

TEST_F(DriverTest, HeadlessScreenFollowsResizeAndTheFrameIsDrawnAtIt) {
    EXPECT_EQ(Ok(R"({"cmd":"screen"})"),
              (nlohmann::json{{"ok", true}, {"width", 640}, {"height", 360}}));
    // 800 x 1200 is wider and taller than the first 640 x 360, so the touch at (700, 1100) below
    // would lie outside the old screen both ways.
    EXPECT_EQ(Ok(R"({"cmd":"resize","width":800,"height":1200})"),
              (nlohmann::json{{"ok", true}, {"width", 800}, {"height", 1200}}));
    EXPECT_EQ(Ok(R"({"cmd":"screen"})")["height"], 1200);
    Ok(R"({"cmd":"frames","n":1})");
    // The cast to a reference throws std::bad_cast if the headless game has another kind of
    // renderer, which fails the test.
    const auto& renderer = dynamic_cast<const NullRenderer&>(app_.GetRenderer());
    EXPECT_EQ(renderer.LastFrame().width, 800);
    EXPECT_EQ(renderer.LastFrame().height, 1200);
    // Touches are checked against the new screen.
    Ok(R"({"cmd":"touch","id":0,"phase":"down","x":700,"y":1100})");
}

TEST_F(DriverTest, TapAndTypeNeedAShownWidget) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    // The message names the condition that failed. Being hidden is reported before the kind of
    // object: Start Button is no input field either, yet type says that it is hidden. Likewise a
    // missing text is reported before Ball is refused as no input field.
    const Case cases[] = {
        {R"({"cmd":"tap","name":"Nowhere Button"})", "no object named \"Nowhere Button\""},
        {R"({"cmd":"tap","name":"Start Button"})", "\"Start Button\" is hidden"},
        {R"({"cmd":"type","name":"InputFieldYear","text":"1990"})", "no object named"},
        {R"({"cmd":"type","name":"Start Button","text":"1990"})", "is hidden"},
        {R"({"cmd":"type","name":"Ball"})", "type needs \"text\""},
        {R"({"cmd":"tap"})", "tap needs \"name\""},
        {R"({"cmd":"tap","name":"Ball"})", "\"Ball\" takes no touch"},
        {R"({"cmd":"type","name":"Ball","text":"1990"})", "\"Ball\" is not an input field"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Error(c.line).find(c.mentions), std::string::npos) << c.line;
}

TEST_F(DriverTest, QuitIsAnsweredAndEndsTheSession) {
    EXPECT_FALSE(driver_.Finished());
    EXPECT_EQ(Ok(R"({"cmd":"quit"})"), (nlohmann::json{{"ok", true}}));
    EXPECT_TRUE(driver_.Finished());
}

}  // namespace
}  // namespace engine
