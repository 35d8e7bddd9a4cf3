/*
 * Pins the exact spelling of the store keys by comparing them with text written out in full, so a
 * renamed or reordered part fails here before it separates a player from saved values. Keys
 * composed from numbers are built in tables of ComposedKey rows and compared in a loop. Purchase
 * keys are reached from shop button names through two lookups, one for skins and one for
 * propellers, and a name that fits neither must give no key. The tests share no state and can run
 * in any order.
 */
#include "game/core/stored_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace velkor {
namespace {

// The row owns its composed key as a string, while the expected text is only a view; that is sound
// here because the rows point at string literals, which outlive the table.
struct ComposedKey {
    std::string key;
    std::string_view expected;
};

// One-digit and two-digit numbers are both tried, so padding would show: 7 must stay "7", not
// "07", and 10 must keep both digits. In the two material families the number sits inside the key,
// as in "velkor_drone10PropelerMat", and the unprefixed colour family lacks "velkor_".
TEST(StoredKeys, ComposedFamiliesWriteTheNumberInDecimal) {
    const ComposedKey cases[] = {
        {keys::DroneUnlocked(7), "velkor_droneUnlocked7"},
        {keys::DroneUnlocked(10), "velkor_droneUnlocked10"},
        {keys::DroneAcceleration(7), "velkor_droneAcceleration7"},
        {keys::DroneAcceleration(10), "velkor_droneAcceleration10"},
        {keys::DroneSpeed(7), "velkor_droneSpeed7"},
        {keys::DroneSpeed(10), "velkor_droneSpeed10"},
        {keys::DroneAltitude(7), "velkor_droneAltitude7"},
        {keys::DroneAltitude(10), "velkor_droneAltitude10"},
        {keys::DroneBattery(7), "velkor_droneBattery7"},
        {keys::DroneBattery(10), "velkor_droneBattery10"},
        {keys::DroneColor(7), "velkor_droneColor7"},
        {keys::DroneColor(10), "velkor_droneColor10"},
        {keys::DroneMat(7), "velkor_drone7Mat"},
        {keys::DroneMat(10), "velkor_drone10Mat"},
        {keys::DronePropelerMat(7), "velkor_drone7PropelerMat"},
        {keys::DronePropelerMat(10), "velkor_drone10PropelerMat"},
        {keys::UnprefixedDroneColor(7), "droneColor7"},
        {keys::UnprefixedDroneColor(10), "droneColor10"},
    };
    for (const ComposedKey& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

// The arguments are track, mode and map in that order. TimeBest(3, 0, 1) puts 3 after "trasa" and
// 0 after "type", and the final 1 adds "_MapA"; swapping the first two would give trasa0_type3 and
// fail.
TEST(StoredKeys, BestTimeKeyCarriesTrackModeAndOnlyMapAHasASuffix) {
    const ComposedKey cases[] = {
        {keys::TimeBest(3, 0, 1), "velkor_timeBest_trasa3_type0_MapA"},
        {keys::TimeBest(3, 0, 0), "velkor_timeBest_trasa3_type0"},
        {keys::TimeBest(1, 1, 1), "velkor_timeBest_trasa1_type1_MapA"},
        {keys::TimeBest(1, 1, 0), "velkor_timeBest_trasa1_type1"},
        {keys::TimeBest(10, 0, 1), "velkor_timeBest_trasa10_type0_MapA"},
        {keys::TimeBest(10, 1, 0), "velkor_timeBest_trasa10_type1"},
        // Only a stored 1 is map A; an odd stored map is treated as map B.
        {keys::TimeBest(2, 0, 2), "velkor_timeBest_trasa2_type0"},
    };
    for (const ComposedKey& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

TEST(StoredKeys, ShopHasTheTwelveBuyButtonsInIndexOrder) {
    const std::array<std::string_view, 12> expected = {
        "ButtonBuySkinBlackOrange", "ButtonBuySkinBlackGreen", "ButtonBuySkinBlackGold",
        "ButtonBuySkinBlackBlue",   "ButtonBuySkinBlackPink",  "ButtonBuySkinBlackRed",
        "ButtonBuySkinGold",        "ButtonBuySkinBlack",      "ButtonBuyPropellerGreen",
        "ButtonBuyPropellerBlue",   "ButtonBuyPropellerGold",  "ButtonBuyPropellerBlack",
    };
    // The comparison covers order as well as content, so two swapped names fail even though all
    // twelve are present.
    EXPECT_EQ(keys::kShopBuyButtonNames, expected);
}

TEST(StoredKeys, EveryBuyButtonGivesItsPurchaseKey) {
    struct Purchase {
        std::string_view button;
        std::string_view key;
        std::string_view constant;  // the named key of the same purchase
    };
    const Purchase skins[] = {
        {"ButtonBuySkinBlackOrange", "velkor_skinBlackOrange", keys::kSkinBlackOrange},
        {"ButtonBuySkinBlackGreen", "velkor_skinBlackGreen", keys::kSkinBlackGreen},
        {"ButtonBuySkinBlackGold", "velkor_skinBlackGold", keys::kSkinBlackGold},
        {"ButtonBuySkinBlackBlue", "velkor_skinBlackBlue", keys::kSkinBlackBlue},
        {"ButtonBuySkinBlackPink", "velkor_skinBlackPink", keys::kSkinBlackPink},
        {"ButtonBuySkinBlackRed", "velkor_skinBlackRed", keys::kSkinBlackRed},
        {"ButtonBuySkinGold", "velkor_skinGold", keys::kSkinGold},
        {"ButtonBuySkinBlack", "velkor_skinBlack", keys::kSkinBlack},
    };
    const Purchase propellers[] = {
        {"ButtonBuyPropellerGreen", "velkor_propellerGreen", keys::kPropellerGreen},
        {"ButtonBuyPropellerBlue", "velkor_propellerBlue", keys::kPropellerBlue},
        {"ButtonBuyPropellerGold", "velkor_propellerGold", keys::kPropellerGold},
        {"ButtonBuyPropellerBlack", "velkor_propellerBlack", keys::kPropellerBlack},
    };
    for (const Purchase& p : skins) {
        SCOPED_TRACE(p.button);
        // The lookup returns an optional. Comparing it directly with the text makes an empty
        // result an ordinary mismatch, with no value read from it.
        EXPECT_EQ(keys::SkinPurchase(p.button), p.key);
        // The named constant is held to the same literal, so code that uses the constant and code
        // that starts from the button reach one stored value.
        EXPECT_EQ(p.constant, p.key);
        // A skin button must be refused by the propeller lookup, otherwise one purchase could be
        // recorded under both kinds.
        EXPECT_EQ(keys::PropellerPurchase(p.button), std::nullopt);
    }
    for (const Purchase& p : propellers) {
        SCOPED_TRACE(p.button);
        EXPECT_EQ(keys::PropellerPurchase(p.button), p.key);
        EXPECT_EQ(p.constant, p.key);
        EXPECT_EQ(keys::SkinPurchase(p.button), std::nullopt);
    }
}

// Both lookups need their whole prefix at the very start of the name and at least one character
// after it. "XButtonBuySkinGold" contains the prefix but begins one character too early, so it
// gives nothing.
TEST(StoredKeys, AButtonNameWithoutThePrefixGivesNoPurchaseKey) {
    const std::string_view names[] = {
        "",
        "ButtonBuySkin",       // nothing after the prefix
        "ButtonBuyPropeller",  // nothing after the prefix
        "SkinBlackGold",
        "ButtonBuyskinGold",  // the prefix is case-sensitive
        "XButtonBuySkinGold",
        "ButtonBuyDrone4",
    };
    for (std::string_view name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keys::SkinPurchase(name), std::nullopt);
        EXPECT_EQ(keys::PropellerPurchase(name), std::nullopt);
    }
}

}  // namespace
}  // namespace velkor
