// An open drop-down list stays on the screen: below its caption when it fits there, else above
// when it fits there, else on the side with more room, cut to the screen less a margin, and then
// it scrolls by a drag (and the mouse wheel). A tap on an option chooses it; a drag chooses
// nothing. Checked at 1280 x 720, 800 x 480 and 1024 x 768 (4:3), with the caption near the top,
// in the middle and near the bottom of the screen, and lists short, medium and long.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectDef;
using engine::Vec2;

struct ScreenCase {
    const char* name;
    int width, height;
};
constexpr ScreenCase kScreens[] = {
    {"1280x720", 1280, 720}, {"800x480", 800, 480}, {"1024x768", 1024, 768}};

enum class Side { Below, Above };

// Canvas units (the canvas follows the height: every screen is 720 units high). The caption is
// 60 high and each option 60, with 6 of padding round them: 3 options make 192, 7 make 432 and
// 14 make 852. From a caption at bottom b (top b + 60) the room below is b - 4 - 8 and above
// 720 - 8 - (b + 60) - 4:
//   top    b = 620: below 608, above  28
//   middle b = 290: below 278, above 358
//   bottom b =  40: below  28, above 608
struct PlaceCase {
    const char* name;
    float captionBottom;
    int options;
    Side side;
    bool cut;  // taller than the room on either side: cut to the screen, scrolling
};
constexpr PlaceCase kPlaces[] = {
    {"TopShort", 620, 3, Side::Below, false},    {"TopMedium", 620, 7, Side::Below, false},
    {"TopLong", 620, 14, Side::Below, true},     {"MiddleShort", 290, 3, Side::Below, false},
    {"MiddleMedium", 290, 7, Side::Above, true}, {"MiddleLong", 290, 14, Side::Above, true},
    {"BottomShort", 40, 3, Side::Above, false},  {"BottomMedium", 40, 7, Side::Above, false},
    {"BottomLong", 40, 14, Side::Above, true},
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

struct ScreenRect {
    Vec2 min{0.0f}, max{0.0f};
    float Height() const { return max.y - min.y; }
};

ScreenRect RectOf(const engine::GameObject& object) {
    Vec2 c[4];
    object.GetComponent<engine::RectTransform>()->GetScreenCorners(c);
    ScreenRect r{c[0], c[0]};
    for (const Vec2& p : c)
        r.min = glm::min(r.min, p), r.max = glm::max(r.max, p);
    return r;
}

engine::GameObject* FindUnder(engine::GameObject* object, std::string_view name) {
    if (!object) return nullptr;
    if (object->Name() == name) return object;
    for (engine::GameObject* child : object->Children())
        if (engine::GameObject* found = FindUnder(child, name)) return found;
    return nullptr;
}

std::vector<std::string> Options(int count) {
    std::vector<std::string> options;
    for (int i = 0; i < count; ++i)
        options.push_back("Option " + std::to_string(i));
    return options;
}

class DropdownTest : public UiTest {
protected:
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");

    engine::Dropdown& Make(float captionBottom, int options) {
        return engine::CreateDropdown(scene, canvas.Object(), "GraphicGraphicsDropdown",
                                      RectDef{Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f},
                                              Vec2{0.0f, captionBottom}, Vec2{400.0f, 60.0f}},
                                      Options(options));
    }
    void Open(engine::Dropdown& dropdown) {
        Frame();
        Tap(Centre(dropdown.Object()));
        ASSERT_TRUE(dropdown.IsExpanded());
        Frame();
    }
    engine::GameObject* Item(const engine::Dropdown& dropdown, int index) {
        return FindUnder(dropdown.ListObject(), "Item " + std::to_string(index));
    }
    // Whether a finger at the option's middle would land on it (shown, not cut off).
    bool Reachable(const engine::Dropdown& dropdown, int index) {
        engine::GameObject* item = Item(dropdown, index);
        if (!item) return false;
        const Vec2 c = Centre(*item);
        if (c.x < 0.0f || c.y < 0.0f || c.x > static_cast<float>(width) ||
            c.y > static_cast<float>(height))
            return false;
        return ui.Raycast(c) == item;
    }
    // Drags over the list, from 15 % of its height from one end to 15 % from the other: upwards
    // brings the later options into view, downwards the earlier ones.
    void DragList(const engine::Dropdown& dropdown, bool upwards) {
        const ScreenRect list = RectOf(*dropdown.ListObject());
        const float x = (list.min.x + list.max.x) * 0.5f;
        const float low = list.min.y + 0.15f * list.Height();
        const float high = list.max.y - 0.15f * list.Height();
        Drag(Vec2{x, upwards ? low : high}, Vec2{x, upwards ? high : low});
        Frame();
    }
};

