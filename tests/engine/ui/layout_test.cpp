// Rect layout at the screens the game meets: anchored and nested rects land on the right
// pixels, the scale factor follows the height, positions can be read and written in screen
// pixels, objects turn and scale with their transforms, and nothing is laid out again unless
// something changed.

#include <gmock/gmock.h>

#include "engine/base/log.h"

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectDef;
using engine::Vec2;
using engine::Vec3;

// One expected rect: the test looks the object up by this name, then compares min with its
// bottom-left corner and max with its top-right, so a name here must match one given to
// CreateRect.
struct Expected {
    const char* name;
    Vec2 min, max;  // screen pixels
};

// One screen to lay out and what must come of it. The order of rects matters in one place: the
// pivot check at the end of the test reads rects[1], so "TopRight" has to stay second in each
// list.
struct ScreenCase {
    const char* name;
    int width, height;
    float scale;
    std::vector<Expected> rects;
};

class AnchoredLayout : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

// One canvas: rects at the corners and the middle, a stretched panel with a rect nested in its
// top-left corner, a bottom bar with a rect nested at its right end.
TEST_P(AnchoredLayout, PutsEveryRectOnItsPixels) {
    const ScreenCase& c = GetParam();
    // The screen size goes in before the first Frame(), since the layout and the scale factor are
    // worked out from it.
    width = c.width;
    height = c.height;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    engine::GameObject& root = canvas.Object();
    engine::CreateRect(scene, root, "BottomLeft",
                       RectDef::At(Vec2{0.0f}, Vec2{20.0f, 30.0f}, Vec2{100.0f, 50.0f}));
    // At() uses its first point as both anchor and pivot. On 1280 x 720 the anchor is the corner
    // (1280, 720), the offset puts the pivot at (1270, 710), and the size of 200 x 100 reaches
    // back to (1070, 610).
    engine::CreateRect(scene, root, "TopRight",
                       RectDef::At(Vec2{1.0f}, Vec2{-10.0f, -10.0f}, Vec2{200.0f, 100.0f}));
    engine::CreateRect(scene, root, "Centre",
                       RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{300.0f, 200.0f}));
    // Fill(20) keeps 20 units clear on every side, so the panel spans 20..1260 by 20..700 at scale
    // 1. The nested rect hangs from the panel's own top-left corner, not the screen's: (20 + 10,
    // 700 - 10) is its top-left, giving 30..80 by 640..690.
    auto& stretch = engine::CreateRect(scene, root, "Stretch", RectDef::Fill(20.0f));
    engine::CreateRect(scene, stretch.Object(), "Nested",
                       RectDef{Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f},
                               Vec2{10.0f, -10.0f}, Vec2{50.0f, 50.0f}});
    // Where the anchors are apart the size is added to the distance between them: 1280 - 100 makes
    // the bar 1180 wide, centred at 640, so 50..1230. Where they meet it is the plain size, 60
    // high from y = 10.
    auto& bar = engine::CreateRect(scene, root, "BottomBar",
                                   RectDef{Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.5f, 0.0f},
                                           Vec2{0.0f, 10.0f}, Vec2{-100.0f, 60.0f}});
    // Anchored to the middle of the bar's right edge, (1230, 40) at scale 1. Five units to the
    // left puts its right edge at 1225, and its size gives 1185..1225 by 30..50.
    engine::CreateRect(scene, bar.Object(), "BarEnd",
                       RectDef::At(Vec2{1.0f, 0.5f}, Vec2{-5.0f, 0.0f}, Vec2{40.0f, 20.0f}));

    const engine::UiDrawList& list = Frame();
    EXPECT_EQ(list.screenWidth, c.width);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    // Corners are numbered round the rect from the bottom-left, so 0 and 2 are opposite ends and
    // enough to fix an unturned rect. An object that is not found ends the test before its pointer
    // is used.
    for (const Expected& e : c.rects) {
        engine::GameObject* object = scene.Find(e.name);
        ASSERT_NE(object, nullptr) << e.name;
        Vec2 corners[4];
        object->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
        EXPECT_NEAR(corners[0].x, e.min.x, 0.01f) << e.name;
        EXPECT_NEAR(corners[0].y, e.min.y, 0.01f) << e.name;
        EXPECT_NEAR(corners[2].x, e.max.x, 0.01f) << e.name;
        EXPECT_NEAR(corners[2].y, e.max.y, 0.01f) << e.name;
    }
    // The pivot is the position: the top-right rect's pivot is its top-right corner.
    const Vec3 topRight = scene.Find("TopRight")->GetComponent<engine::RectTransform>()->Position();
    EXPECT_NEAR(topRight.x, c.rects[1].max.x, 0.01f);
    EXPECT_NEAR(topRight.y, c.rects[1].max.y, 0.01f);
}

