// Which widget a touch reaches: the topmost layer and the topmost graphic in it, never through
// a disabled raycaster or a hidden canvas; a disabled button still covers what is beneath it;
// presses complete on release over the same button; the touch sticks learn which touches the
// interface took; the selected object is the last pressable one pressed.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectDef;
using engine::Vec2;

class HitTest : public UiTest {
protected:
    std::vector<std::string> pressed;

    engine::Button& AddButton(engine::GameObject& parent, const char* name, Vec2 position,
                              Vec2 size = Vec2{200.0f, 100.0f}) {
        return engine::CreateButton(scene, parent, name, RectDef::At(Vec2{0.0f}, position, size),
                                    name, [this, name] { pressed.emplace_back(name); });
    }
    std::string Hit(Vec2 p) {
        engine::GameObject* o = ui.Raycast(p);
        return o ? o->Name() : "";
    }
};

TEST_F(HitTest, TheTopmostCanvasAndGraphicWin) {
    engine::Canvas& low = engine::CreateCanvas(scene, "Low", 0);
    engine::Canvas& high = engine::CreateCanvas(scene, "High", 5);
    engine::Canvas& later = engine::CreateCanvas(scene, "Later", 0);  // same order as Low
    AddButton(high.Object(), "OnHigh", Vec2{100, 100});
    AddButton(low.Object(), "OnLow", Vec2{100, 100});
    AddButton(low.Object(), "LowOnly", Vec2{600, 100});
    AddButton(later.Object(), "OnLater", Vec2{650, 100});
    engine::Button& parent = AddButton(low.Object(), "Parent", Vec2{100, 400});
    AddButton(parent.Object(), "Child", Vec2{0, 0}, Vec2{50, 50});
    AddButton(low.Object(), "Earlier", Vec2{600, 400});
    AddButton(low.Object(), "LaterSibling", Vec2{650, 400});
    Frame();

    const struct {
        Vec2 at;
        const char* expected;
    } cases[] = {
        {{150, 150}, "OnHigh"},   // higher sort order over lower
        {{620, 150}, "LowOnly"},  // only one there
        {{700, 150}, "OnLater"},  // equal sort order: the later canvas on top
        {{120, 420}, "Child"},    // a child over its parent
        {{250, 420}, "Parent"},
        {{700, 450}, "LaterSibling"},  // a later sibling over an earlier one
        {{620, 450}, "Earlier"},
        {{1000, 600}, ""},  // nothing there
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hit(c.at), c.expected) << c.at.x << "," << c.at.y;
    Tap(Vec2{150, 150});
    Tap(Vec2{120, 420});
    EXPECT_THAT(pressed, ::testing::ElementsAre("OnHigh", "Child"));
}

TEST_F(HitTest, ADisabledRaycasterOrHiddenCanvasTakesNoTouches) {
    engine::Canvas& back = engine::CreateCanvas(scene, "Back", 0);
    engine::Canvas& front = engine::CreateCanvas(scene, "Front", 1);
    AddButton(back.Object(), "Beneath", Vec2{100, 100});
    AddButton(front.Object(), "Above", Vec2{100, 100});
    auto* raycaster = front.Object().GetComponent<engine::InputRaycaster>();
    Frame();
    EXPECT_EQ(Hit(Vec2{150, 150}), "Above");

    raycaster->SetEnabled(false);  // still drawn, takes no touches
    const std::size_t drawn = Frame().quads.size();
    EXPECT_EQ(Hit(Vec2{150, 150}), "Beneath");
    Tap(Vec2{150, 150});
    EXPECT_THAT(pressed, ::testing::ElementsAre("Beneath"));

    raycaster->SetEnabled(true);
    front.SetEnabled(false);  // hidden: neither drawn nor hit
    EXPECT_LT(Frame().quads.size(), drawn);
    EXPECT_EQ(Hit(Vec2{150, 150}), "Beneath");

    back.Object().GetComponent<engine::InputRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Hit(Vec2{150, 150}), "");
    EXPECT_FALSE(Down(Vec2{150, 150}));
    EXPECT_FALSE(ui.IsPointerOverUi(0));
}

TEST_F(HitTest, ADisabledButtonIsDrawnAndCoversWhatIsBeneathButIsNotPressed) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    AddButton(canvas.Object(), "Beneath", Vec2{100, 100});
    engine::Button& button = AddButton(canvas.Object(), "Disabled", Vec2{100, 100});
    const std::size_t withLabel = Frame().quads.size();
    button.SetEnabled(false);
    EXPECT_EQ(Frame().quads.size(), withLabel);  // its image and label still drawn

    EXPECT_TRUE(Down(Vec2{150, 150}));  // the image takes the touch...
    EXPECT_TRUE(ui.IsPointerOverUi(0));
    Up(Vec2{150, 150});
    EXPECT_TRUE(pressed.empty());  // ...and nobody is pressed
    EXPECT_EQ(ui.SelectedObject(), nullptr);

    // Not pressable: the same, and its image is greyed.
    button.SetEnabled(true);
    button.SetInteractable(false);
    const engine::UiDrawList& list = Frame();
    Tap(Vec2{150, 150});
    EXPECT_TRUE(pressed.empty());
    bool greyed = false;
    for (const engine::UiQuad& q : list.quads)
        greyed = greyed || (q.atlas == engine::UiAtlas::Sprites && q.tint.a < 0.6f);
    EXPECT_TRUE(greyed);
    button.SetInteractable(true);
    Tap(Vec2{150, 150});
    EXPECT_THAT(pressed, ::testing::ElementsAre("Disabled"));
}

