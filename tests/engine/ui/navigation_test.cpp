// The keys and a controller move through the topmost navigable canvas: the nearest selectable
// that way, the canvas's first choice standing in when nothing is selected, submit on each kind
// of widget, a highlight frame around the selection, a selection dropped when it can no longer
// be selected, and a pointer press taking charge again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectDef;
using engine::Vec2;
using Dir = engine::NavigationMove;

constexpr Dir kUp = Dir::Up, kDown = Dir::Down, kLeft = Dir::Left, kRight = Dir::Right;

class Navigation : public UiTest {
protected:
    engine::Canvas& canvas = Navigable(engine::CreateCanvas(scene, "Panel"));
    std::vector<std::string> pressed;

    static engine::Canvas& Navigable(engine::Canvas& c) {
        c.SetNavigable(true);
        return c;
    }
    // A button by its lower-left corner, in pixels (the canvas is at scale 1 on 1280 x 720).
    engine::Button& AddButton(const char* name, Vec2 at, Vec2 size = Vec2{160.0f, 80.0f},
                              engine::GameObject* parent = nullptr) {
        return engine::CreateButton(scene, parent ? *parent : canvas.Object(), name,
                                    RectDef{Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}, at, size}, name,
                                    [this, name] { pressed.emplace_back(name); });
    }
    bool Key(Dir move, bool submit = false) {
        const bool taken = ui.Navigate({move, submit});
        Frame();
        return taken;
    }
    bool Submit() { return Key(Dir::None, true); }
    // As the game shows and hides a panel: its canvas, scaler and raycaster together.
    static void ShowPanel(engine::GameObject& panel, bool show) {
        panel.GetComponent<engine::Canvas>()->SetEnabled(show);
        panel.GetComponent<engine::CanvasScaler>()->SetEnabled(show);
        panel.GetComponent<engine::InputRaycaster>()->SetEnabled(show);
    }
    // The next key starts at `name`: it is the canvas's first choice, and a press on nothing
    // has handed the interface to the pointer.
    void StartAt(const char* name) {
        canvas.SetFirstSelected({scene.Find(name)->GetComponent<engine::Selectable>()});
        Tap(Vec2{1275.0f, 5.0f});
        Frame();
    }
    std::string Selected() const {
        const engine::GameObject* o = ui.SelectedObject();
        return o ? o->Name() : "";
    }
    // The highlight's quads: those tinted with the frame's colour.
    std::vector<engine::UiQuad> FrameQuads() {
        std::vector<engine::UiQuad> frame;
        for (const engine::UiQuad& q : Frame().quads)
            if (q.tint == ui.selectionFrame.color) frame.push_back(q);
        return frame;
    }
    // The middle of the box the highlight's quads cover, or (-1, -1) with none.
    Vec2 FrameCentre() {
        const std::vector<engine::UiQuad> frame = FrameQuads();
        if (frame.empty()) return Vec2{-1.0f};
        Vec2 low = frame[0].corners[0], high = low;
        for (const engine::UiQuad& q : frame)
            for (const Vec2& c : q.corners)
                low = glm::min(low, c), high = glm::max(high, c);
        return (low + high) * 0.5f;
    }
};

// --- The rule ------------------------------------------------------------------------------------

