// Packing blocks: they never overlap or leave the picture, growing keeps what was written, and
// a full atlas at its largest size refuses until cleared.

#include <gtest/gtest.h>

#include <vector>

#include "engine/text/texture_atlas.h"

namespace {

// Packs blocks into small atlases that are made to grow, and checks positions, kept texels, the
// version and the epoch. Overlap treats blocks as half-open, so neighbours that only touch are
// apart: with x 0, width 8 beside x 8, the test 8 < 8 fails.
bool Overlap(const engine::AtlasBlock& a, const engine::AtlasBlock& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(TextureAtlas, BlocksStayInsideAndApartWhileTheAtlasGrows) {
    engine::TextureAtlas atlas({engine::PixelFormat::Alpha8, 64, 64, 512, 1});
    std::vector<engine::AtlasBlock> blocks;
    // Widths run from 5 to 21 and heights from 6 to 28. Even 200 blocks of 5 x 6 would need 6000
    // texels, more than the 4096 of 64 x 64, so the atlas must grow.
    for (int i = 0; i < 200; ++i) {
        engine::AtlasBlock block;
        ASSERT_TRUE(atlas.Allocate(5 + i % 17, 6 + (i * 7) % 23, block)) << i;
        blocks.push_back(block);
    }
    const engine::Bitmap& image = atlas.Image();
    EXPECT_GT(image.width * image.height, 64 * 64);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& b = blocks[i];
        // The padding of 1 keeps blocks off the first column and row.
        EXPECT_GE(b.x, 1);
        EXPECT_GE(b.y, 1);
        EXPECT_LE(b.x + b.width, image.width - 0);
        EXPECT_LE(b.y + b.height, image.height - 0);
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_FALSE(Overlap(b, blocks[j])) << i << " overlaps " << j;
    }
}

TEST(TextureAtlas, GrowingKeepsWrittenTexelsAndBumpsTheVersion) {
    engine::TextureAtlas atlas({engine::PixelFormat::Rgba8, 32, 32, 256, 1});
    engine::AtlasBlock first;
    ASSERT_TRUE(atlas.Allocate(2, 2, first));
    const std::vector<std::uint8_t> red(2 * 2 * 4, 0);
    std::vector<std::uint8_t> texels = red;
    // Steps one four-byte texel at a time, setting red and alpha and leaving green and blue at
    // zero.
    for (std::size_t i = 0; i < texels.size(); i += 4)
        texels[i] = 200, texels[i + 3] = 255;
    atlas.Write(first, texels.data(), 2 * 4);
    const std::uint64_t written = atlas.Image().version;

    engine::AtlasBlock big;
    // Cannot fit in 32 x 32, so this forces growth; 102 is the block plus one texel of padding on
    // either side.
    ASSERT_TRUE(atlas.Allocate(100, 100, big));
    EXPECT_GE(atlas.Image().width, 102);
    EXPECT_GT(atlas.Image().version, written);
    EXPECT_EQ(atlas.Image().Texel(first.x + 1, first.y + 1)[0], 200);
    EXPECT_EQ(atlas.Image().Texel(first.x + 1, first.y + 1)[3], 255);
}

TEST(TextureAtlas, AFullAtlasRefusesUntilClearedAndTheEpochMarksTheClear) {
    engine::TextureAtlas atlas({engine::PixelFormat::Alpha8, 16, 16, 32, 0});
    engine::AtlasBlock block;
    EXPECT_FALSE(atlas.Allocate(40, 4, block));  // wider than the largest size
    int placed = 0;
    // Ends only when Allocate refuses. The count of 16 also shows that the refused 40 x 4 request
    // took no space.
    while (atlas.Allocate(8, 8, block))
        ++placed;
    EXPECT_EQ(placed, 16);  // 32 x 32 holds sixteen 8 x 8 blocks without padding
    const std::uint32_t epoch = atlas.Epoch();
    atlas.Clear();
    EXPECT_NE(atlas.Epoch(), epoch);
    EXPECT_TRUE(atlas.Allocate(8, 8, block));
}

}  // namespace
