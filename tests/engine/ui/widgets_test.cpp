// Every widget's state, its handler, and what the pointer does to it.

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectDef;
using engine::Vec2;
using ::testing::ElementsAre;

class Widgets : public UiTest {
protected:
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    engine::GameObject& root = canvas.Object();
};

// --- Image fill --------------------------------------------------------------------------------

TEST_F(Widgets, FillAmountIsClampedAndDrawsThatShareFromTheLeft) {
    auto& bar = engine::CreateImage(scene, root, "BatteryBar",
                                    RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{400, 40}), "white",
                                    engine::Color{}, engine::ImageType::Filled);
    const struct {
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {1.0f, 1.0f},     {1.7f, 1.0f}, {-0.3f, 0.0f},
                 {NAN, 0.0f},    {INFINITY, 1.0f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.FillAmount(), c.expected) << c.set;
        const engine::UiDrawList& list = Frame();
        if (c.expected == 0.0f) {
            EXPECT_TRUE(list.quads.empty()) << c.set;
            continue;
        }
        ASSERT_EQ(list.quads.size(), 1u) << c.set;
        EXPECT_FLOAT_EQ(list.quads[0].corners[0].x, 100.0f);
        EXPECT_FLOAT_EQ(list.quads[0].corners[2].x, 100.0f + 400.0f * c.expected) << c.set;
    }
}

// --- Toggle ------------------------------------------------------------------------------------

TEST_F(Widgets, ATogglePressedFlipsShowsItsCheckMarkAndTellsItsHandler) {
    engine::Toggle& toggle =
        engine::CreateToggle(scene, root, "BloomToggle",
                             RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{300, 60}), "Bloom");
    std::vector<bool> changes;
    toggle.onValueChanged = [&](bool on) { changes.push_back(on); };
    Frame();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.Graphic()->Enabled());
    Tap(Vec2{130, 130});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Graphic()->Enabled());
    Tap(Vec2{300, 130});  // on the label: still the toggle
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change, no call
    EXPECT_THAT(changes, ElementsAre(true, false, true));
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetInteractable(false);
    Tap(Vec2{130, 130});
    EXPECT_FALSE(toggle.IsOn());
}

// --- Slider ------------------------------------------------------------------------------------

TEST_F(Widgets, ASliderFollowsPressAndDragWithinItsRange) {
    // The track runs from x = 100 to 500; the handle's travel is inset by half its width (20).
    engine::Slider& slider = engine::CreateSlider(
        scene, root, "UpSlider", RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{400, 40}), 0.2f, 1.8f,
        0.8f);
    std::vector<float> values;
    slider.onValueChanged = [&](float v) { values.push_back(v); };
    Frame();
    auto* handle = slider.HandleRect();
    EXPECT_NEAR(handle->Position().x, 120.0f + 360.0f * 0.375f, 0.01f);  // (0.8 - 0.2) / 1.6

    Down(Vec2{120.0f + 360.0f * 0.5f, 120.0f});  // a press jumps to the finger
    EXPECT_NEAR(slider.Value(), 1.0f, 1e-4f);
    Move(Vec2{120.0f + 360.0f * 0.75f, 130.0f});
    EXPECT_NEAR(slider.Value(), 1.4f, 1e-4f);
    Move(Vec2{900.0f, 130.0f});  // past the end: the maximum
    EXPECT_FLOAT_EQ(slider.Value(), 1.8f);
    Up(Vec2{900.0f, 130.0f});
    Frame();
    EXPECT_NEAR(handle->Position().x, 480.0f, 0.01f);
    // The fill reaches the handle's middle.
    Vec2 fill[4];
    slider.FillRect()->GetScreenCorners(fill);
    EXPECT_NEAR(fill[2].x, 480.0f, 0.01f);
    EXPECT_EQ(values.size(), 3u);

    slider.SetValue(-5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    slider.SetValue(NAN);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    slider.SetWholeNumbers(true);
    slider.SetRange(0.0f, 10.0f);
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    slider.SetValueWithoutNotify(7.0f);
    EXPECT_FLOAT_EQ(values.back(), 3.0f);
}

// --- Dropdown ----------------------------------------------------------------------------------

