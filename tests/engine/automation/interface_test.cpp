// The interface through the driver: what get reads from widgets, taps that press buttons as a
// finger does, typing into an input field, and what tap and type refuse.

#include <string>
#include <vector>

#include "driver_fixture.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

// Replaces the base fixture's stage with a menu of widgets and drives it with get, tap and type.
// The base constructor has already loaded its own scene 0, so this one sets new builders and loads
// 0 again. BuildMenu gives the widgets different reasons to be refused, and the callbacks write to
// plays_ and endedEdits_, which show whether a command reached the game. Taps need a frame that
// has laid the interface out, so the tests run one before they rely on places on the screen.
class InterfaceTest : public DriverTest {
protected:
    InterfaceTest() {
        app_.GetScene().SetBuilders({{0, [this](Scene& s) { BuildMenu(s); }}});
        app_.GetScene().LoadNow(0);
    }

    // Offsets count from the centre of the canvas. With x = 0 and y = 200 on 1280 x 720 the widget
    // is centred at (640, 560), which at scale 0.5 is (320, 280) on the screen, and its 200 x 80
    // become 100 x 40.
    static RectDef At(float x, float y) {
        return RectDef::At({0.5f, 0.5f}, {x, y}, {200.0f, 80.0f});  // canvas units
    }

    // A menu on a 1280 x 720 reference canvas, drawn here on a 640 x 360 screen (scale 0.5).
    void BuildMenu(Scene& scene) {
        scene.CreateObject("Stage Light");
        GameObject& menu = CreateCanvas(scene, "Menu Canvas").Object();
        CreateButton(scene, menu, "ButtonPlay", At(0.0f, 200.0f), "Play", [this] { ++plays_; });
        // Two ways not to be pressable: ButtonLocked keeps its Button component on but not
        // interactable, ButtonOff has the component itself switched off. get shows the first in
        // "interactable" and the second in "button".
        CreateButton(scene, menu, "ButtonLocked", At(0.0f, 100.0f), "Locked")
            .SetInteractable(false);
        CreateButton(scene, menu, "ButtonOff", At(0.0f, 0.0f), "Off").SetEnabled(false);
        CreateText(scene, menu, "TextGold", At(0.0f, -100.0f), "120", 28, TextAnchor::MiddleCenter,
                   Color{1.0f, 0.8f, 0.0f, 1.0f});
        Image& battery =
            CreateImage(scene, menu, "BatteryStatus", At(0.0f, -200.0f), "", {}, ImageType::Filled);
        battery.SetFillAmount(0.25f);
        battery.SetRaycastTarget(false);
        InputField& year = CreateInputField(scene, menu, "InputFieldYear", At(400.0f, 0.0f), "Year",
                                            ContentType::IntegerNumber, 4);
        year.onEndEdit = [this](const std::string& text) { endedEdits_.push_back(text); };
        CreateInputField(scene, menu, "InputFieldOff", At(400.0f, 150.0f), "Off")
            .SetInteractable(false);
        // Counts into plays_ like ButtonPlay, so a tap that went through Curtain to this button
        // would show in the count.
        CreateButton(scene, menu, "ButtonUnder", At(-400.0f, 0.0f), "Under", [this] { ++plays_; });
        CreateImage(scene, menu, "Curtain", At(-400.0f, 0.0f));  // later siblings lie on top
        // 640 + 1000 = 1640 canvas units from the left edge; even the button's near side, at 1540,
        // is past the width of 1280.
        CreateButton(scene, menu, "ButtonFar", At(1000.0f, 0.0f), "Far");
        // A panel switched off for touches: drawn, but its raycaster is off.
        GameObject& panel = CreateCanvas(scene, "Pause Canvas", 1).Object();
        panel.GetComponent<InputRaycaster>()->SetEnabled(false);
        CreateText(scene, panel, "TextPaused", At(0.0f, 300.0f), "Paused").SetEnabled(false);
        CreateButton(scene, panel, "ButtonResume", At(-400.0f, 200.0f), "Resume");
        // A fold-out row, hidden by switching its canvas off.
        GameObject& row = CreateCanvas(scene, "Folded Row", 2).Object();
        row.GetComponent<Canvas>()->SetEnabled(false);
        CreateButton(scene, row, "ButtonFolded", At(400.0f, -200.0f), "Folded");
    }

