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
    EXPECT_EQ(found->name, "Track/redBarrier");
    EXPECT_EQ(found->baseColor, red.baseColor);
    EXPECT_FLOAT_EQ(found->glossiness, 0.7f);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MaterialLibraryTest, UnknownPathWarnsOnceAndLoadFallsBackToTheDefault) {
    EXPECT_EQ(library.Find("Drones/Nowhere/droneNowhereGold"), nullptr);
    EXPECT_EQ(library.Find("Drones/Nowhere/droneNowhereGold"), nullptr);
    EXPECT_EQ(library.Load("Drones/Nowhere/droneNowhereGold"), library.Default());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Drones/Nowhere/droneNowhereGold"), std::string::npos);
    EXPECT_EQ(library.Load("Other/missing"), library.Default());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(MaterialLibraryTest, RegisteringAgainReplaces) {
    library.Register("a", {.baseColor = {1, 0, 0, 1}});
    library.Register("a", {.baseColor = {0, 0, 1, 1}});
    EXPECT_EQ(library.Size(), 1u);
    EXPECT_EQ(library.Find("a")->baseColor, (engine::Color{0, 0, 1, 1}));
}

TEST_F(MaterialLibraryTest, DroneMaterialsCoverEverySkinAndPropeller) {
    library.RegisterDroneMaterials();
    EXPECT_EQ(library.Size(), 10u * 10u + 8u);
    const char* folders[] = {"Djee",  "Mini",  "Navigator", "Torus",    "Galactic",
                             "Turbo", "Racer", "Bee",       "Predator", "Racing"};
    const char* skins[] = {"WhiteOrange", "WhiteGold", "BlackOrange", "BlackGreen", "BlackGold",
                           "BlackBlue",   "BlackPink", "BlackRed",    "Gold",       "Black"};
    for (const char* folder : folders)
        for (const char* skin : skins)
            EXPECT_NE(library.Find(std::string("Drones/") + folder + "/drone" + folder + skin),
                      nullptr)
                << folder << " " << skin;
    for (const char* colour : {"white", "orange", "pink", "red", "green", "blue", "gold", "black"})
        EXPECT_NE(library.Find(std::string("Propelers/drone_rotor_motion_") + colour), nullptr)
            << colour;
    EXPECT_TRUE(warnings.empty());
}

// A skin's first word paints the body, the second the trim; a single word paints both.
TEST_F(MaterialLibraryTest, SkinColoursComeFromTheirNames) {
    library.RegisterDroneMaterials();
    engine::Color black, gold, white, orange;
    ASSERT_TRUE(MaterialLibrary::NamedColor("Black", black));
    ASSERT_TRUE(MaterialLibrary::NamedColor("Gold", gold));
    ASSERT_TRUE(MaterialLibrary::NamedColor("White", white));
    ASSERT_TRUE(MaterialLibrary::NamedColor("Orange", orange));
    struct Case {
        const char* path;
        engine::Color base, accent;
    };
    for (const Case& c : {Case{"Drones/Navigator/droneNavigatorBlackGold", black, gold},
                          Case{"Drones/Racer/droneRacerWhiteOrange", white, orange},
                          Case{"Drones/Racing/droneRacingGold", gold, gold},
                          Case{"Propelers/drone_rotor_motion_black", black, black}}) {
        const engine::SharedMaterial m = library.Find(c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->baseColor, c.base) << c.path;
        EXPECT_EQ(m->accentColor, c.accent) << c.path;
    }
    EXPECT_NE(black, gold);
}

TEST(MaterialNames, UnknownColourWordsAreRefused) {
    engine::Material material;
    for (const char* name : {"Purple", "BlackPurple", "", "black", "GoldGoldGold"})
        EXPECT_FALSE(MaterialLibrary::TwoToneFromName(name, material)) << name;
}

}  // namespace