// Pixels are canvas units times the scale. The 1080 screen has the same shape as the 720 one, so
// its numbers are 1.5 times those of the first case. The 800 x 480 screen is another shape: 800 /
// (2/3) is 1200 units wide, so "Centre" sits round 600 units, or 400 pixels, and spans 300..500.
INSTANTIATE_TEST_SUITE_P(
    Screens, AnchoredLayout,
    ::testing::Values(ScreenCase{"Hd720",
                                 1280,
                                 720,
                                 1.0f,
                                 {{"BottomLeft", {20, 30}, {120, 80}},
                                  {"TopRight", {1070, 610}, {1270, 710}},
                                  {"Centre", {490, 260}, {790, 460}},
                                  {"Stretch", {20, 20}, {1260, 700}},
                                  {"Nested", {30, 640}, {80, 690}},
                                  {"BottomBar", {50, 10}, {1230, 70}},
                                  {"BarEnd", {1185, 30}, {1225, 50}}}},
                      ScreenCase{"Hd1080",
                                 1920,
                                 1080,
                                 1.5f,
                                 {{"BottomLeft", {30, 45}, {180, 120}},
                                  {"TopRight", {1605, 915}, {1905, 1065}},
                                  {"Centre", {735, 390}, {1185, 690}},
                                  {"Stretch", {30, 30}, {1890, 1050}},
                                  {"Nested", {45, 960}, {120, 1035}},
                                  {"BottomBar", {75, 15}, {1845, 105}},
                                  {"BarEnd", {1777.5f, 45}, {1837.5f, 75}}}},
                      ScreenCase{"Wvga800",
                                 800,
                                 480,
                                 2.0f / 3.0f,
                                 {{"BottomLeft", {13.3333f, 20}, {80, 53.3333f}},
                                  {"TopRight", {660, 406.6667f}, {793.3333f, 473.3333f}},
                                  {"Centre", {300, 173.3333f}, {500, 306.6667f}},
                                  {"Stretch", {13.3333f, 13.3333f}, {786.6667f, 466.6667f}},
                                  {"Nested", {20, 426.6667f}, {53.3333f, 460}},
                                  {"BottomBar", {33.3333f, 6.6667f}, {766.6667f, 46.6667f}},
                                  {"BarEnd", {736.6667f, 20}, {763.3333f, 33.3333f}}}}),
    [](const auto& test) { return std::string(test.param.name); });

// One call of the scaler: a match of 0 follows the width, 1 follows the height, and values between
// blend the two.
struct ScalerCase {
    int width, height;
    float match;
    float expected;
};

