// The back key (Escape) closes what is open in the order the menu keeps, or asks to quit when
// nothing is; the home key closes everything, leaves the garage if it may and asks to quit. The
// dialogs built later are open here only as their flags.

#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace menu_test {
namespace {

using engine::Key;
using velkor::menu::MenuManager;

class BackKey : public LaterStart {
protected:
    BackKey() { Start(); }
    bool QuitShown() const {
        return stage.Shown("DialogQuit") && stage.Shown("ButtonQuitNo") &&
               stage.Shown("ButtonQuitYes") && stage.Shown("TextQuit");
    }
    bool QuitHidden() const {
        return !stage.Shown("DialogQuit") && !stage.Shown("ButtonQuitNo") &&
               !stage.Shown("ButtonQuitYes") && !stage.Shown("TextQuit");
    }
    bool MessageShown() const {
        return stage.Shown("DialogDroneNotEnought") && stage.Shown("TextDroneNotEnought") &&
               stage.Shown("ButtonDroneNotEnoughtClose");
    }
    void EnterGarage() { controls().OnClickDrone(); }
};

TEST_F(BackKey, WithNothingOpenAsksToQuitAndThenClosesTheQuestion) {
    stage.Press(Key::Escape);
    EXPECT_TRUE(manager().quitDialogActive);
    EXPECT_TRUE(QuitShown());
    EXPECT_EQ(stage.Text("TextQuit"), "Quit the game?");

    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().quitDialogActive);
    EXPECT_TRUE(QuitHidden());
    stage.Press(Key::Escape);  // and again: nothing open, so the question once more
    EXPECT_TRUE(QuitShown());
}

// On the main menu every dialog the key closes is closed at once, and the quit question does
// not open in their place.
TEST_F(BackKey, OnTheMainMenuClosesTheOpenDialogs) {
    bool MenuManager::*const closed[] = {
        &MenuManager::loginDialogActive,    &MenuManager::notEnoughtDialogActive,
        &MenuManager::rateDialogActive,     &MenuManager::saverDialogActive,
        &MenuManager::settingsDialogActive, &MenuManager::shopDialogActive,
        &MenuManager::unlockDialogActive,   &MenuManager::qualityDialogActive,
        &MenuManager::quitDialogActive};
    for (bool MenuManager::*flag : closed) {
        manager().*flag = true;
        stage.Press(Key::Escape);
        for (bool MenuManager::*other : closed)
            EXPECT_FALSE(manager().*other);
        EXPECT_TRUE(QuitHidden());
    }
    // All at once, with their objects where they exist.
    controls().ShowDialogNotEnought();
    controls().ShowDialogUnlockDrone();
    controls().ShowQuitDialog();
    manager().settingsDialogActive = true;
    stage.Press(Key::Escape);
    EXPECT_FALSE(MessageShown());
    EXPECT_FALSE(stage.Shown("DialogDroneUnlock"));
    EXPECT_TRUE(QuitHidden());
    EXPECT_FALSE(manager().settingsDialogActive);
}

// The no-internet message has its own cancel button, and the never-set quit flag only counts.
TEST_F(BackKey, LeavesTheNoInternetMessageAndCountsTheQuitFlag) {
    for (bool MenuManager::*flag :
         {&MenuManager::noInternetDialogActive, &MenuManager::dialogQuit}) {
        manager().*flag = true;
        stage.Press(Key::Escape);
        EXPECT_TRUE(manager().*flag);
        EXPECT_TRUE(QuitHidden());
        manager().*flag = false;
    }
}

TEST_F(BackKey, InTheGarageClosesTheUnlockQuestionOrTheMessageAndStays) {
    EnterGarage();
    manager().cameraLookingDrone = 3;
    controls().OnClickRightDrone();  // drone 4: locked
    stage.store->SetInt(keys::kGoldAll, 4000);
    controls().OnClickDroneUnlock();
    ASSERT_TRUE(manager().unlockDialogActive);
    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().unlockDialogActive);
    EXPECT_FALSE(stage.Shown("DialogDroneUnlock"));
    EXPECT_TRUE(manager().droneDialogActive);
    EXPECT_TRUE(stage.CanvasShown("CanvasDrone"));

    controls().ShowDialogNotEnought();
    manager().settingsDialogActive = true;  // not the garage's: left alone
    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().notEnoughtDialogActive);
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(manager().droneDialogActive);
    EXPECT_TRUE(manager().settingsDialogActive);
}

