// Maps, modes and tracks on the main menu: the map texts and mode buttons highlighted, the chosen
// track's picture or locked picture with its number in race mode and none in free flight, the
// track choice and its ends, and play, which loads the chosen map's scene only with an unlocked
// drone and track.

#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace menu_test {
namespace {

// Orange marks the chosen map text or mode button. The one not chosen differs by kind: a map text
// turns grey, a mode button white.
constexpr engine::Color kOrange{1.0f, 0.47f, 0.015f, 1.0f};
constexpr engine::Color kGrey{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The base fixture fills the store before the test body runs, and the first frame comes only with
// Start. Values a test stores before Start are therefore what the menu sets itself up from.
class MapsAndModes : public LaterStart {
protected:
    // Writes the store only and refreshes no widget, so the display follows at the next Start,
    // click or language change.
    void Track(int track, int highest) {
        stage.store->SetInt(keys::kCurrentLvlType0MapA, track);
        stage.store->SetInt(keys::kMaxLvlType0MapA, highest);
    }
    int StoredTrack() const { return stage.store->GetInt(keys::kCurrentLvlType0MapA); }
    // The track pictures shown, as "ImageTrack3" or "ImageLockedTrack4".
    std::vector<std::string> PicturesShown() const {
        // Gathered in track order, the open picture before the locked one. Comparing the whole
        // list thus also proves that no other track's picture is left on.
        std::vector<std::string> shown;
        for (int track = 1; track <= 10; ++track)
            for (std::string name :
                 {"ImageTrack" + std::to_string(track), "ImageLockedTrack" + std::to_string(track)})
                if (stage.Shown(name)) shown.push_back(name);
        return shown;
    }
    engine::Color TextColor(const char* name) const {
        return stage.Get<engine::Text>(name).GetColor();
    }
    engine::Color Tint(const char* name) const { return stage.Get<engine::Image>(name).GetColor(); }
    // The scene the menu's frame ended in.
    int SceneAfterTheFrame() {
        // A load requested by play takes effect at the end of the frame, so the index is read only
        // after it. With no request it stays 0, the menu.
        stage.scene.EndFrame();
        return stage.scene.Index();
    }
};

// What the first start after the calibration shows: map B, race, track 1.
TEST_F(MapsAndModes, AFreshInstallRacesTrackOneOnMapB) {
    Start();
    EXPECT_EQ(stage.store->GetInt(keys::kCurrentMap), 0);
    EXPECT_EQ(PicturesShown(), (std::vector<std::string>{"ImageTrack1"}));
    EXPECT_EQ(stage.Text("TextTrackNo"), "1");
    EXPECT_EQ(Tint("ButtonRacingMode"), kOrange);
    EXPECT_EQ(Tint("ButtonFreeFlight"), kWhite);
    EXPECT_EQ(TextColor("TextMapA"), kWhite);  // as the scene has them until a map is chosen
    controls().OnPlayClick();
    EXPECT_EQ(SceneAfterTheFrame(), 1);
}

TEST_F(MapsAndModes, TheMapChoosesTheSceneOfPlay) {
    struct Case {
        void (velkor::menu::MenuControls::*choose)();
        int stored;
        engine::Color a, b;
        int scene;
    };
    // The stored map and the scene run crosswise: map A stores 1 and loads scene 2, map B stores 0
    // and loads scene 1.
    const Case cases[] = {{&velkor::menu::MenuControls::SetMapA, 1, kOrange, kGrey, 2},
                          {&velkor::menu::MenuControls::SetMapB, 0, kGrey, kOrange, 1}};
    for (const Case& c : cases) {
        // The second pass starts with rebuilt widgets but the same store, so map A is still the
        // stored choice when SetMapB is called.
        Start();
        (controls().*c.choose)();
        EXPECT_EQ(stage.store->GetInt(keys::kCurrentMap), c.stored);
        EXPECT_EQ(TextColor("TextMapA"), c.a);
        EXPECT_EQ(TextColor("TextMapB"), c.b);
        controls().OnPlayClick();
        EXPECT_EQ(SceneAfterTheFrame(), c.scene);
        stage.scene.LoadNow(0);  // back to the menu for the next case
    }
}

TEST_F(MapsAndModes, ATrackBeyondTheHighestShowsLockedAndPlayOnlyCountsThePress) {
    Track(3, 3);
    Start();
    // One step from 3 gives 4, above the highest of 3: the choice may move onto a locked track.
    controls().OnClickRightMap();
    EXPECT_EQ(StoredTrack(), 4);
    EXPECT_EQ(PicturesShown(), (std::vector<std::string>{"ImageLockedTrack4"}));
    EXPECT_EQ(stage.Text("TextTrackNo"), "4");
    const int plays = stage.store->GetInt(keys::kPlayClicked);
    controls().OnPlayClick();
    EXPECT_EQ(stage.store->GetInt(keys::kPlayClicked), plays + 1);
    EXPECT_EQ(stage.store->GetInt(keys::kShowAd), 1);
    EXPECT_FALSE(manager().notEnoughtDialogActive);  // no message either
    EXPECT_EQ(SceneAfterTheFrame(), 0);

    controls().OnClickLeftMap();
    EXPECT_EQ(PicturesShown(), (std::vector<std::string>{"ImageTrack3"}));
}

TEST_F(MapsAndModes, TheTrackChoiceStopsAtOneAndTen) {
    Track(1, 10);
    Start();
    controls().OnClickLeftMap();
    EXPECT_EQ(StoredTrack(), 1);
    // Nine clicks lead from 1 to 10, and the last three must change nothing.
    for (int i = 0; i < 12; ++i)
        controls().OnClickRightMap();
    EXPECT_EQ(StoredTrack(), 10);
    EXPECT_EQ(PicturesShown(), (std::vector<std::string>{"ImageTrack10"}));
    EXPECT_EQ(stage.Text("TextTrackNo"), "10");
}

// An odd stored track steps back into 1–10.
TEST_F(MapsAndModes, AnOddStoredTrackStepsBackIntoTheRange) {
    // A click acts only if the track is not already past that end, and the result is then brought
    // into range: 15 goes left to 10, not 14, and -4 goes right to 1, not -3. Away from the range,
    // 15 to the right and 0 to the left stay as they are.
    const struct {
        int stored;
        bool right;
        int after;
    } cases[] = {{15, false, 10}, {15, true, 15}, {0, true, 1}, {-4, true, 1}, {0, false, 0}};
    // One start serves all the cases, since each click reads the track from the store again.
    Start();
    for (const auto& c : cases) {
        Track(c.stored, 10);
        if (c.right)
            controls().OnClickRightMap();
        else
            controls().OnClickLeftMap();
        EXPECT_EQ(StoredTrack(), c.after) << c.stored;
    }
}

TEST_F(MapsAndModes, FreeFlightHidesTheTracksAndRaceShowsThemAgain) {
    Track(2, 5);
    Start();
    controls().SetFreeFlightModeRacing();
    EXPECT_EQ(stage.store->GetInt(keys::kGameMode), 1);
    EXPECT_TRUE(PicturesShown().empty());
    EXPECT_EQ(stage.Text("TextTrackNo"), "");
    EXPECT_EQ(Tint("ButtonRacingMode"), kWhite);
    EXPECT_EQ(Tint("ButtonFreeFlight"), kOrange);
    controls().OnClickRightMap();  // the choice goes on, unseen
    EXPECT_TRUE(PicturesShown().empty());

    controls().SetGameModeRacing();
    EXPECT_EQ(stage.store->GetInt(keys::kGameMode), 0);
    // The click made in free flight moved the stored track from 2 to 3, which is within the
    // highest of 5 and so shows its open picture.
    EXPECT_EQ(PicturesShown(), (std::vector<std::string>{"ImageTrack3"}));
    EXPECT_EQ(stage.Text("TextTrackNo"), "3");
    EXPECT_EQ(Tint("ButtonRacingMode"), kOrange);
    EXPECT_EQ(Tint("ButtonFreeFlight"), kWhite);
}

TEST_F(MapsAndModes, AFreeFlightStartShowsNoTrack) {
    // Stored before Start, so the set-up has to hide the track, with no mode button pressed.
    stage.store->SetInt(keys::kGameMode, 1);
    Start();
    EXPECT_TRUE(PicturesShown().empty());
    EXPECT_EQ(stage.Text("TextTrackNo"), "");
    EXPECT_EQ(Tint("ButtonFreeFlight"), kOrange);
}

TEST_F(MapsAndModes, PlayOnALockedDroneAsksForAnotherAndPlaysNothing) {
    // The first-run values unlock drones 1 to 3 only, so 6 is locked.
    stage.store->SetInt(keys::kCurrentDrone, 6);
    // Cleared first, so that the 1 expected below can't be a leftover of the first-run values.
    stage.store->SetInt(keys::kShowAd, 0);
    Start();
    controls().OnPlayClick();
    EXPECT_EQ(stage.store->GetInt(keys::kShowAd), 1);
    // Unlike a press on a locked track, a press with a locked drone is not counted.
    EXPECT_EQ(stage.store->GetInt(keys::kPlayClicked), 0);
    EXPECT_TRUE(manager().notEnoughtDialogActive);
    EXPECT_EQ(stage.Text("TextDroneNotEnought"),
              "Current drone is locked, please choose unlocked drone to continue.");
    EXPECT_EQ(SceneAfterTheFrame(), 0);
}

TEST_F(MapsAndModes, TheLanguageRefreshesTheTrackDisplay) {
    Track(4, 9);
    Start();
    // Changed behind the display, which still reads 4 until SetLanguage takes the number from the
    // store again.
    stage.store->SetInt(keys::kCurrentLvlType0MapA, 6);
    manager().SetLanguage("it");
    EXPECT_EQ(stage.Text("TextTrackNo"), "6");
    EXPECT_EQ(manager().costText, "Cost");
    EXPECT_EQ(stage.store->GetString(keys::kLanguage), "it");
}

}  // namespace
}  // namespace menu_test