// The two ratios are taken against 1280 x 720. For 2340 x 1080 they are 1.828125 and 1.5, and
// halfway between in logarithms is the square root of their product, 1.655948; a plain average
// would give 1.664. The 0 x 0 row expects what a height of one pixel gives, so the result stays
// finite and above zero.
TEST(CanvasScaler, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    const ScalerCase cases[] = {
        {1280, 720, 1.0f, 1.0f},
        {1920, 1080, 1.0f, 1.5f},
        {800, 480, 1.0f, 0.666667f},
        {2340, 1080, 1.0f, 1.5f},
        {2340, 1080, 0.0f, 1.828125f},
        {2340, 1080, 0.5f, 1.655948f},  // the geometric mean of the two
        {1024, 768, 1.0f, 1.066667f},
        {1024, 768, 0.0f, 0.8f},
        {0, 0, 1.0f, 1.0f / 720.0f},
    };
    for (const ScalerCase& c : cases) {
        // A new scaler for each row, attached to no object: the factor depends only on the match
        // and on the size passed in.
        engine::CanvasScaler scaler;
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(
            scaler.ScaleFactorFor(Vec2{static_cast<float>(c.width), static_cast<float>(c.height)}),
            c.expected, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST_F(UiTest, ADisabledScalerDrawsTheCanvasAtScaleOne) {
    width = 1920;
    height = 1080;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    auto& rect = engine::CreateRect(scene, canvas.Object(), "Box",
                                    RectDef::At(Vec2{0.0f}, Vec2{0.0f}, Vec2{100.0f, 100.0f}));
    Frame();
    // Size() is in canvas units, so it stays at 100 whatever the screen; the scale of 1080 / 720 =
    // 1.5 turns it into 150 pixels.
    EXPECT_FLOAT_EQ(rect.Size().x * canvas.ScaleFactor(), 150.0f);
    // The new scale is read only after another Frame(). With the scaler off one unit is one pixel,
    // so the box's far corner falls from 150 to 100.
    canvas.Object().GetComponent<engine::CanvasScaler>()->SetEnabled(false);
    Frame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    Vec2 corners[4];
    rect.GetScreenCorners(corners);
    EXPECT_FLOAT_EQ(corners[2].x, 100.0f);
}

// The sticks read and write their knobs' positions in screen pixels, at any scale and whatever
// the anchors.
TEST_F(UiTest, ScreenPositionsWrittenAreReadBackAndMoveOnlyTheAnchoredPosition) {
    // Each pass builds its own canvas for its screen. Only the first pair names its type, which
    // settles the element type for the rest of the list.
    for (const auto& [w, h] : {std::pair{1280, 720}, {1920, 1080}, {800, 480}}) {
        width = w;
        height = h;
        engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
        auto& frame = engine::CreateRect(
            scene, canvas.Object(), "ControlBorderLeft",
            RectDef::At(Vec2{0.0f, 0.5f}, Vec2{160.0f, 0.0f}, Vec2{300.0f, 300.0f}));
        auto& knob = engine::CreateRect(scene, frame.Object(), "ImageCtrL",
                                        RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{80.0f, 80.0f}));
        // The canvas must be laid out for this screen before its scale factor and the rects'
        // positions are read.
        Frame();
        const float s = canvas.ScaleFactor();

        // Bottom layout: new anchors, the same x, y = 200 s.
        const float x = frame.Position().x;
        // New anchors and a new pivot change what the stored offset means, so x is read before
        // them and the position is written after them. Written in the other order, the position
        // would be moved by the changes that follow.
        frame.SetAnchors(Vec2{0.0f}, Vec2{0.0f});
        frame.SetPivot(Vec2{0.5f});
        frame.SetPosition(Vec3{x, 200.0f * s, 0.0f});
        EXPECT_NEAR(frame.Position().x, x, 1e-3f);
        EXPECT_NEAR(frame.Position().y, 200.0f * s, 1e-3f);
        // The anchor is now at the bottom of the canvas, so 200 s pixels divided by the scale s
        // reads as 200 units on each of the screens.
        EXPECT_NEAR(frame.AnchoredPosition().y, 200.0f, 1e-3f);  // canvas units
        EXPECT_EQ(frame.SizeDelta(), (Vec2{300.0f, 300.0f}));

        // There is no Frame() between moving the frame and placing its child, so both the write
        // and the read must already use the parent's new place. The depth of 5 is dropped: a
        // position reads back with z = 0.
        knob.SetPosition(Vec3{x + 37.0f, 200.0f * s - 21.0f, 5.0f});
        const Vec3 back = knob.Position();
        EXPECT_NEAR(back.x, x + 37.0f, 1e-3f);
        EXPECT_NEAR(back.y, 200.0f * s - 21.0f, 1e-3f);
        EXPECT_EQ(back.z, 0.0f);
        // The canvas is destroyed and then freed by EndFrame(), so the next pass starts without
        // it. The references to frame and knob must not be used after this.
        scene.Destroy(canvas.Object());
        scene.EndFrame();
    }
}

// The wheel is 200 x 100 with its pivot at the middle of the screen, (640, 360). Every number
// below is an offset from that point, turned or scaled, and the prize shows that a child follows
// its parent without a new Frame().
TEST_F(UiTest, ObjectsTurnAndScaleAroundTheirPivotsAndCarryTheirChildren) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    auto& wheel = engine::CreateRect(scene, canvas.Object(), "WheelImage",
                                     RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{200.0f, 100.0f}));
    auto& prize = engine::CreateRect(scene, wheel.Object(), "Prize1Image",
                                     RectDef::At(Vec2{1.0f, 0.5f}, Vec2{0.0f}, Vec2{20.0f, 20.0f}));
    Frame();
    wheel.Rotate(90.0f);
    Vec2 corners[4];
    wheel.GetScreenCorners(corners);
    // A quarter turn counter-clockwise: the bottom-left corner goes to the bottom-right.
    EXPECT_NEAR(corners[0].x, 640.0f + 50.0f, 1e-3f);
    // The bottom-left corner starts at (-100, -50) from the pivot. A quarter turn takes (x, y) to
    // (-y, x), which is (50, -100), hence (690, 260) on the screen.
    EXPECT_NEAR(corners[0].y, 360.0f - 100.0f, 1e-3f);
    // The child at the wheel's right end is carried round to the top.
    EXPECT_NEAR(prize.Position().x, 640.0f, 1e-3f);
    // The prize's pivot starts at (100, 0) from the wheel's and goes to (0, 100), so it is 100
    // above the centre.
    EXPECT_NEAR(prize.Position().y, 460.0f, 1e-3f);
    // The angle reads back in [0, 360) however it was reached.
    wheel.Rotate(300.0f);
    // Rotate() adds to the angle: 90 + 300 = 390, which reads back as 30.
    EXPECT_NEAR(wheel.LocalAngle(), 30.0f, 1e-3f);
    wheel.SetLocalAngle(-45.0f);
    EXPECT_NEAR(wheel.LocalAngle(), 315.0f, 1e-3f);

    wheel.SetLocalAngle(0.0f);
    // Doubled in width, the wheel reaches 200 either side of 640, so its left edge is at 440 and
    // the prize at 840. Halved in height, it reaches 25 either side of 360, so its top is at 385.
    wheel.SetLocalScale(Vec3{2.0f, 0.5f, 1.0f});
    wheel.GetScreenCorners(corners);
    EXPECT_NEAR(corners[0].x, 440.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 385.0f, 1e-3f);
    EXPECT_NEAR(prize.Position().x, 840.0f, 1e-3f);
    // A turn or scale given to the scene Transform instead is not used, and the log says so.
    std::vector<std::string> warnings;
    // The sink keeps only the warnings, so other log lines do not upset the count below.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    prize.GetTransform().SetLocalScale(Vec3{3.0f});
    // Two frames follow the rescan, yet one warning is expected: it must not be repeated every
    // frame.
    ui.Rescan();
    Frame();
    Frame();
    // The sink refers to the local vector, so it is removed before an assertion can leave the test
    // and end that vector's life.
    engine::SetLogSink({});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Prize1Image"), std::string::npos);
    EXPECT_NEAR(prize.Size().x * prize.LocalScale().x, 20.0f, 1e-4f);

    // What is drawn and hit follows: the scaled wheel's left end is at x = 440 now.
    wheel.Object().AddComponent<engine::Image>("white");
    Frame();
    // The wheel now covers 440..840 by 335..385, so the two points fall five pixels either side of
    // its left edge. The prize has no graphic and cannot take the hit.
    EXPECT_EQ(ui.Raycast(Vec2{445.0f, 360.0f}), &wheel.Object());
    EXPECT_EQ(ui.Raycast(Vec2{435.0f, 360.0f}), nullptr);
}

