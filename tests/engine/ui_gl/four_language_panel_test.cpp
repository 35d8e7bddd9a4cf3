// The test panel with every widget (../ui/test_panel.h) in English, Russian, Japanese and
// Korean, drawn by the real 2D pass into the offscreen window and written as
// ui_panel_gl_<language>.png into the build directory (look at them when the pass or the
// widgets change). The checks are coarse, not pixel-exact: every character has a glyph, every
// text leaves ink where it stands, the margin around the panel keeps the frame's colour, and the
// whole picture agrees with the same draw list composited on the CPU, so a quad drawn in the
// wrong place, with the wrong atlas, tint or clip shows up as a large difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ui/software_compositor.h"
#include "../ui/test_panel.h"
#include "ui_gl_fixture.h"

namespace ui_gl_test {
namespace {

using ui_test::PanelWords;

const engine::Color kBackground{0.25f, 0.35f, 0.45f, 1.0f};

class FourLanguagePanel : public ui_test::TestPanel<GlUiTest>,
                          public ::testing::WithParamInterface<PanelWords> {
protected:
    static std::string PicturePath(const char* code) {
        const char* dir = std::getenv("VELKOR_TEST_BINARY_DIR");  // set by CTest: the build tree
        return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                (std::string("ui_panel_gl_") + code + ".png"))
            .string();
    }

    // Pixels of `text`'s rect with near-white, pale blue or grey ink.
    int InkIn(const engine::Text& text, const Pixels& f) const {
        engine::Vec2 c[4];
        text.Object().GetComponent<engine::RectTransform>()->GetScreenCorners(c);
        int inked = 0;
        for (int y = std::max(0, int(c[0].y)); y < std::min(kHeight, int(c[2].y)); ++y)
            for (int x = std::max(0, int(c[0].x)); x < std::min(kWidth, int(c[2].x)); ++x)
                inked += f.At(x, y)[1] > 140;
        return inked;
    }
};

TEST_P(FourLanguagePanel, DrawsEveryWidgetThroughTheGlPass) {
    REQUIRE_UI_FONTS();
    const PanelWords& w = GetParam();
    BuildPanel(w);
    const engine::UiDrawList& list = Frame();
    Clear(kBackground);
    renderer->Draw(list, kWidth, kHeight);
    const std::string path = PicturePath(w.code);
    EXPECT_EQ(Window().Screenshot(path), "") << path;
    std::printf("wrote %s\n", path.c_str());
    const Pixels& f = Read();

    // The panel stands 28 units inside the canvas: the margin is the frame's own colour.
    const Rgb background{64, 89, 115};
    for (const auto& [x, y] : {std::pair{5, 5}, {640, 10}, {1275, 715}, {10, 360}})
        EXPECT_PRED3(Near, f.At(x, y), background, 1)
            << Show(f.At(x, y)) << " at " << x << ", " << y;

    for (const engine::Text* t : texts) {
        if (!t->IsActiveAndEnabled() || t->GetText().empty()) continue;
        EXPECT_EQ(t->Layout().missingCount, 0) << t->Object().Name() << ": " << t->GetText();
        const bool underList = t->Object().Parent() && t->Object().Parent()->Name() == "Skin";
        if (!underList) {
            EXPECT_GT(InkIn(*t, f), 8) << t->Object().Name() << ": " << t->GetText();
        }
    }

    // The same draw list on the CPU: the two pictures differ only at the edges of glyphs and
    // shapes, where the GPU's rasterisation rules and filtering round differently.
    const ui_test::Picture cpu = ui_test::Composite(list, kBackground);
    int differing = 0;
    long long totalDifference = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb gl = f.At(x, y);
            const std::uint8_t* sw = cpu.At(x, y);
            int most = 0;
            for (int k = 0; k < 3; ++k) {
                const int d = std::abs(gl[k] - int(sw[k]));
                most = std::max(most, d);
                totalDifference += d;
            }
            differing += most > 32;
        }
    }
    const double area = double(kWidth) * kHeight;
    std::printf("%d pixels differ by more than 32; mean difference %.3f per channel\n", differing,
                double(totalDifference) / (area * 3));
    EXPECT_LT(differing / area, 0.001) << differing << " pixels differ by more than 32";
    EXPECT_LT(double(totalDifference) / (area * 3), 0.25) << "mean difference per channel";
}

INSTANTIATE_TEST_SUITE_P(Languages, FourLanguagePanel,
                         ::testing::ValuesIn(ui_test::kPanelLanguages),
                         [](const auto& test) { return std::string(test.param.code); });

}  // namespace
}  // namespace ui_gl_test
