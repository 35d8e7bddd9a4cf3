// The drones' paints: every skin of every drone and every propeller colour registered under its
// path, and the colours a skin's name gives its body and trim.

#include "content/art/drone_materials.h"

#include <gtest/gtest.h>

#include <string>

namespace content_test {
namespace {

using velkor::content::NamedColor;
using velkor::content::RegisterDroneMaterials;
using velkor::content::TwoToneFromName;

// Checks that registration fills a material library with every expected skin and propeller path,
// and that the colour words in a name decide the base and accent colours. The first two tests each
// register into a library of their own, so they share no state; the last one calls the name parser
// directly with names it must refuse.
TEST(DroneMaterials, CoverEverySkinOfEveryDroneAndEveryPropellerColour) {
    engine::MaterialLibrary library;
    RegisterDroneMaterials(library);
    // The exact total of 108 catches surplus entries, which the lookups below would not notice.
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
}

// A skin's first word paints the body, the second the trim; a single word paints both.
TEST(DroneMaterials, SkinColoursComeFromTheirNames) {
    engine::MaterialLibrary library;
    RegisterDroneMaterials(library);
    engine::Color black, gold, white, orange;
    // These stop the test if a colour is unknown, so no later comparison uses a colour that was
    // never filled in.
    ASSERT_TRUE(NamedColor("Black", black));
    ASSERT_TRUE(NamedColor("Gold", gold));
    ASSERT_TRUE(NamedColor("White", white));
    ASSERT_TRUE(NamedColor("Orange", orange));
    struct Case {
        const char* path;
        engine::Color base, accent;
    };
    for (const Case& c : {Case{"Drones/Navigator/droneNavigatorBlackGold", black, gold},
                          Case{"Drones/Racer/droneRacerWhiteOrange", white, orange},
                          Case{"Drones/Racing/droneRacingGold", gold, gold},
                          Case{"Propelers/drone_rotor_motion_black", black, black}}) {
        const engine::SharedMaterial m = library.Find(c.path);
        // Fatal, because the material is dereferenced next.
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->baseColor, c.base) << c.path;
        EXPECT_EQ(m->accentColor, c.accent) << c.path;
    }
    // If the two were equal, the BlackGold case could not tell body from trim.
    EXPECT_NE(black, gold);
}

TEST(DroneMaterials, UnknownColourWordsAreRefused) {
    engine::Material material;
    // In turn: an unknown single word, an unknown word after a known one, no word, a known word in
    // the wrong case, and a third word left over after two.
    for (const char* name : {"Purple", "BlackPurple", "", "black", "GoldGoldGold"})
        EXPECT_FALSE(TwoToneFromName(name, material)) << name;
}

}  // namespace
}  // namespace content_test