TEST_F(UiTest, OnlyWhatChangedIsLaidOutAndDrawnAgain) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    auto& panel = engine::CreateImage(scene, canvas.Object(), "Panel", RectDef::Fill(40.0f),
                                      "panel", engine::Color{}, engine::ImageType::Sliced);
    auto& label = engine::CreateText(scene, panel.Object(), "Label", RectDef::Fill(10.0f), "Gold");
    engine::CreateImage(scene, canvas.Object(), "Other",
                        RectDef::At(Vec2{0.0f}, Vec2{0.0f}, Vec2{50.0f}));
    auto* rect = panel.Object().GetComponent<engine::RectTransform>();
    Frame();
    // This is a reference to the live counters, while start below is a copy of them; the
    // difference between the two is the work done since.
    const auto& stats = ui.GetStats();
    const std::uint64_t version = Frame().version;
    const auto start = stats;
    // Idle frames must add nothing to the counters and must leave the draw list's version as it
    // was.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(stats.layouts, start.layouts);
    EXPECT_EQ(stats.emits, start.emits);
    EXPECT_EQ(stats.nodeEmits, start.nodeEmits);
    EXPECT_EQ(Frame().version, version);

    // How far each counter may rise for one change: whole layouts, layouts of one subtree, whole
    // draw lists, single nodes drawn again, and texts shaped.
    struct Expect {
        int layouts, subtrees, emits, nodeEmits, shapes;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        Expect expect;
    };
    // The changes build on one another, so their order counts: the graphic is turned off before it
    // is turned on. A size change shapes the text again because the label fills the panel: going
    // from -80 to -100 narrows both by 20 units. Moving or scaling leaves the label's own size
    // alone, so nothing is shaped. When the whole list is drawn again, the single-node counter
    // stays still.
    const Change changes[] = {
        // A new string: that text shaped and drawn again, nothing moved.
        {"string", [&] { label.SetText("Gold 100"); }, {0, 0, 0, 1, 1}},
        {"colour",
         [&] {
             panel.SetColor(engine::Color{1, 0, 0, 1});
         },
         {0, 0, 0, 1, 0}},
        {"sprite", [&] { panel.SetSprite("button"); }, {0, 0, 0, 1, 0}},
        {"graphic off", [&] { panel.SetEnabled(false); }, {0, 0, 0, 1, 0}},
        {"graphic on", [&] { panel.SetEnabled(true); }, {0, 0, 0, 1, 0}},
        // A rect: its subtree (the panel and its label) placed and drawn again.
        {"position",
         [&] {
             rect->SetAnchoredPosition(Vec2{5, 0});
         },
         {0, 1, 0, 2, 0}},
        {"size",
         [&] {
             rect->SetSizeDelta(Vec2{-100, -80});
         },
         {0, 1, 0, 2, 1}},
        {"scale", [&] { rect->SetLocalScale(Vec3{1.1f}); }, {0, 1, 0, 2, 0}},
        // What shows, and the screen: everything.
        {"active flag", [&] { label.Object().SetActive(false); }, {1, 0, 1, 0, 0}},
        {"screen size", [&] { width = 1920, height = 1080; }, {1, 0, 1, 0, 1}},
    };
    for (const Change& change : changes) {
        // A copy taken just before the change, so that only the one Frame() after it is measured.
        const auto before = stats;
        change.apply();
        Frame();
        EXPECT_EQ(stats.layouts - before.layouts, change.expect.layouts) << change.what;
        EXPECT_EQ(stats.subtreeLayouts - before.subtreeLayouts, change.expect.subtrees)
            << change.what;
        EXPECT_EQ(stats.emits - before.emits, change.expect.emits) << change.what;
        EXPECT_EQ(stats.nodeEmits - before.nodeEmits, change.expect.nodeEmits) << change.what;
        EXPECT_EQ(stats.textShapes - before.textShapes, change.expect.shapes) << change.what;
        // Brings the label back after the "active flag" change. The Frame() that follows takes up
        // the work this causes, which would otherwise be counted against the next change.
        label.Object().SetActive(true);
        Frame();
    }
}