    int plays_ = 0;
    std::vector<std::string> endedEdits_;
};

TEST_F(InterfaceTest, GetReadsTheWidgetsOfAnObject) {
    Ok(R"({"cmd":"frames","n":1})");  // lays the interface out for this screen
    const nlohmann::json play = Ok(R"({"cmd":"get","name":"ButtonPlay"})");
    EXPECT_EQ(play["image"], true);
    EXPECT_EQ(play["sprite"], "button");
    EXPECT_EQ(play["button"], true);
    EXPECT_EQ(play["interactable"], true);
    EXPECT_EQ(play["raycaster"], true);
    EXPECT_EQ(play["color"].size(), 4u);
    EXPECT_EQ(play["screen"], (nlohmann::json{320.0, 280.0}));
    EXPECT_EQ(play["size"], (nlohmann::json{100.0, 40.0}));
    EXPECT_EQ(play["canvasScale"], 0.5);
    EXPECT_FALSE(play.contains("text")) << "the label is its child's";
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"Text"})")["text"], "Play");

    EXPECT_EQ(Ok(R"({"cmd":"get","name":"ButtonLocked"})")["interactable"], false);
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"ButtonOff"})")["button"], false);

    const nlohmann::json gold = Ok(R"({"cmd":"get","name":"TextGold"})");
    EXPECT_EQ(gold["text"], "120");
    EXPECT_EQ(gold["textEnabled"], true);
    // The colour is compared with doubles, so 0.8f has to be written as 0.8 and not as the longer
    // decimal of the float.
    EXPECT_EQ(gold["color"], (nlohmann::json{1.0, 0.8, 0.0, 1.0}));
    EXPECT_FALSE(gold.contains("button"));
    EXPECT_FALSE(gold.contains("interactable"));

    EXPECT_EQ(Ok(R"({"cmd":"get","name":"BatteryStatus"})")["fill"], 0.25);

    // TextPaused has its own text switched off, and "raycaster" speaks for its canvas, whose
    // InputRaycaster BuildMenu switched off.
    const nlohmann::json paused = Ok(R"({"cmd":"get","name":"TextPaused"})");
    EXPECT_EQ(paused["textEnabled"], false);
    EXPECT_EQ(paused["raycaster"], false);

    const nlohmann::json year = Ok(R"({"cmd":"get","name":"InputFieldYear"})");
    EXPECT_EQ(year["text"], "") << "nothing typed yet; the placeholder is not the text";
    EXPECT_EQ(year["interactable"], true);

    // The screen follows a resize once a frame has laid the interface out again.
    Ok(R"({"cmd":"resize","width":1280,"height":720})");
    Ok(R"({"cmd":"frames","n":1})");
    const nlohmann::json larger = Ok(R"({"cmd":"get","name":"ButtonPlay"})");
    // At 1280 x 720 the screen matches the reference canvas, so the scale is 1 and the button's
    // centre is at its canvas place, (640, 560).
    EXPECT_EQ(larger["screen"], (nlohmann::json{640.0, 560.0}));
    EXPECT_EQ(larger["canvasScale"], 1.0);

    // An object outside the interface has none of these fields.
    const nlohmann::json light = Ok(R"({"cmd":"get","name":"Stage Light"})");
    EXPECT_EQ(light["exists"], true);
    for (const char* field : {"text", "image", "button", "interactable", "raycaster", "screen"})
        EXPECT_FALSE(light.contains(field)) << field;
}

TEST_F(InterfaceTest, GetSaysWhetherACanvasIsShownOnTheCanvasObjectOnly) {
    Ok(R"({"cmd":"frames","n":1})");
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"Menu Canvas"})")["canvas"], true);
    // No frame runs between this and the next get, so the answer has to come from the component's
    // present state.
    LookUpByHand("Pause Canvas")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"Pause Canvas"})")["canvas"], false);
    EXPECT_FALSE(Ok(R"({"cmd":"get","name":"ButtonResume"})").contains("canvas"))
        << "a widget on a canvas is not one";
}