TEST(NavigationScore, CountsBoxesAheadWithin45DegreesAndWeighsTheOffsetTwice) {
    const engine::Rect small{Vec2{-1.0f}, Vec2{1.0f}};  // a 2 x 2 box, moved below
    const auto at = [&small](Vec2 centre) {
        return engine::Rect{small.min + centre, small.max + centre};
    };
    const struct {
        engine::Rect box;
        Dir move;
        float score;
    } cases[] = {
        {at({100, 0}), kRight, 100.0f},                  // straight ahead
        {at({100, 30}), kRight, 100.0f + 2.0f * 29.0f},  // off the line by 30, its edge by 29
        {at({100, 101}), kRight, 300.0f},                // its edge at 45 degrees: still counts
        {at({100, 102}), kRight, engine::kNotThatWay},   // beyond 45 degrees
        {at({-100, 0}), kRight, engine::kNotThatWay},    // behind
        {at({0, 50}), kUp, 50.0f},
        {at({0, -50}), kDown, 50.0f},
        {at({-50, 0}), kLeft, 50.0f},
        // A wide box beside the line: its edge meets the line, so it counts straight ahead.
        {engine::Rect{Vec2{-300, 40}, Vec2{20, 60}}, kUp, 50.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(engine::NavigationScore(Vec2{0.0f}, c.box, c.move), c.score)
            << c.box.Center().x << "," << c.box.Center().y;
}

// A layout of a panel (lower-left corners; buttons 160 x 80 but the wide one):
//
//     A (100,500)      B (500,500)      C (900,520)
//     D (100,300)      E (400,300) 400 wide
//                      F (500,100)            G (1000,300) 60 high
TEST_F(Navigation, ADirectionGoesToTheNearestSelectableThatWay) {
    AddButton("A", {100, 500});
    AddButton("B", {500, 500});
    AddButton("C", {900, 520});
    AddButton("D", {100, 300});
    AddButton("E", {400, 300}, {400, 80});
    AddButton("F", {500, 100});
    AddButton("G", {1000, 300}, {160, 60});
    Frame();
    const struct {
        const char* from;
        Dir move;
        const char* to;
    } cases[] = {
        {"A", kRight, "B"}, {"B", kRight, "C"},  // 20 higher: still along the row
        {"C", kLeft, "B"},  {"A", kDown, "D"},  {"D", kUp, "A"},
        {"B", kDown, "E"},  // the wide one, under it
        {"A", kLeft, "A"},  // nothing that way: it stays
        {"D", kRight, "E"}, {"E", kDown, "F"},  {"F", kUp, "E"},
        {"E", kRight, "G"}, {"C", kDown, "G"},  // nearer than the wide one's far corner
        {"F", kRight, "G"},                     // well above, but the only one that way
        {"G", kLeft, "E"},  {"F", kLeft, "D"},
    };
    for (const auto& c : cases) {
        StartAt(c.from);
        EXPECT_TRUE(Key(c.move));
        EXPECT_EQ(Selected(), c.to) << c.from << " " << static_cast<int>(c.move);
    }
}

// --- Where the keys start ------------------------------------------------------------------------

TEST_F(Navigation, WithNothingSelectedTheFirstChoiceStandsInForTheSelection) {
    AddButton("Left", {300, 300});
    engine::Button& right = AddButton("Right", {700, 300});
    engine::Button& upper = AddButton("Upper", {520, 550});
    engine::Button& hidden = AddButton("Hidden", {100, 100});
    hidden.Object().SetActive(false);
    Frame();
    const struct {
        std::vector<engine::Ref<engine::Selectable>> first;
        Dir move;
        bool submit;
        const char* selected;
        const char* pressed;
    } cases[] = {
        {{&right}, Dir::None, true, "Right", "Right"},  // Enter alone presses the first choice
        {{&right}, kLeft, false, "Left", ""},           // a direction moves on from it
        {{&right}, kRight, false, "Right", ""},         // ... or selects it, nothing that way
        {{&hidden, &right}, Dir::None, true, "Right", "Right"},  // the first that can be selected
        {{}, Dir::None, true, "Upper", "Upper"},                 // no list: the topmost
        {{&hidden}, kDown, false, "Right", ""},                  // ... and from there
    };
    for (const auto& c : cases) {
        canvas.SetFirstSelected(c.first);
        Tap(Vec2{1275.0f, 5.0f});  // the pointer's turn: the next key starts afresh
        pressed.clear();
        EXPECT_TRUE(Key(c.move, c.submit));
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(pressed,
                  c.pressed[0] ? std::vector<std::string>{c.pressed} : std::vector<std::string>{});
    }
    upper.Object().SetActive(false);  // the topmost row now: Left and Right; its leftmost
    canvas.SetFirstSelected({});
    Tap(Vec2{1275.0f, 5.0f});
    Key(Dir::None, true);
    EXPECT_EQ(Selected(), "Left");
}

// The topmost navigable canvas that is shown and takes input; others never see the keys, and
// with none the input is not taken at all (the drone keeps the arrow keys).
TEST_F(Navigation, OnlyTheTopmostNavigableCanvasShownAndTakingInputMoves) {
    AddButton("Low", {100, 100});
    engine::Canvas& high = Navigable(engine::CreateCanvas(scene, "High", 10));
    AddButton("High", {500, 100}, {160, 80}, &high.Object());
    engine::Canvas& hud = engine::CreateCanvas(scene, "Hud", 20);  // not navigable
    AddButton("Hud", {900, 100}, {160, 80}, &hud.Object());
    Frame();

    EXPECT_TRUE(Submit());
    EXPECT_EQ(pressed, std::vector<std::string>{"High"});
    high.Object().GetComponent<engine::InputRaycaster>()->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Submit());  // the one beneath now; the highlight left High at once
    EXPECT_EQ(Selected(), "Low");
    high.Object().GetComponent<engine::InputRaycaster>()->SetEnabled(true);
    Frame();
    Key(Dir::None);
    EXPECT_EQ(Selected(), "") << "High came back on top: Low's selection is dropped";
    canvas.SetNavigable(false);
    high.SetNavigable(false);
    pressed.clear();
    EXPECT_FALSE(Key(kRight, true));
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(pressed.empty());
}

// --- Submit on each widget -----------------------------------------------------------------------

TEST_F(Navigation, SubmitPressesFlipsAndOpensAndSlidersTakeLeftAndRight) {
    engine::Toggle& toggle =
        engine::CreateToggle(scene, canvas.Object(), "Bloom",
                             RectDef::At(Vec2{0.0f}, Vec2{100, 500}, Vec2{300, 60}), "Bloom");
    engine::Slider& slider = engine::CreateSlider(
        scene, canvas.Object(), "UpSlider", RectDef::At(Vec2{0.0f}, Vec2{100, 350}, Vec2{300, 60}),
        0.2f, 1.8f, 0.8f);
    engine::Slider& whole =
        engine::CreateSlider(scene, canvas.Object(), "Level",
                             RectDef::At(Vec2{0.0f}, Vec2{100, 200}, Vec2{300, 60}), 0, 5, 2);
    whole.SetWholeNumbers(true);
    canvas.SetFirstSelected({&toggle});
    Frame();

    Submit();
    EXPECT_TRUE(toggle.IsOn());
    Submit();
    EXPECT_FALSE(toggle.IsOn());
    Key(kDown);
    ASSERT_EQ(Selected(), "UpSlider");
    Key(kRight);
    EXPECT_FLOAT_EQ(slider.Value(), 0.96f);  // a tenth of 1.6
    Key(kLeft);
    Key(kLeft);
    EXPECT_FLOAT_EQ(slider.Value(), 0.64f);
    EXPECT_EQ(Selected(), "UpSlider") << "left and right stay on the slider";
    for (int i = 0; i < 10; ++i)
        Key(kLeft);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    Key(kDown);
    Key(kRight);
    EXPECT_EQ(whole.Value(), 3.0f) << "at least one whole step";
    Key(kUp);
    Key(kUp);
    EXPECT_EQ(Selected(), "Bloom");
}

TEST_F(Navigation, AnOpenListTakesUpAndDownScrollsToTheOptionAndSubmitChoosesIt) {
    std::vector<std::string> options;
    for (int i = 0; i < 14; ++i)
        options.push_back("Option " + std::to_string(i));
    engine::Dropdown& list =
        engine::CreateDropdown(scene, canvas.Object(), "GraphicGraphicsDropdown",
                               RectDef::At(Vec2{0.5f, 0.0f}, Vec2{0, 290}, Vec2{400, 60}), options);
    list.SetValueWithoutNotify(2);
    AddButton("Below", {560, 40});
    canvas.SetFirstSelected({&list});
    Frame();

    Submit();
    ASSERT_TRUE(list.IsExpanded());
    Frame();
    const auto* scroll = list.ListObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The frame is on the chosen option, inside its edges (the list's view clips around it).
    const auto option = [&list](int i) { return &list.OptionItem(i)->Object(); };
    EXPECT_LT(glm::distance(FrameCentre(), Centre(*option(2))), 1.0f);
    for (int i = 0; i < 13; ++i)
        Key(kDown);  // past the end: it stays on the last
    EXPECT_EQ(Selected(), "GraphicGraphicsDropdown");
    EXPECT_LT(glm::distance(FrameCentre(), Centre(*option(13))), 1.0f);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.01f) << "scrolled to the end";
    EXPECT_EQ(ui.Raycast(Centre(*option(13))), option(13)) << "the option shows";
    Key(kUp);
    Submit();
    EXPECT_FALSE(list.IsExpanded());
    EXPECT_EQ(list.Value(), 12);
    EXPECT_LT(glm::distance(FrameCentre(), Centre(list.Object())), 1.0f) << "back on the caption";
    Key(kDown);
    EXPECT_EQ(Selected(), "Below");

    // A list a pointer opened: the keys start at the chosen option.
    Tap(Centre(list.Object()));
    ASSERT_TRUE(list.IsExpanded());
    Frame();
    Key(kDown);
    Submit();
    EXPECT_EQ(list.Value(), 13);
}

// --- The highlight -------------------------------------------------------------------------------

TEST_F(Navigation, TheSelectionIsFramedAndTintedAndAPressHandsItToThePointer) {
    engine::Button& a = AddButton("A", {300, 300});
    engine::Button& b = AddButton("B", {700, 300});
    auto colors = a.Colors();
    colors.selected = engine::Color{0.5f, 0.5f, 1.0f, 1.0f};
    a.SetColors(colors);
    canvas.SetFirstSelected({&a});
    EXPECT_TRUE(FrameQuads().empty());

    Key(kDown);  // nothing below: A itself
    ASSERT_EQ(Selected(), "A");
    EXPECT_TRUE(ui.SelectionHighlighted());
    EXPECT_TRUE(a.IsHighlighted());
    EXPECT_EQ(a.State(), engine::SelectionState::Selected);
    EXPECT_EQ(a.StateTint(), colors.selected);
    EXPECT_EQ(FrameQuads().size(), 9u) << "nine slices";
    EXPECT_LT(glm::distance(FrameCentre(), Centre(a.Object())), 1.0f);
    Key(kRight);
    EXPECT_LT(glm::distance(FrameCentre(), Centre(b.Object())), 1.0f);
    EXPECT_FALSE(a.IsHighlighted());
    EXPECT_EQ(a.StateTint(), colors.normal);
    EXPECT_EQ(FrameQuads().size(), 9u) << "one frame only";

    // A press anywhere: the pointer is in charge, the frame goes, and a tapped button is the
    // selected object without a highlight.
    Tap(Centre(a.Object()));
    EXPECT_EQ(Selected(), "A");
    EXPECT_FALSE(ui.SelectionHighlighted());
    EXPECT_FALSE(a.IsHighlighted());
    EXPECT_TRUE(FrameQuads().empty());
    Key(kLeft);  // the keys start again from the first choice
    EXPECT_EQ(Selected(), "A");
    EXPECT_TRUE(ui.SelectionHighlighted());
}

// A panel's page is a canvas inside it: its widgets are the panel's, shown with their page.
TEST_F(Navigation, APagesWidgetsAreFramedAndGoWithThePage) {
    engine::Button& tab = AddButton("Tab", {300, 500});
    engine::GameObject& page = scene.CreateObject("Page", &canvas.Object());
    page.AddComponent<engine::RectTransform>().Stretch();
    page.AddComponent<engine::Canvas>();
    page.AddComponent<engine::CanvasScaler>();
    page.AddComponent<engine::InputRaycaster>();
    engine::Button& first = AddButton("OnPage", {300, 300}, {160, 80}, &page);
    tab.onClick = [&page] { ShowPanel(page, true); };
    ShowPanel(page, false);
    canvas.SetFirstSelected({&tab});
    Frame();

    Key(kDown);
    EXPECT_EQ(Selected(), "Tab") << "nothing below while the page is hidden";
    Submit();  // the tab shows its page
    Key(kDown);
    ASSERT_EQ(Selected(), "OnPage");
    EXPECT_LT(glm::distance(FrameCentre(), Centre(first.Object())), 1.0f);
    Key(kUp);
    EXPECT_LT(glm::distance(FrameCentre(), Centre(tab.Object())), 1.0f);
    ShowPanel(page, false);
    Frame();
    Key(kDown);
    EXPECT_EQ(Selected(), "Tab") << "nothing below while the page is hidden";
}

// --- A selection that can no longer be selected
// ----------------------------------------------------

TEST_F(Navigation, ASelectionThatCanNoLongerBeSelectedGivesWayToTheFirstChoice) {
    engine::Button& first = AddButton("First", {300, 300});
    AddButton("Other", {700, 300});
    canvas.SetFirstSelected({&first});
    const struct {
        const char* name;
        void (*takeAway)(engine::Button&);
        void (*giveBack)(engine::Button&);
    } cases[] = {
        {"hidden", [](engine::Button& b) { b.Object().SetActive(false); },
         [](engine::Button& b) { b.Object().SetActive(true); }},
        {"not interactable", [](engine::Button& b) { b.SetInteractable(false); },
         [](engine::Button& b) { b.SetInteractable(true); }},
        {"switched off", [](engine::Button& b) { b.SetEnabled(false); },
         [](engine::Button& b) { b.SetEnabled(true); }},
        {"off the screen",
         [](engine::Button& b) {
             b.Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition({1400, 300});
         },
         [](engine::Button& b) {
             b.Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition({700, 300});
         }},
    };
    auto& other = *scene.Find("Other")->GetComponent<engine::Button>();
    for (const auto& c : cases) {
        Key(kRight);
        ASSERT_EQ(Selected(), "Other") << c.name;
        c.takeAway(other);
        Frame();
        EXPECT_TRUE(FrameQuads().empty()) << c.name << ": the frame goes at once";
        Key(Dir::None);
        EXPECT_EQ(Selected(), "First") << c.name << ": the highlight goes to the first choice";
        EXPECT_LT(glm::distance(FrameCentre(), Centre(first.Object())), 1.0f) << c.name;
        c.giveBack(other);
        Frame();
    }
    // The whole panel hidden: nothing is selected, and nothing lights up when it comes back.
    Key(kRight);
    ShowPanel(canvas.Object(), false);
    Frame();
    Key(Dir::None);
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(ui.SelectionHighlighted());
    ShowPanel(canvas.Object(), true);
    EXPECT_TRUE(FrameQuads().empty());
}

}  // namespace
}  // namespace ui_test