// After any run of changes, the draw list kept up to date piece by piece is the one a fresh
// system lays out from scratch.
TEST_F(UiTest, UpdatingPieceByPieceDrawsWhatAFreshLayoutDraws) {
    REQUIRE_UI_FONTS();
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    engine::GameObject& root = canvas.Object();
    auto& title = engine::CreateText(
        scene, root, "Title", RectDef::At(Vec2{0.0f, 1.0f}, Vec2{20, -20}, Vec2{400, 60}), "Race");
    engine::Button& button = engine::CreateButton(
        scene, root, "Button", RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{240, 80}), "Play");
    auto& bar = engine::CreateImage(scene, root, "Bar",
                                    RectDef::At(Vec2{0.0f}, Vec2{20, 20}, Vec2{300, 20}), "white",
                                    engine::Color{}, engine::ImageType::Filled);
    engine::ScrollRect& list = engine::CreateScrollView(
        scene, root, "List", RectDef::At(Vec2{1.0f, 0.0f}, Vec2{-20, 20}, Vec2{300, 300}), 800.0f);
    // Eight rows, 100 apart and 90 high, end at 790 of the 800 units of content. The view shows
    // 300 of them, so rows lie inside, across and outside its edge, and clipping is tested too.
    for (int i = 0; i < 8; ++i)
        engine::CreateButton(scene, list.Content()->Object(), "Item",
                             RectDef{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.5f, 1.0f},
                                     Vec2{0.0f, -100.0f * i}, Vec2{0.0f, 90.0f}},
                             "Skin " + std::to_string(i));
    Frame();

    // Each step acts on what the earlier ones left, so a leftover from one update can show up in
    // any later comparison. The press must come before its release, and the text and the bar
    // change how many quads they need, which shifts the quads after them.
    const std::function<void()> steps[] = {
        [&] { title.SetText("Race 1:02.50"); },  // more glyphs
        [&] { title.SetText("R"); },             // fewer
        [&] { bar.SetFillAmount(0.3f); },
        [&] { bar.SetFillAmount(0.0f); },  // no quad at all
        [&] { bar.SetFillAmount(0.8f); },
        [&] { Down(Centre(button.Object())); },  // the pressed tint
        [&] { Up(Centre(button.Object())); },
        [&] { button.SetInteractable(false); },
        [&] {
            button.Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                Vec2{30, -40});
        },
        [&] {
            button.Object().GetComponent<engine::RectTransform>()->SetSizeDelta(Vec2{120, 60});
        },
        [&] { list.SetVerticalNormalizedPosition(0.4f); },  // content moves, items clip differently
        [&] {
            Drag(Centre(list.Object()), Centre(list.Object()) + Vec2{0, 60});
        },
        [&] {
            title.SetColor({1, 1, 0, 1});
            bar.SetColor({0, 1, 0, 1});
        },
    };
    int step = 0;
    for (const auto& apply : steps) {
        apply();
        // Copied, so that the list being compared does not depend on what the interface does next.
        const std::vector<engine::UiQuad> kept = Frame().quads;
        {
            // A second system over the same scene has no earlier draw list to update, so it must
            // lay out and draw everything. It gets the same screen size, and the inner block ends
            // its life before the first system scans the scene again.
            engine::UiSystem fresh(scene, SharedResources());
            fresh.BeginFrame(width, height);
            const std::vector<engine::UiQuad>& made = fresh.BuildDrawList().quads;
            // Stops the test on a difference in length, since the loop indexes both lists with the
            // same q.
            ASSERT_EQ(kept.size(), made.size()) << "step " << step;
            for (std::size_t q = 0; q < kept.size(); ++q) {
                // Compared exactly, with no tolerance: updating in place must give the very same
                // numbers as starting over, not merely close ones.
                for (int c = 0; c < 4; ++c)
                    EXPECT_EQ(kept[q].corners[c], made[q].corners[c])
                        << "step " << step << " quad " << q;
                EXPECT_EQ(kept[q].uv0, made[q].uv0) << "step " << step;
                EXPECT_EQ(kept[q].tint, made[q].tint) << "step " << step << " quad " << q;
                EXPECT_EQ(kept[q].clip, made[q].clip) << "step " << step << " quad " << q;
            }
        }
        ui.Rescan();  // the fresh system took the components' change reports: take them back
        Frame();
        ++step;
    }
}

