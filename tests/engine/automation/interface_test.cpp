// The interface through the driver: what get reads from widgets, and what tap and type refuse
// before anything is pressed.

#include <string>

#include "driver_fixture.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

class InterfaceTest : public DriverTest {
protected:
    InterfaceTest() {
        app_.GetScene().SetBuilders({{0, [](Scene& s) { BuildMenu(s); }}});
        app_.GetScene().LoadNow(0);
    }

    static void BuildMenu(Scene& scene) {
        GameObject& menu = CreateCanvas(scene, "Menu Canvas").Object();
        const RectDef middle = RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 80.0f});
        CreateButton(scene, menu, "ButtonPlay", middle, "Play");
        CreateButton(scene, menu, "ButtonLocked", middle, "Locked").SetInteractable(false);
        CreateButton(scene, menu, "ButtonOff", middle, "Off").SetEnabled(false);
        CreateText(scene, menu, "TextGold", middle, "120", 28, TextAnchor::MiddleCenter,
                   Color{1.0f, 0.8f, 0.0f, 1.0f});
        Image& battery =
            CreateImage(scene, menu, "BatteryStatus", middle, "", Color{}, ImageType::Filled);
        battery.SetFillAmount(0.25f);
        battery.SetRaycastTarget(false);
        CreateInputField(scene, menu, "InputFieldYear", middle, "Year", ContentType::IntegerNumber,
                         4);
        CreateInputField(scene, menu, "InputFieldOff", middle, "Off").SetInteractable(false);
        // A panel switched off for touches: drawn, but its raycaster is off.
        GameObject& panel = CreateCanvas(scene, "Pause Canvas", 1).Object();
        panel.GetComponent<InputRaycaster>()->SetEnabled(false);
        CreateText(scene, panel, "TextPaused", middle, "Paused").SetEnabled(false);
    }
};

TEST_F(InterfaceTest, GetReadsTheWidgetsOfAnObject) {
    const nlohmann::json play = Ok(R"({"cmd":"get","name":"ButtonPlay"})");
    EXPECT_EQ(play["image"], true);
    EXPECT_EQ(play["sprite"], "button");
    EXPECT_EQ(play["button"], true);
    EXPECT_EQ(play["interactable"], true);
    EXPECT_EQ(play["raycaster"], true);
    EXPECT_EQ(play["color"].size(), 4u);
    EXPECT_FALSE(play.contains("text")) << "the label is its child's";
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"Text"})")["text"], "Play");

    EXPECT_EQ(Ok(R"({"cmd":"get","name":"ButtonLocked"})")["interactable"], false);
    EXPECT_EQ(Ok(R"({"cmd":"get","name":"ButtonOff"})")["button"], false);

    const nlohmann::json gold = Ok(R"({"cmd":"get","name":"TextGold"})");
    EXPECT_EQ(gold["text"], "120");
    EXPECT_EQ(gold["textEnabled"], true);
    EXPECT_EQ(gold["color"], (nlohmann::json{1.0, 0.8, 0.0, 1.0}));
    EXPECT_FALSE(gold.contains("button"));
    EXPECT_FALSE(gold.contains("interactable"));

    EXPECT_EQ(Ok(R"({"cmd":"get","name":"BatteryStatus"})")["fill"], 0.25);

    const nlohmann::json paused = Ok(R"({"cmd":"get","name":"TextPaused"})");
    EXPECT_EQ(paused["textEnabled"], false);
    EXPECT_EQ(paused["raycaster"], false);

    const nlohmann::json year = Ok(R"({"cmd":"get","name":"InputFieldYear"})");
    EXPECT_EQ(year["text"], "") << "nothing typed yet; the placeholder is not the text";
    EXPECT_EQ(year["interactable"], true);

    // Objects outside the interface have none of these fields.
    const nlohmann::json canvas = Ok(R"({"cmd":"get","name":"Menu Canvas"})");
    for (const char* field : {"text", "image", "button", "interactable", "sprite"})
        EXPECT_FALSE(canvas.contains(field)) << field;
}

TEST_F(InterfaceTest, TapAndTypeRefuseWhatAFingerOrTheKeyboardCouldNotUse) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"cmd":"tap","name":"ButtonNowhere"})", "no object named \"ButtonNowhere\""},
        {R"({"cmd":"tap","name":"BatteryStatus"})", "takes no touch"},
        {R"({"cmd":"tap","name":"TextGold"})", "takes no touch"},
        {R"({"cmd":"tap","name":"ButtonLocked"})", "\"ButtonLocked\" is not pressable"},
        {R"({"cmd":"tap","name":"ButtonOff"})", "is not pressable"},
        {R"({"cmd":"type","name":"TextGold","text":"1990"})", "is not an input field"},
        {R"({"cmd":"type","name":"InputFieldOff","text":"1990"})", "takes no typing"},
        {R"({"cmd":"type","name":"InputFieldYear","text":7})", "\"text\" must be a string"},
        // Everything a widget can tell is right: the press itself needs the interface system.
        {R"({"cmd":"tap","name":"ButtonPlay"})", "the interface system is not available yet"},
        {R"({"cmd":"type","name":"InputFieldYear","text":"1990"})", "not available yet"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Error(c.line).find(c.mentions), std::string::npos) << c.line;
}

}  // namespace
}  // namespace engine
