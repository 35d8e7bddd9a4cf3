/*
 * Checks that a material library hands back what was registered under a path, replaces the entry
 * on a second registration, and on a miss returns null from Find or the default from Load. The
 * fixture gathers warning lines from the engine's log sink in a vector, so tests can count them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/material.h"

namespace {

using engine::MaterialLibrary;

class MaterialLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // The sink captures this, and gtest destroys the fixture after each test, so it must be
    // replaced before warnings goes away.
    void TearDown() override { engine::SetLogSink({}); }

    MaterialLibrary library;
    std::vector<std::string> warnings;
};

TEST_F(MaterialLibraryTest, FindsWhatWasRegisteredUnderItsPath) {
    engine::Material red;
    red.baseColor = {1, 0, 0, 1};
    red.glossiness = 0.7f;
    library.Register("Track/redBarrier", red);
    const engine::SharedMaterial found = library.Find("Track/redBarrier");
    ASSERT_NE(found, nullptr);
    // The test never sets red.name, so this name can only come from the path.
    EXPECT_EQ(found->name, "Track/redBarrier");
    EXPECT_EQ(found->baseColor, red.baseColor);
    EXPECT_FLOAT_EQ(found->glossiness, 0.7f);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MaterialLibraryTest, UnknownPathWarnsOnceAndLoadFallsBackToTheDefault) {
    EXPECT_EQ(library.Find("Props/Nowhere/crateGold"), nullptr);
    EXPECT_EQ(library.Find("Props/Nowhere/crateGold"), nullptr);
    EXPECT_EQ(library.Load("Props/Nowhere/crateGold"), library.Default());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Props/Nowhere/crateGold"), std::string::npos);
    EXPECT_EQ(library.Load("Other/missing"), library.Default());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(MaterialLibraryTest, RegisteringAgainReplaces) {
    library.Register("a", {.baseColor = {1, 0, 0, 1}});
    library.Register("a", {.baseColor = {0, 0, 1, 1}});
    EXPECT_EQ(library.Size(), 1u);
    EXPECT_EQ(library.Find("a")->baseColor, (engine::Color{0, 0, 1, 1}));
}

}  // namespace