// --- Placement ---------------------------------------------------------------------------------

class DropdownPlacement : public DropdownTest,
                          public ::testing::WithParamInterface<std::tuple<ScreenCase, PlaceCase>> {
};

TEST_P(DropdownPlacement, TheListLiesOnTheScreenOnTheExpectedSide) {
    const auto& [screen, place] = GetParam();
    width = screen.width;
    height = screen.height;
    const float s = static_cast<float>(height) / 720.0f;  // pixels per canvas unit
    engine::Dropdown& dropdown = Make(place.captionBottom, place.options);
    Open(dropdown);

    const ScreenRect caption = RectOf(dropdown.Object());
    const ScreenRect list = RectOf(*dropdown.ListObject());
    const float margin = 8.0f * s, slack = 0.05f;
    EXPECT_GE(list.min.y, margin - slack);
    EXPECT_LE(list.max.y, static_cast<float>(height) - margin + slack);
    EXPECT_GE(list.min.x, 0.0f);
    EXPECT_LE(list.max.x, static_cast<float>(width));
    if (place.side == Side::Below) {
        EXPECT_NEAR(list.max.y, caption.min.y - 4.0f * s, slack) << "below the caption";
    } else {
        EXPECT_NEAR(list.min.y, caption.max.y + 4.0f * s, slack) << "above the caption";
    }

    const float whole = (60.0f * static_cast<float>(place.options) + 12.0f) * s;
    if (place.cut) {
        EXPECT_LT(list.Height(), whole - 1.0f);
        // It takes all the room on its side, up to the margin.
        if (place.side == Side::Below) {
            EXPECT_NEAR(list.min.y, margin, slack);
        } else {
            EXPECT_NEAR(list.max.y, static_cast<float>(height) - margin, slack);
        }
        EXPECT_TRUE(Reachable(dropdown, 0)) << "the chosen option shows";
        EXPECT_FALSE(Reachable(dropdown, place.options - 1)) << "the last is cut off";
        engine::GameObject* bar = FindUnder(dropdown.ListObject(), "Scrollbar");
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->ActiveInHierarchy());
    } else {
        EXPECT_NEAR(list.Height(), whole, slack);
        for (int i = 0; i < place.options; ++i)
            EXPECT_TRUE(Reachable(dropdown, i)) << "option " << i;
        engine::GameObject* bar = FindUnder(dropdown.ListObject(), "Scrollbar");
        EXPECT_TRUE(!bar || !bar->ActiveInHierarchy()) << "no bar on a whole list";
    }
    // The options are drawn clipped to the list's viewport: nothing of them shows past the list
    // (the other quads, the list's own panel among them, are clipped to the screen).
    for (const engine::UiQuad& q : Frame().quads) {
        if (q.clip.y <= 0.0f) continue;
        for (const Vec2& c : q.corners) {
            const float y = std::clamp(c.y, q.clip.y, q.clip.w);
            EXPECT_GE(y, list.min.y - slack);
            EXPECT_LE(y, list.max.y + slack);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreensAndPlaces, DropdownPlacement,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::ValuesIn(kPlaces)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    std::get<1>(test.param).name;
                         });

// --- Scrolling and choosing --------------------------------------------------------------------

class DropdownScrolling : public DropdownTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DropdownScrolling, ADragScrollsALongListAndAnOptionThatWasOffTheScreenCanThenBeChosen) {
    width = GetParam().width;
    height = GetParam().height;
    engine::Dropdown& dropdown = Make(620.0f, 14);
    std::vector<int> chosen;
    dropdown.onValueChanged = [&](int v) { chosen.push_back(v); };
    Open(dropdown);
    ASSERT_FALSE(Reachable(dropdown, 13));
    const Vec2 before = Centre(*Item(dropdown, 13));