TEST_F(InterfaceTest, TapPressesAButtonThroughTheFingersHitTesting) {
    Ok(R"({"cmd":"frames","n":1})");
    const nlohmann::json tapped = Ok(R"({"cmd":"tap","name":"ButtonPlay"})");
    EXPECT_EQ(plays_, 1);
    EXPECT_EQ(tapped["screen"], (nlohmann::json{320.0, 280.0}));
    EXPECT_EQ(tapped["frame"], 3) << "a frame pressed, a frame released";
    EXPECT_EQ(app_.GetInput().TouchCount(), 0) << "the finger is gone again";
    Ok(R"({"cmd":"tap","name":"ButtonPlay"})");
    EXPECT_EQ(plays_, 2);
}

TEST_F(InterfaceTest, TypeTapsTheFieldTypesAndEndsTheEdit) {
    Ok(R"({"cmd":"frames","n":1})");
    // The field keeps what its content type and limit allow, as it would from a keyboard.
    const nlohmann::json typed = Ok(R"({"cmd":"type","name":"InputFieldYear","text":"19x905"})");
    // The x is no digit and is dropped; 1, 9, 9 and 0 fill the limit of 4, and the 5 finds no
    // room. onEndEdit is called once, with the finished text.
    EXPECT_EQ(typed["text"], "1990");
    EXPECT_EQ(endedEdits_, (std::vector<std::string>{"1990"}));
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"InputFieldYear"})")["text"], "1990");
}

TEST_F(InterfaceTest, TapAndTypeRefuseWhatAFingerOrTheKeyboardCouldNotUse) {
    // No frame has run yet, so there is no layout to aim a finger at. This check has to come
    // before the frames command below.
    EXPECT_NE(Error(R"({"cmd":"tap","name":"ButtonPlay"})").find("run a frame first"),
              std::string::npos);
    Ok(R"({"cmd":"frames","n":1})");
    struct Case {
        const char* line;
        const char* mentions;
    };
    // ButtonFolded and ButtonResume differ: the first is on a canvas that is switched off and
    // counts as hidden, the second on a canvas that is shown but has its raycaster off.
    const Case cases[] = {
        {R"({"cmd":"tap","name":"ButtonNowhere"})", "no object named \"ButtonNowhere\""},
        {R"({"cmd":"tap","name":"ButtonFolded"})",
         "\"ButtonFolded\" is hidden (its canvas \"Folded Row\" is not shown)"},
        {R"({"cmd":"type","name":"ButtonFolded","text":"1"})", "is hidden"},
        {R"({"cmd":"tap","name":"BatteryStatus"})", "takes no touch"},
        {R"({"cmd":"tap","name":"TextGold"})", "takes no touch"},
        {R"({"cmd":"tap","name":"ButtonLocked"})", "\"ButtonLocked\" is not pressable"},
        {R"({"cmd":"tap","name":"ButtonOff"})", "is not pressable"},
        {R"({"cmd":"tap","name":"ButtonUnder"})", "\"ButtonUnder\" is covered by \"Curtain\""},
        {R"({"cmd":"tap","name":"ButtonResume"})", "its canvas takes no touches"},
        {R"({"cmd":"tap","name":"ButtonFar"})", "\"ButtonFar\" is off the screen"},
        {R"({"cmd":"type","name":"TextGold","text":"1990"})", "is not an input field"},
        {R"({"cmd":"type","name":"InputFieldOff","text":"1990"})", "takes no typing"},
        {R"({"cmd":"type","name":"InputFieldYear","text":7})", "\"text\" must be a string"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Error(c.line).find(c.mentions), std::string::npos) << c.line;
    EXPECT_EQ(plays_, 0);
    // Zero frames only reads the counter, which still stands at the 1 from the frame run above.
    EXPECT_EQ(Ok(R"({"cmd":"frames","n":0})")["frame"], 1) << "a refused tap runs no frame";
}

}  // namespace
}  // namespace engine