TEST_F(Widgets, ADropdownOpensOverEverythingChoosesByPointerAndClosesOnAPressOutside) {
    engine::Canvas& above = engine::CreateCanvas(scene, "Above", 10);
    int pressedAbove = 0;
    engine::CreateButton(scene, above.Object(), "Covering",
                         RectDef::At(Vec2{0.0f}, Vec2{100, 300}, Vec2{400, 100}), "Cover",
                         [&] { ++pressedAbove; });
    engine::Dropdown& dropdown =
        engine::CreateDropdown(scene, root, "GraphicGraphicsDropdown",
                               RectDef::At(Vec2{0.0f}, Vec2{100, 500}, Vec2{400, 60}),
                               {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"});
    std::vector<int> chosen;
    dropdown.onValueChanged = [&](int v) { chosen.push_back(v); };
    Frame();
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Fastest");

    Tap(Vec2{300, 530});
    ASSERT_TRUE(dropdown.IsExpanded());
    Frame();
    // The list hangs below the caption, item k at 500 - 6 - 60 k from the top, over the
    // button of the higher canvas.
    const float itemFour = 500.0f - 6.0f - 60.0f * 3.5f;
    EXPECT_EQ(ui.Raycast(Vec2{300, itemFour})->Name(), "Item 3");
    Tap(Vec2{300, itemFour});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 3);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Good");
    EXPECT_EQ(pressedAbove, 0);

    Tap(Vec2{300, 530});
    Frame();
    EXPECT_TRUE(Down(Vec2{1000, 100}));  // outside the list: closes it, presses nothing
    Up(Vec2{1000, 100});
    EXPECT_FALSE(dropdown.IsExpanded());
    Frame();
    EXPECT_EQ(ui.Raycast(Vec2{300, 350})->Name(), "Covering");  // the list is gone
    Tap(Vec2{300, 350});
    EXPECT_EQ(pressedAbove, 1);

    dropdown.SetValue(99);
    EXPECT_EQ(dropdown.Value(), 5);
    dropdown.SetValueWithoutNotify(0);
    EXPECT_THAT(chosen, ElementsAre(3, 5));
    dropdown.SetOptions({"Touch", "Controller"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Touch");
}

TEST_F(Widgets, ADropdownNearTheBottomOpensUpwards) {
    engine::Dropdown& dropdown = engine::CreateDropdown(
        scene, root, "InputTypeDropdown", RectDef::At(Vec2{0.0f}, Vec2{100, 40}, Vec2{400, 60}),
        {"Touch", "Controller", "Keyboard"});
    Frame();
    Tap(Vec2{300, 70});
    ASSERT_TRUE(dropdown.IsExpanded());
    Frame();
    Vec2 corners[4];
    dropdown.ListObject()->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
    EXPECT_NEAR(corners[0].y, 104.0f, 0.01f);      // above the caption's top (100), 4 apart
    Tap(Vec2{300, 104.0f + 6.0f + 60.0f * 0.5f});  // the bottom item is the last option
    EXPECT_EQ(dropdown.Value(), 2);
}

// --- Input field -------------------------------------------------------------------------------

TEST_F(Widgets, AnInputFieldTakesTypedTextWhileFocusedAndKeepsOnlyWhatItAccepts) {
    engine::InputField& year = engine::CreateInputField(
        scene, root, "BirthYear", RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{300, 60}), "Year",
        engine::ContentType::IntegerNumber, 4);
    std::vector<std::string> edits, ends;
    year.onValueChanged = [&](const std::string& t) { edits.push_back(t); };
    year.onEndEdit = [&](const std::string& t) { ends.push_back(t); };
    Frame();
    EXPECT_TRUE(year.Placeholder()->Enabled());

    ui.TypeText("19");  // not focused yet: ignored
    EXPECT_EQ(year.GetText(), "");
    Tap(Vec2{200, 130});
    ASSERT_TRUE(year.IsFocused());
    ui.TypeText("1a9-8");  // letters and a late minus are dropped
    ui.TypeText("75");     // the fifth digit is past the limit
    EXPECT_EQ(year.GetText(), "1987");
    EXPECT_FALSE(year.Placeholder()->Enabled());
    EXPECT_EQ(year.TextComponent()->GetText(), "1987");
    EXPECT_TRUE(year.TextComponent()->ShowsCaret());
    ui.Backspace();
    ui.TypeText("6");
    EXPECT_EQ(year.GetText(), "1986");
    Tap(Vec2{1000, 600});  // a press elsewhere ends the edit
    EXPECT_FALSE(year.IsFocused());
    EXPECT_FALSE(year.TextComponent()->ShowsCaret());
    ui.TypeText("1");
    EXPECT_EQ(year.GetText(), "1986");
    EXPECT_THAT(edits, ElementsAre("198", "1987", "198", "1986"));  // one call per typed batch
    EXPECT_THAT(ends, ElementsAre("1986"));

    year.SetText("-12x34567");
    EXPECT_EQ(year.GetText(), "-123");
}

TEST_F(Widgets, BackspaceRemovesWholeCharactersAndSubmitEndsTheEdit) {
    engine::InputField& name = engine::CreateInputField(
        scene, root, "Name", RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{300, 60}), "Name");
    std::vector<std::string> ends;
    name.onEndEdit = [&](const std::string& t) { ends.push_back(t); };
    Frame();
    Tap(Vec2{200, 130});
    ui.TypeText("Ж日\n\x01é");  // a line break and a control character are dropped
    EXPECT_EQ(name.GetText(), "Ж日é");
    ui.Backspace();
    EXPECT_EQ(name.GetText(), "Ж日");
    ui.Backspace();
    ui.Backspace();
    ui.Backspace();  // nothing left: nothing happens
    EXPECT_EQ(name.GetText(), "");
    ui.TypeText("ok");
    ui.Submit();
    EXPECT_FALSE(name.IsFocused());
    EXPECT_THAT(ends, ElementsAre("ok"));
}

// --- Scroll view -------------------------------------------------------------------------------

TEST_F(Widgets, AScrollViewScrollsByDragWithinBoundsClipsItsContentAndMovesItsBar) {
    // A 400-high view (384 inside) over 1000 units of content holding ten 100-high buttons.
    engine::ScrollRect& view = engine::CreateScrollView(
        scene, root, "SkinsList", RectDef::At(Vec2{0.0f}, Vec2{100, 100}, Vec2{500, 400}), 1000.0f);
    engine::GameObject& content = view.Content()->Object();
    std::vector<int> pressed;
    for (int i = 0; i < 10; ++i)
        engine::CreateButton(
            scene, content, "Skin" + std::to_string(i),
            RectDef{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.5f, 1.0f},
                    Vec2{0.0f, -100.0f * static_cast<float>(i)}, Vec2{-20.0f, 90.0f}},
            "Skin", [&pressed, i] { pressed.push_back(i); });
    Frame();
    engine::Scrollbar* bar = view.VerticalScrollbar();
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(bar->Size(), 384.0f / 1000.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);

    // The viewport spans y = 108..492; Skin k spans 402 - 100 k .. 492 - 100 k, so Skin3 pokes
    // out below the viewport (102..192) and Skin4 lies wholly under it.
    EXPECT_EQ(ui.Raycast(Vec2{300, 450})->Name(), "Skin0");
    EXPECT_EQ(ui.Raycast(Vec2{300, 104})->Name(), "SkinsList");  // Skin3 is clipped there
    EXPECT_EQ(ui.Raycast(Vec2{300, 60}), nullptr);
    Tap(Vec2{300, 450});
    EXPECT_THAT(pressed, ElementsAre(0));

    // A drag that starts on a button scrolls and presses nothing; the content follows the
    // finger from where the drag began (12 pixels up, past the threshold).
    Down(Vec2{300, 150});
    Move(Vec2{300, 162});
    Move(Vec2{300, 300});
    Move(Vec2{300, 462});
    Up(Vec2{300, 462});
    EXPECT_THAT(pressed, ElementsAre(0));
    Frame();
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1.0f - 300.0f / 616.0f, 1e-3f);
    EXPECT_NEAR(bar->Value(), view.VerticalNormalizedPosition(), 1e-4f);
    EXPECT_EQ(ui.Raycast(Vec2{300, 450})->Name(), "Skin3");

    Drag(Vec2{300, 150}, Vec2{300, 1200});  // far past the end: stops at the bottom
    Frame();
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(ui.Raycast(Vec2{300, 150})->Name(), "Skin9");

    // Dragging the bar's handle back up to the top.
    Vec2 handle[4];
    bar->HandleRect()->GetScreenCorners(handle);
    Drag((handle[0] + handle[2]) * 0.5f, (handle[0] + handle[2]) * 0.5f + Vec2{0, 400});
    Frame();
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f);

    // A mouse wheel over the list scrolls it; over nothing it does nothing.
    EXPECT_TRUE(ui.HandleScroll(Vec2{300, 300}, 120.0f));  // content up: further down the list
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1.0f - 120.0f / 616.0f, 1e-3f);
    EXPECT_FALSE(ui.HandleScroll(Vec2{1000, 600}, 120.0f));
    view.SetVerticalNormalizedPosition(1.0f);

    // Nothing of the content is drawn outside the viewport.
    int clipped = 0;
    for (const engine::UiQuad& q : Frame().quads) {
        if (q.clip.y <= 0.0f) continue;
        ++clipped;
        EXPECT_NEAR(q.clip.y, 108.0f, 0.01f);
        EXPECT_NEAR(q.clip.w, 492.0f, 0.01f);
        EXPECT_GT(std::max(q.corners[2].y, q.corners[0].y), 108.0f);
    }
    EXPECT_GT(clipped, 0);
}

}  // namespace
}  // namespace ui_test