TEST_F(HitTest, ImagesThatAreNotRaycastTargetsAndTextsLetTouchesThrough) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    AddButton(canvas.Object(), "Button", Vec2{100, 100});
    auto& frame =
        engine::CreateImage(scene, canvas.Object(), "Frame",
                            RectDef::At(Vec2{0.0f}, Vec2{50, 50}, Vec2{400, 300}), "ring");
    frame.SetRaycastTarget(false);
    Frame();
    EXPECT_EQ(Hit(Vec2{150, 150}), "Button");  // through the frame
    EXPECT_EQ(Hit(Vec2{200, 150}), "Button");  // the label is no target, its button is
    EXPECT_EQ(Hit(Vec2{420, 300}), "");
    EXPECT_FALSE(Down(Vec2{420, 300}, 3));
    EXPECT_FALSE(ui.IsPointerOverUi(3));
}

TEST_F(HitTest, APressCompletesOnlyWhenReleasedOverTheSameButton) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    AddButton(canvas.Object(), "A", Vec2{100, 100});
    AddButton(canvas.Object(), "B", Vec2{400, 100});
    Frame();
    Down(Vec2{150, 150});
    Move(Vec2{180, 160});
    Up(Vec2{180, 160});  // moved, but still on A
    Down(Vec2{150, 150});
    Up(Vec2{450, 150});  // released over B
    Down(Vec2{150, 150});
    Up(Vec2{1000, 600});  // released over nothing
    Down(Vec2{150, 150});
    ui.HandlePointer({0, engine::PointerPhase::Cancel, Vec2{150, 150}});
    EXPECT_THAT(pressed, ::testing::ElementsAre("A"));
}

TEST_F(HitTest, EachTouchKnowsWhetherTheInterfaceTookIt) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    AddButton(canvas.Object(), "Pause", Vec2{1000, 600});
    Frame();
    EXPECT_TRUE(Down(Vec2{1050, 650}, 7));  // a finger on the pause button
    EXPECT_FALSE(Down(Vec2{100, 100}, 2));  // another on the left stick
    EXPECT_TRUE(ui.IsPointerOverUi(7));
    EXPECT_FALSE(ui.IsPointerOverUi(2));
    EXPECT_TRUE(Move(Vec2{200, 100}, 7));  // sliding onto the stick: still the button's
    EXPECT_TRUE(ui.IsPointerOverUi(7));
    EXPECT_TRUE(Up(Vec2{200, 100}, 7));
    EXPECT_FALSE(ui.IsPointerOverUi(7));
    EXPECT_FALSE(ui.IsPointerOverUi(99));  // never seen
    Up(Vec2{100, 100}, 2);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(HitTest, TheSelectedObjectIsTheLastPressableObjectPressed) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    AddButton(canvas.Object(), "SkinBlackGold", Vec2{100, 100});
    engine::Button& red = AddButton(canvas.Object(), "SkinRed", Vec2{400, 100});
    engine::GameObject* seenInHandler = nullptr;
    red.onClick = [&] { seenInHandler = ui.SelectedObject(); };
    Frame();
    Tap(Vec2{150, 150});
    ASSERT_NE(ui.SelectedObject(), nullptr);
    EXPECT_EQ(ui.SelectedObject()->Name(), "SkinBlackGold");
    Tap(Vec2{450, 150});
    ASSERT_NE(seenInHandler, nullptr);  // the shop's handler reads which skin was pressed
    EXPECT_EQ(seenInHandler->Name(), "SkinRed");
    Tap(Vec2{1000, 600});  // a press on nothing clears it
    EXPECT_EQ(ui.SelectedObject(), nullptr);
}

TEST_F(HitTest, HandlersThatHideOrDestroyTheirPanelAreSafe) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    engine::Button& close = AddButton(canvas.Object(), "Close", Vec2{100, 100});
    engine::Button& destroy = AddButton(canvas.Object(), "Destroy", Vec2{400, 100});
    close.onClick = [&] { canvas.SetEnabled(false); };
    destroy.onClick = [&] { scene.Destroy(canvas.Object()); };
    Frame();
    Tap(Vec2{150, 150});
    EXPECT_TRUE(Frame().quads.empty());
    canvas.SetEnabled(true);
    Frame();
    Down(Vec2{450, 150});
    Up(Vec2{450, 150});
    scene.EndFrame();  // the canvas is freed here
    EXPECT_TRUE(Frame().quads.empty());
    EXPECT_FALSE(Down(Vec2{450, 150}, 1));
}

}  // namespace
}  // namespace ui_test
