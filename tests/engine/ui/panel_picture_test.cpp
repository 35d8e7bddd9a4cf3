// A test panel with every widget, in English, Russian, Japanese and Korean, drawn on the CPU
// from the draw list and written as ui_panel_<language>.png into the build directory (look at
// them when the interface changes). The checks are coarse: every character has a glyph, the
// texts are inked where they stand, and an open drop-down list covers what is under it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "software_compositor.h"
#include "test_panel.h"

namespace ui_test {
namespace {

using engine::Vec2;

class PanelPicture : public TestPanel<UiTest>, public ::testing::WithParamInterface<PanelWords> {};

TEST_P(PanelPicture, EveryWidgetDrawsWithRealGlyphs) {
    REQUIRE_UI_FONTS();
    const PanelWords& w = GetParam();
    BuildPanel(w);
    const engine::UiDrawList& list = Frame();
    const Picture picture = Composite(list, engine::Color{0.25f, 0.35f, 0.45f, 1.0f});

    const char* dir = std::getenv("VELKOR_TEST_BINARY_DIR");  // set by CTest: the build tree
    const std::string path =
        (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
        (std::string("ui_panel_") + w.code + ".png");
    EXPECT_TRUE(WritePng(picture, path)) << path;
    std::printf("wrote %s\n", path.c_str());

    for (const engine::Text* t : texts) {
        if (!t->IsActiveAndEnabled() || t->GetText().empty()) continue;
        EXPECT_EQ(t->Layout().missingCount, 0) << t->Object().Name() << ": " << t->GetText();
        EXPECT_FALSE(t->Layout().glyphs.empty()) << t->Object().Name();
        // Ink where the text stands: some near-white pixels inside its rect.
        Vec2 c[4];
        t->Object().GetComponent<engine::RectTransform>()->GetScreenCorners(c);
        int inked = 0;
        for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[2].y); ++y)
            for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
                    inked += picture.At(x, y)[1] > 140;  // white, pale blue or grey ink
        const bool underList =
            t->Object().Parent() && t->Object().Parent()->Name() == "Skin";  // may be covered
        if (!underList) {
            EXPECT_GT(inked, 8) << t->Object().Name() << ": " << t->GetText();
        }
    }

    // The open quality list is over the scroll view: it takes the touch there.
    const engine::GameObject* over = ui.Raycast(Vec2{28 + 940 + 120, 720 - 28 - 24 - 60 - 100});
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->Name(), "Item 1");
    const engine::GameObject* above = over;
    while (above && above->Name() != "Dropdown List")
        above = above->Parent();
    EXPECT_NE(above, nullptr) << "an option of the open list";
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelPicture, ::testing::ValuesIn(kPanelLanguages),
                         [](const auto& test) { return std::string(test.param.code); });

}  // namespace
}  // namespace ui_test
