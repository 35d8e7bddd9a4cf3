// The drone garage: the display of the drone in view (name, unlock price, property lines,
// spinning rotors), browsing and its ends, unlocking with gold, buying levels, leaving only with
// a drone that may be flown, the tables the prices come from, and odd stored values.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "menu_fixture.h"

namespace menu_test {
namespace {

// Each test on this fixture begins with the garage already open, because the constructor starts
// the menu and presses the drone button. The helpers then change the drone in view or the stored
// gold, and the tests compare the labels, the manager's flags and the store.
class Garage : public LaterStart {
protected:
    Garage() {
        Start();
        controls().OnClickDrone();
    }
    // The drone in view becomes `drone`, browsed onto from a neighbour.
    void View(int drone) {
        // The neighbour is written straight into the manager and the last step goes through the
        // real handler, so the display, the stored drone and the camera are updated as by a press.
        // View(4) sets 3 and steps right; drone 1 has nobody to its left, so it is reached from 2
        // by stepping left.
        if (drone == 1) {
            manager().cameraLookingDrone = 2;
            controls().OnClickLeftDrone();
        } else {
            manager().cameraLookingDrone = drone - 1;
            controls().OnClickRightDrone();
        }
    }
    // This writes only the store and refreshes no label, so a test that reads TextGold afterwards
    // sees what a purchase put there.
    void Gold(int gold) { stage.store->SetInt(keys::kGoldAll, gold); }
    int StoredGold() const { return stage.store->GetInt(keys::kGoldAll); }
    bool UnlockGroupShown() const {
        return stage.Shown("ButtonDroneUnlock") && stage.Shown("TextDroneCost") &&
               stage.Shown("ImageDroneGoldIcon");
    }
    // This is not the negation of UnlockGroupShown: a group with only some of its three objects
    // visible fails both checks.
    bool UnlockGroupHidden() const {
        return !stage.Shown("ButtonDroneUnlock") && !stage.Shown("TextDroneCost") &&
               !stage.Shown("ImageDroneGoldIcon");
    }
};

TEST_F(Garage, TheDroneNamesAndPricesAreTheGarageTables) {
    const char* names[] = {"EXPLORER", "MINI",  "NAVIGATOR", "SPORT",    "GALACTIC",
                           "TURBO",    "RACER", "BEE",       "PREDATOR", "RACING"};
    const int unlock[] = {1000, 1000, 2000, 4000, 8000, 10000, 15000, 20000, 30000, 50000};
    for (int drone = 1; drone <= 10; ++drone) {
        manager().UpdateDroneName(drone);
        EXPECT_EQ(stage.Text("TextDroneName"), names[drone - 1]);
        EXPECT_EQ(manager().GetDroneCost(drone), unlock[drone - 1]);
        EXPECT_EQ(manager().maxLevelDrones[static_cast<std::size_t>(drone - 1)], 10);
    }
    // The loop above ended on drone 10, so "RACING" is what an out-of-range number must leave on
    // the label. The price of such a number is 0, which means that a price alone cannot tell a
    // missing drone from a free one.
    for (const int odd : {0, 11, -1}) {
        manager().UpdateDroneName(odd);
        EXPECT_EQ(stage.Text("TextDroneName"), "RACING");  // unchanged
        EXPECT_EQ(manager().GetDroneCost(odd), 0);
    }
    // The index is the level already owned, so entry 4 is the price of going from level 4 to 5:
    // 500 × 5 = 2500.
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(manager().costImproving[static_cast<std::size_t>(level)], 500 * (level + 1));
    EXPECT_EQ(manager().costSkins,
              (std::array<int, 8>{1000, 1000, 1500, 1500, 2000, 2000, 2500, 2500}));
    EXPECT_EQ(manager().costPropelers, (std::array<int, 4>{1000, 1000, 1000, 1000}));
}

TEST_F(Garage, ThePriceOfTheNextLevel) {
    struct Case {
        const char* property;
        int level;  // stored for drone 5
        int price;
    };
    // Levels 0 to 9 index costImproving, so level 9 costs its last entry, 5000. Levels 10 and -2
    // lie outside the ten entries and must give 0 rather than read past the table.
    const Case cases[] = {
        {"droneAcceleration", 1, 1000},
        {"droneSpeed", 9, 5000},
        {"droneAltitude", 0, 500},
        {"droneBattery", 4, 2500},
        {"droneBattery", 10, 0},
        {"droneSpeed", -2, 0},
        {"nothing", 7, 500},  // an unknown name costs the first entry
    };
    for (const Case& c : cases) {
        // All four properties get the same level, so the "nothing" row cannot be matching one of
        // them by chance: at level 7 a known property would cost 500 × 8 = 4000, not 500.
        stage.store->SetInt(keys::DroneAcceleration(5), c.level);
        stage.store->SetInt(keys::DroneSpeed(5), c.level);
        stage.store->SetInt(keys::DroneAltitude(5), c.level);
        stage.store->SetInt(keys::DroneBattery(5), c.level);
        EXPECT_EQ(manager().GetDronePropertyCost(c.property, 5), c.price)
            << c.property << " at " << c.level;
    }
}

// The garage's rotor objects by the names the scene gives them, four per drone.
TEST_F(Garage, EachDroneSpinsTheRotorsOfItsOwnName) {
    // These endings follow the scene's object names, not the names on the label: drone 4 shows
    // "SPORT" but its rotors end in "Torus". The position in the array is the drone number minus
    // one.
    const char* suffixes[] = {"Djee",  "Mini", "Navigator", "Torus",    "Galactic",
                              "Turbo", "",     "Spider",    "Predator", "Racing"};
    for (int drone = 1; drone <= 10; ++drone) {
        manager().EnableRotorsRotation(drone);
        // All forty rotors are checked after each call, so enabling one drone must also stop the
        // rotors of the one before. With k = 2 and other = 3 the name is "RotorMotion2Navigator".
        for (int other = 1; other <= 10; ++other)
            for (int k = 1; k <= 4; ++k) {
                const std::string name = "RotorMotion" + std::to_string(k) + suffixes[other - 1];
                EXPECT_EQ(stage.Get<velkor::flight::RotateRotor>(name).Enabled(), other == drone)
                    << name << " with drone " << drone << " in view";
            }
    }
}

TEST_F(Garage, OnlyTheDroneInViewSpinsItsRotors) {
    // Nothing has been browsed yet, so this is the state that opening the garage leaves: drone 1
    // in view and spinning.
    EXPECT_EQ(stage.SpinningDrones(), (std::vector<int>{1}));
    View(7);
    EXPECT_EQ(stage.SpinningDrones(), (std::vector<int>{7}));
    EXPECT_EQ(stage.Object("RotorMotion2").GetComponent<velkor::flight::RotateRotor>()->Enabled(),
              true);  // drone 7's rotors have no suffix
    manager().EnableRotorsRotation(3);
    EXPECT_EQ(stage.SpinningDrones(), (std::vector<int>{3}));
    EXPECT_TRUE(stage.Get<velkor::flight::RotateRotor>("RotorMotion3Navigator").Enabled());
    // An out-of-range number must stop every rotor, not leave those of drone 3 running from the
    // call above.
    for (const int odd : {0, 11}) {
        manager().EnableRotorsRotation(odd);
        EXPECT_TRUE(stage.SpinningDrones().empty()) << odd;
    }
}

TEST_F(Garage, AnUnlockedDroneShowsItsLevelsPricesAndNoUnlockGroup) {
    // The level is stored before View because browsing onto the drone is what redraws its lines.
    // Level 3 gives "bar3" and the price 500 × 4 = 2000.
    stage.store->SetInt(keys::DroneSpeed(2), 3);
    View(2);
    EXPECT_EQ(stage.Text("TextDroneName"), "MINI");
    EXPECT_TRUE(UnlockGroupHidden());
    EXPECT_EQ(stage.Sprite("ImageSpeed"), "bar3");
    EXPECT_EQ(stage.Text("TextSpeedCurrent"), "(3/10)");
    EXPECT_EQ(stage.Text("TextSpeedPrice"), "2000");
    EXPECT_TRUE(stage.Shown("ImageSpeedGold"));
    EXPECT_TRUE(stage.Pressable("ButtonSpeed"));
    EXPECT_EQ(stage.Sprite("ImageAcceleration"), "bar2");  // drone 2's first-run levels
    EXPECT_EQ(stage.Text("TextAccelerationPrice"), "1500");
}

TEST_F(Garage, ALockedDroneShowsItsPriceEmptyPriceLinesAndDisabledBuyButtons) {
    View(5);
    EXPECT_EQ(stage.Text("TextDroneName"), "GALACTIC");
    EXPECT_TRUE(UnlockGroupShown());
    EXPECT_EQ(stage.Text("TextDroneCost"), "Cost: 8000");
    // The entries must stay in the order of kPropertyStems, since both are read with the same
    // index. A locked drone still shows its bars and level counts; only the price, the gold icon
    // and the buy button are taken away.
    const int levels[] = {3, 3, 4, 2};  // drone 5: acceleration, speed, altitude, battery
    for (int i = 0; i < 4; ++i) {
        const std::string p = kPropertyStems[i];
        EXPECT_EQ(stage.Text("Text" + p + "Price"), "") << p;
        EXPECT_FALSE(stage.Pressable("Button" + p)) << p;
        EXPECT_FALSE(stage.Shown("Image" + p + "Gold")) << p;
        EXPECT_EQ(stage.Sprite("Image" + p), "bar" + std::to_string(levels[i])) << p;
        EXPECT_EQ(stage.Text("Text" + p + "Current"), "(" + std::to_string(levels[i]) + "/10)");
    }
}

TEST_F(Garage, DroneFourWith4000GoldIsUnlockedForAllOfIt) {
    View(4);
    // This is exactly the price, the lowest amount that must be accepted: 4000 − 4000 leaves 0.
    Gold(4000);
    controls().OnClickDroneUnlock();
    EXPECT_TRUE(manager().unlockDialogActive);
    for (const char* name :
         {"DialogDroneUnlock", "ButtonDroneUnlockNo", "ButtonDroneUnlockYes", "TextDroneUnlock2"})
        EXPECT_TRUE(stage.Shown(name)) << name;
    EXPECT_EQ(stage.Text("TextDroneUnlock2"), "Unlock for 4000?");

    controls().OnClickDroneUnlockYes();
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(stage.Text("TextGold"), "0");
    EXPECT_EQ(stage.store->GetInt(keys::DroneUnlocked(4)), 1);
    EXPECT_TRUE(UnlockGroupHidden());
    EXPECT_FALSE(manager().unlockDialogActive);
    EXPECT_FALSE(stage.Shown("DialogDroneUnlock"));
    // Drone 4 has speed level 2, so the next level costs 500 × 3 = 1500. The line was empty while
    // the drone was locked, so unlocking has to redraw the properties as well as hide the unlock
    // group.
    EXPECT_EQ(stage.Text("TextSpeedPrice"), "1500");  // its levels are for sale now
    EXPECT_TRUE(stage.Pressable("ButtonSpeed"));
    // Leaving works now because the drone in view is unlocked; on a locked one the same button is
    // refused.
    controls().OnClickBackDrone();
    EXPECT_FALSE(manager().droneDialogActive);
}

TEST_F(Garage, DroneFourWith3999GoldSaysGoldIsShort) {
    View(4);
    // One coin below the price, the question must not open at all. The message takes its place,
    // and neither the gold nor the unlock flag changes.
    Gold(3999);
    controls().OnClickDroneUnlock();
    EXPECT_FALSE(manager().unlockDialogActive);
    EXPECT_TRUE(manager().notEnoughtDialogActive);
    EXPECT_TRUE(stage.Shown("DialogDroneNotEnought"));
    EXPECT_EQ(stage.Text("TextDroneNotEnought"), "Not enough gold coins.");
    EXPECT_EQ(StoredGold(), 3999);
    EXPECT_EQ(stage.store->GetInt(keys::DroneUnlocked(4)), 0);
    controls().HideDialogNotEnought();
    EXPECT_FALSE(manager().notEnoughtDialogActive);
    EXPECT_FALSE(stage.Shown("DialogDroneNotEnought"));
    EXPECT_FALSE(stage.Shown("TextDroneNotEnought"));
}

TEST_F(Garage, InJapaneseTheQuestionPutsThePriceFirst) {
    // Only the stored code changes, without a call to SetLanguage, so the word order must be
    // chosen from the store when the question is opened. For "jp" the price comes first and "for"
    // is dropped.
    stage.store->SetString(keys::kLanguage, "jp");
    View(5);
    Gold(9000);
    controls().OnClickDroneUnlock();
    EXPECT_EQ(stage.Text("TextDroneUnlock2"), "8000Unlock?");  // the Japanese words come later
    stage.store->SetString(keys::kLanguage, "de");
    // Showing the dialog again must rebuild its text, because the stored language has changed
    // while drone 5 stayed in view.
    controls().ShowDialogUnlockDrone();
    EXPECT_EQ(stage.Text("TextDroneUnlock2"), "Unlock for 8000?");
}

// A confirmation that no longer fits the drone in view pays nothing: browsing on while the
// question is open must not unlock a dearer drone on credit, nor charge for an unlocked one.
TEST_F(Garage, AConfirmationThatNoLongerFitsPaysNothing) {
    View(4);
    Gold(4000);
    controls().OnClickDroneUnlock();
    controls().OnClickRightDrone();  // drone 5 costs 8000
    // The answer is judged against the drone now in view, not the one the question was opened for:
    // 4000 gold does not cover 8000, so the question closes and the message opens.
    controls().OnClickDroneUnlockYes();
    EXPECT_EQ(StoredGold(), 4000);
    EXPECT_EQ(stage.store->GetInt(keys::DroneUnlocked(5)), 0);
    EXPECT_FALSE(manager().unlockDialogActive);
    EXPECT_EQ(stage.Text("TextDroneNotEnought"), "Not enough gold coins.");

    View(4);
    controls().OnClickDroneUnlock();
    View(2);  // unlocked
    // Drone 2 costs 1000 in the table and 4000 gold would cover that, so only its being unlocked
    // already can prevent the charge.
    controls().OnClickDroneUnlockYes();
    EXPECT_EQ(StoredGold(), 4000);
    EXPECT_FALSE(manager().unlockDialogActive);
}

TEST_F(Garage, AccelerationFromNineToTenLeavesNothingToBuy) {
    stage.store->SetInt(keys::DroneAcceleration(1), 9);
    View(1);
    EXPECT_EQ(stage.Text("TextAccelerationPrice"), "5000");
    EXPECT_EQ(stage.Text("TextAccelerationCurrent"), "(9/10)");
    // The step from 9 to 10 costs 5000, so 200 must remain. Level 10 has no next price, and the
    // line loses its price, icon and button in the same way as on a locked drone.
    Gold(5200);
    controls().OnAccelerationClick();
    EXPECT_EQ(stage.store->GetInt(keys::DroneAcceleration(1)), 10);
    EXPECT_EQ(StoredGold(), 200);
    EXPECT_EQ(stage.Text("TextGold"), "200");
    EXPECT_EQ(stage.Text("TextAccelerationCurrent"), "(10/10)");
    EXPECT_EQ(stage.Text("TextAccelerationPrice"), "");
    EXPECT_FALSE(stage.Pressable("ButtonAcceleration"));
    EXPECT_FALSE(stage.Shown("ImageAccelerationGold"));
    EXPECT_EQ(stage.Sprite("ImageAcceleration"), "bar10");

    // Gold is plentiful here, so it is the level limit that has to refuse the purchase. The
    // handler must check it itself, as it can be called without the button.
    Gold(100000);
    controls().OnAccelerationClick();  // as a press through a disabled button would
    EXPECT_EQ(stage.store->GetInt(keys::DroneAcceleration(1)), 10);
    EXPECT_EQ(StoredGold(), 100000);
}

TEST_F(Garage, EachPropertyBuysItsOwnLevelAndShortGoldBuysNone) {
    using Handler = void (velkor::menu::MenuControls::*)();
    // Each row ties a buy handler to the key it must raise and the label it must redraw, so a
    // handler wired to another property's key fails.
    struct Case {
        Handler buy;
        std::string (*key)(int);
        const char* stem;
    };
    const Case cases[] = {
        {&velkor::menu::MenuControls::OnAccelerationClick, keys::DroneAcceleration, "Acceleration"},
        {&velkor::menu::MenuControls::OnSpeedClick, keys::DroneSpeed, "Speed"},
        {&velkor::menu::MenuControls::OnAltitudeClick, keys::DroneAltitude, "Altitude"},
        {&velkor::menu::MenuControls::OnBatteryClick, keys::DroneBattery, "Battery"},
    };
    View(3);
    for (const Case& c : cases) {
        // Level 2 costs 500 × 3 = 1500, and the two amounts that follow try both sides of that
        // price: 1499 buys nothing, 1500 buys one level and leaves 0.
        stage.store->SetInt(c.key(3), 2);
        Gold(1499);
        (controls().*c.buy)();
        EXPECT_EQ(stage.store->GetInt(c.key(3)), 2) << c.stem;
        EXPECT_TRUE(manager().notEnoughtDialogActive) << c.stem;
        // The message is closed before the next row, otherwise its flag would still be set and the
        // next check would pass without a refusal of its own.
        controls().HideDialogNotEnought();
        Gold(1500);
        (controls().*c.buy)();
        EXPECT_EQ(stage.store->GetInt(c.key(3)), 3) << c.stem;
        EXPECT_EQ(StoredGold(), 0) << c.stem;
        EXPECT_EQ(stage.Text(std::string("Text") + c.stem + "Current"), "(3/10)");
        EXPECT_EQ(stage.store->GetInt(keys::kGoldAllTime), 0);  // purchases leave it alone
    }
}

TEST_F(Garage, OddStoredLevelsShowWithoutAPriceAndBuyNothing) {
    stage.store->SetInt(keys::DroneSpeed(2), 12);
    stage.store->SetInt(keys::DroneBattery(2), -1);
    // The sprite is noted before browsing, because level 12 has no bar and the image must keep
    // whatever it showed. The count is not clamped and reads "(12/10)".
    const std::string bar = stage.Sprite("ImageSpeed");
    View(2);
    EXPECT_EQ(stage.Text("TextSpeedCurrent"), "(12/10)");
    EXPECT_EQ(stage.Text("TextSpeedPrice"), "");
    EXPECT_EQ(stage.Sprite("ImageSpeed"), bar);  // no bar for it: left as it was
    EXPECT_EQ(stage.Text("TextBatteryPrice"), "");
    EXPECT_FALSE(stage.Pressable("ButtonBattery"));
    // This covers the dearest level, 5000, so the refusals below come from the stored levels and
    // not from a lack of gold.
    Gold(10000);
    controls().OnSpeedClick();
    controls().OnBatteryClick();
    EXPECT_EQ(StoredGold(), 10000);
    EXPECT_EQ(stage.store->GetInt(keys::DroneBattery(2)), -1);
}

TEST_F(Garage, BrowsingPastEitherEndChangesNothing) {
    View(1);
    // View itself starts a camera slide, so the flag is cleared by hand; if it were set again, the
    // click at the end of the row would have caused it.
    manager().droneCameraActive = false;
    controls().OnClickLeftDrone();
    EXPECT_EQ(manager().cameraLookingDrone, 1);
    EXPECT_FALSE(manager().droneCameraActive);
    EXPECT_EQ(stage.store->GetInt(keys::kCurrentDrone), 1);

    View(10);
    manager().droneCameraActive = false;
    controls().OnClickRightDrone();
    EXPECT_EQ(manager().cameraLookingDrone, 10);
    EXPECT_FALSE(manager().droneCameraActive);
    EXPECT_EQ(stage.store->GetInt(keys::kCurrentDrone), 10);
    EXPECT_EQ(stage.Text("TextDroneName"), "RACING");
}

TEST_F(Garage, BrowsingOntoALockedDroneStoresItAndLeavingIsRefused) {
    View(3);
    controls().OnClickRightDrone();
    EXPECT_EQ(manager().cameraLookingDrone, 4);
    // Browsing stores the drone in view even when it is locked; the check for a locked drone comes
    // only on leaving.
    EXPECT_EQ(stage.store->GetInt(keys::kCurrentDrone), 4);
    EXPECT_EQ(stage.Text("TextDroneName"), "SPORT");
    EXPECT_EQ(stage.Text("TextDroneCost"), "Cost: 4000");
    controls().OnClickBackDrone();
    EXPECT_TRUE(manager().droneDialogActive);
    EXPECT_TRUE(stage.CanvasShown("CanvasDrone"));
    EXPECT_FALSE(stage.CanvasShown("CanvasMenu"));
    EXPECT_TRUE(manager().notEnoughtDialogActive);
    EXPECT_EQ(stage.Text("TextDroneNotEnought"),
              "Current drone is locked, please choose unlocked drone to continue.");

    // Drone 3 is unlocked, so stepping back to it is enough to make leaving possible. CanvasMenu
    // and CanvasDrone swap, while CanvasCommon stays up.
    controls().HideDialogNotEnought();
    controls().OnClickLeftDrone();
    controls().OnClickBackDrone();
    EXPECT_FALSE(manager().droneDialogActive);
    EXPECT_TRUE(stage.CanvasShown("CanvasMenu"));
    EXPECT_FALSE(stage.CanvasShown("CanvasDrone"));
    EXPECT_TRUE(stage.CanvasShown("CanvasCommon"));
}

// An odd stored drone number browses back into the row instead of further out of it.
TEST_F(Garage, BrowsingFromAnOddDroneComesBackIntoTheRow) {
    struct Case {
        int from;
        bool right;
        int to;
    };
    // Below the row both directions lead to drone 1, and above it both lead to drone 10, whichever
    // button was pressed.
    const Case cases[] = {{0, true, 1}, {0, false, 1}, {42, false, 10}, {42, true, 10}};
    for (const Case& c : cases) {
        manager().cameraLookingDrone = c.from;
        if (c.right)
            controls().OnClickRightDrone();
        else
            controls().OnClickLeftDrone();
        EXPECT_EQ(manager().cameraLookingDrone, c.to) << c.from;
        EXPECT_EQ(stage.store->GetInt(keys::kCurrentDrone), c.to) << c.from;
        // The slide follows the actual move rather than the button: pressing right at 42 goes to
        // 10, so the camera must move left.
        EXPECT_EQ(manager().droneCameraMoveRight, c.to > c.from) << c.from;
    }
    // A number outside the row has price 0, which any amount of gold would cover, so the handler
    // has to reject the number itself. Neither the question nor the short-gold message may open.
    manager().cameraLookingDrone = 42;
    controls().OnClickDroneUnlock();  // no such drone: nothing to buy
    EXPECT_FALSE(manager().unlockDialogActive);
    EXPECT_FALSE(manager().notEnoughtDialogActive);
}

// Browsing, unlocking, buying a level, choosing a track, playing and quitting save the store at
// once: a second look at the file, as a crash right after would leave it, finds each.
TEST(MenuSaves, EachSavingHandlerReachesTheDiskAtOnce) {
    // The process id keeps test processes running at the same time from sharing one file, and the
    // remove below clears what an earlier run with the same id may have left.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("velkor_menu_saves_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        // The inner block destroys the stage, and the store opened for it, before the file is
        // removed at the end.
        MenuStage stage(engine::SettingsStore::Open(file));
        StorePlayedBefore(*stage.store);
        // The amount covers exactly two purchases: 5500 − 4000 for drone 4 leaves 1500, and 1500 −
        // 1500 for its speed level leaves 0.
        stage.store->SetInt(keys::kGoldAll, 5500);
        stage.store->SetInt(keys::kMaxLvlType0MapA, 5);
        stage.Frame();
        velkor::menu::MenuControls& controls = stage.Controls();
        // Each call opens the file afresh while the stage still has its own store, so a value that
        // was set but not saved is not found.
        auto onDisk = [&](std::string_view key) {
            return engine::SettingsStore::Open(file)->GetInt(key);
        };
        stage.Manager().cameraLookingDrone = 3;
        controls.OnClickRightDrone();
        EXPECT_EQ(onDisk(keys::kCurrentDrone), 4);
        controls.OnClickDroneUnlock();
        controls.OnClickDroneUnlockYes();
        EXPECT_EQ(onDisk(keys::DroneUnlocked(4)), 1);
        EXPECT_EQ(onDisk(keys::kGoldAll), 1500);
        controls.OnSpeedClick();  // drone 4's speed 2 → 3 for the last 1500 gold
        EXPECT_EQ(onDisk(keys::DroneSpeed(4)), 3);
        EXPECT_EQ(onDisk(keys::kGoldAll), 0);
        controls.OnClickRightMap();
        EXPECT_EQ(onDisk(keys::kCurrentLvlType0MapA), 2);
        controls.OnPlayClick();
        EXPECT_EQ(onDisk(keys::kPlayClicked), 1);
        // A 3 is saved first so that the file really holds it; the 0 read afterwards must then
        // come from OnClickQuitYes, which has to both reset the value and save.
        stage.store->SetInt(keys::kInternetChecked, 3);
        stage.store->Save();
        controls.OnClickQuitYes();
        EXPECT_EQ(onDisk(keys::kInternetChecked), 0);
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace menu_test