TEST_F(UiTest, ChangesMadeThroughTheSceneAreNoticedToo) {
    engine::GameObject& holder = scene.CreateObject("Ui");  // a plain object above the canvas
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
    // The canvas is put under an object that has no rect of its own, so the test can hide it from
    // above.
    canvas.Object().SetParent(&holder);
    auto& panel = engine::CreateRect(scene, canvas.Object(), "Panel", RectDef::Fill(100.0f));
    engine::Canvas& other = engine::CreateCanvas(scene, "Other", 5);
    // Canvases and bare rects draw nothing; a quad needs a graphic.
    EXPECT_TRUE(Frame().quads.empty());

    // A graphic added to an object already laid out is drawn from the next frame on.
    panel.Object().AddComponent<engine::Image>("white");
    EXPECT_EQ(Frame().quads.size(), 1u);
    // The panel leaves 100 units clear on each side, so the middle of the screen lies well within
    // it.
    EXPECT_EQ(ui.Raycast(Vec2{640, 360}), &panel.Object());

    // Neither the canvas nor the panel is touched here: a flag changed on an ancestor has to reach
    // them both ways, off and on.
    holder.SetActive(false);  // the canvas's parent: the whole canvas goes
    EXPECT_TRUE(Frame().quads.empty());
    holder.SetActive(true);
    EXPECT_EQ(Frame().quads.size(), 1u);
    panel.Object().GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_TRUE(Frame().quads.empty());
    panel.Object().GetComponent<engine::Image>()->SetEnabled(true);

    // Moving an object to another parent is noticed after Rescan().
    panel.Object().SetParent(&other.Object(), false);
    // The image was enabled again just above, so after the move there is a graphic under the
    // second canvas for the ray to find.
    ui.Rescan();
    Frame();
    EXPECT_EQ(ui.Raycast(Vec2{640, 360}), &panel.Object());
    // Destroy() only marks the object until EndFrame() frees it, but hits must stop in between,
    // without waiting for a new layout. The panel reference is dead once EndFrame() has run.
    scene.Destroy(panel.Object());
    EXPECT_EQ(ui.Raycast(Vec2{640, 360}), nullptr);  // being destroyed: gone at once
    scene.EndFrame();
    EXPECT_TRUE(Frame().quads.empty());
}

}  // namespace
}  // namespace ui_test