TEST_F(BackKey, InTheGarageLeavesItWhenTheDroneMayBeFlown) {
    EnterGarage();
    manager().languageDialogActive = true;  // the garage comes first
    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().droneDialogActive);
    EXPECT_TRUE(stage.CanvasShown("CanvasMenu"));
    EXPECT_FALSE(stage.CanvasShown("CanvasDrone"));
    EXPECT_TRUE(manager().languageDialogActive);
}

TEST_F(BackKey, InTheGarageOnALockedDroneSaysSoAndStays) {
    EnterGarage();
    manager().cameraLookingDrone = 3;
    controls().OnClickRightDrone();  // drone 4: locked
    stage.Press(Key::Escape);
    EXPECT_TRUE(manager().droneDialogActive);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(stage.Text("TextDroneNotEnought"),
              "Current drone is locked, please choose unlocked drone to continue.");
    stage.Press(Key::Escape);  // the message closes first
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(manager().droneDialogActive);
}

TEST_F(BackKey, ClosesTheLanguageDialogThenThePrizeWheel) {
    manager().languageDialogActive = true;
    manager().prizeDialogActive = true;
    manager().settingsDialogActive = true;
    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().languageDialogActive);
    EXPECT_TRUE(manager().prizeDialogActive);
    EXPECT_TRUE(manager().settingsDialogActive);
    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().prizeDialogActive);
    EXPECT_TRUE(manager().settingsDialogActive);
    stage.Press(Key::Escape);
    EXPECT_FALSE(manager().settingsDialogActive);
    EXPECT_TRUE(QuitHidden());
}

TEST_F(BackKey, TheHomeKeyClosesEverythingLeavesTheGarageAndAsksToQuit) {
    EnterGarage();
    for (bool MenuManager::*flag :
         {&MenuManager::loginDialogActive, &MenuManager::rateDialogActive,
          &MenuManager::saverDialogActive, &MenuManager::settingsDialogActive,
          &MenuManager::shopDialogActive, &MenuManager::languageDialogActive,
          &MenuManager::qualityDialogActive})
        manager().*flag = true;
    controls().ShowDialogNotEnought();
    controls().ShowDialogUnlockDrone();
    stage.Press(Key::Home);
    for (bool MenuManager::*flag :
         {&MenuManager::loginDialogActive, &MenuManager::rateDialogActive,
          &MenuManager::saverDialogActive, &MenuManager::settingsDialogActive,
          &MenuManager::shopDialogActive, &MenuManager::languageDialogActive,
          &MenuManager::qualityDialogActive, &MenuManager::notEnoughtDialogActive,
          &MenuManager::unlockDialogActive, &MenuManager::droneDialogActive})
        EXPECT_FALSE(manager().*flag);
    EXPECT_TRUE(stage.CanvasShown("CanvasMenu"));
    EXPECT_TRUE(manager().quitDialogActive);
    EXPECT_TRUE(QuitShown());
    stage.Press(Key::Home);  // the question shows again rather than closing
    EXPECT_TRUE(QuitShown());
}

TEST_F(BackKey, TheHomeKeyOnALockedDroneInTheGarageLeavesItOpenWithTheMessage) {
    EnterGarage();
    manager().cameraLookingDrone = 3;
    controls().OnClickRightDrone();  // drone 4: locked
    stage.Press(Key::Home);
    EXPECT_TRUE(manager().droneDialogActive);
    EXPECT_TRUE(MessageShown());
    EXPECT_TRUE(QuitShown());
}

// In one frame the back key is handled before the home key: the question the back key opens is
// closed and opened again by the home key.
TEST_F(BackKey, BackAndHomeInOneFrame) {
    stage.input.SetKey(Key::Escape, true);
    stage.input.SetKey(Key::Home, true);
    stage.Frame();
    EXPECT_TRUE(QuitShown());
    EXPECT_TRUE(manager().quitDialogActive);
}

TEST_F(BackKey, QuitYesSavesAndEndsTheGame) {
    stage.store->SetInt(keys::kInternetChecked, 5);
    controls().ShowQuitDialog();
    EXPECT_FALSE(stage.services.QuitRequested());
    stage.Get<velkor::menu::MenuControls>("ButtonExit").OnClickQuitYes();
    EXPECT_EQ(stage.store->GetInt(keys::kInternetChecked), 0);
    EXPECT_TRUE(stage.services.QuitRequested());
}

TEST_F(BackKey, AKeyHeldDownActsOnceAndAFrameWithoutKeysDoesNothing) {
    stage.input.SetKey(Key::Escape, true);
    stage.Frames(10);
    EXPECT_TRUE(manager().quitDialogActive);  // opened once, not toggled every frame
    stage.input.SetKey(Key::Escape, false);
    stage.Frames(10);
    EXPECT_TRUE(manager().quitDialogActive);
}

}  // namespace
}  // namespace menu_test