    int drags = 0;
    while (!Reachable(dropdown, 13) && drags < 8) {
        DragList(dropdown, true);
        ++drags;
        ASSERT_TRUE(dropdown.IsExpanded()) << "a drag leaves the list open";
    }
    EXPECT_TRUE(Reachable(dropdown, 13)) << "after " << drags << " drags";
    EXPECT_GT(Centre(*Item(dropdown, 13)).y, before.y);
    EXPECT_EQ(dropdown.Value(), 0) << "the drags chose nothing";
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(Reachable(dropdown, 0)) << "the first option has gone up off the list";

    Tap(Centre(*Item(dropdown, 13)));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 13);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Option 13");

    // And back down to the first.
    Open(dropdown);
    EXPECT_TRUE(Reachable(dropdown, 13)) << "it opens at the chosen option";
    for (drags = 0; !Reachable(dropdown, 0) && drags < 8; ++drags)
        DragList(dropdown, false);
    ASSERT_TRUE(Reachable(dropdown, 0));
    Tap(Centre(*Item(dropdown, 0)));
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_P(DropdownScrolling, ADragChoosesNothingAndATapThatWobblesStillChooses) {
    width = GetParam().width;
    height = GetParam().height;
    engine::Dropdown& dropdown = Make(620.0f, 14);
    Open(dropdown);
    ASSERT_TRUE(Reachable(dropdown, 2));

    // Down on option 2, past the drag threshold and back, released where it went down.
    const Vec2 on = Centre(*Item(dropdown, 2));
    Down(on);
    Move(on + Vec2{0.0f, 14.0f});
    Move(on);
    Up(on);
    Frame();
    EXPECT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 0);

    // A press that moves less than the threshold is a tap.
    Down(on);
    Move(on + Vec2{3.0f, 4.0f});
    Up(on + Vec2{3.0f, 4.0f});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_P(DropdownScrolling, ItOpensWithTheChosenOptionInViewAndTheWheelScrollsIt) {
    width = GetParam().width;
    height = GetParam().height;
    engine::Dropdown& dropdown = Make(290.0f, 14);
    dropdown.SetValueWithoutNotify(9);
    Open(dropdown);
    EXPECT_TRUE(Reachable(dropdown, 9));
    EXPECT_FALSE(Reachable(dropdown, 0));
    EXPECT_FALSE(Reachable(dropdown, 13));

    // The wheel over the list moves its options (content up: further down the list).
    auto* scroll = dropdown.ListObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const float at = scroll->VerticalNormalizedPosition();
    EXPECT_TRUE(ui.HandleScroll(Centre(*dropdown.ListObject()), 2000.0f));
    Frame();
    EXPECT_LT(scroll->VerticalNormalizedPosition(), at);
    EXPECT_TRUE(Reachable(dropdown, 13));
    EXPECT_TRUE(dropdown.IsExpanded());
}

INSTANTIATE_TEST_SUITE_P(Screens, DropdownScrolling, ::testing::ValuesIn(kScreens),
                         [](const auto& test) { return std::string(test.param.name); });

// A screen that changes size (a phone turned, a window resized) with the list open: the list is
// fitted to the new screen. (The canvas follows the width here, so a lower screen has fewer
// canvas units of height: with the default match of the height a resize only scales.)
TEST_F(DropdownTest, AnOpenListIsFittedAgainWhenTheScreenChangesSize) {
    canvas.Object().GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.0f);
    engine::Dropdown& dropdown =
        engine::CreateDropdown(scene, canvas.Object(), "GraphicDetailsDropdown",
                               RectDef{Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f},
                                       Vec2{0.0f, -40.0f}, Vec2{400.0f, 60.0f}},
                               Options(8));  // 492 high: whole below a caption at 620..680
    Open(dropdown);
    EXPECT_NEAR(RectOf(*dropdown.ListObject()).Height(), 492.0f, 0.05f);
    EXPECT_TRUE(Reachable(dropdown, 7));
    // 1280 x 400 at the same scale: the caption at 300..360, room for 288 below it.
    height = 400;
    Frame();
    ASSERT_TRUE(dropdown.IsExpanded());
    const ScreenRect list = RectOf(*dropdown.ListObject());
    EXPECT_NEAR(list.max.y, 296.0f, 0.05f);
    EXPECT_NEAR(list.min.y, 8.0f, 0.05f);
    EXPECT_TRUE(Reachable(dropdown, 0));
    EXPECT_FALSE(Reachable(dropdown, 7));
    DragList(dropdown, true);
    DragList(dropdown, true);
    EXPECT_TRUE(Reachable(dropdown, 7));
}

}  // namespace
}  // namespace ui_test
