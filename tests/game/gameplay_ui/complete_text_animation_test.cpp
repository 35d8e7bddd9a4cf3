// The completion panel: what it shows when a race ends, how it counts frame by frame, which best
// time it keeps under which key, the claims and their stored totals, and the rate prompt.

#include "game/gameplay_ui/complete_text_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "counting_allocator.h"
#include "game/core/stored_keys.h"
#include "game/racing/enemy_manager.h"
#include "panel_fixture.h"

namespace {

namespace keys = velkor::keys;
using velkor::gameplay_ui::CompleteTextAnimation;

class CompletionTest : public ::testing::Test {
protected:
    CompletionTest() { stage.Frame(); }  // set-ups: the session, then the panel's

    // Frames until the time, place-bonus and gate-gold counts have all ended.
    int CountToEnd() {
        // The result includes the closing frame of each count, on which its flag drops. The limit
        // of 5000 turns a count that never ends into a failed check instead of a hang. The gold
        // total's own count, goldSessionAnimActive, is not waited for.
        int frames = 0;
        while ((anim().timeAnimActive || anim().fastAnimActive || anim().preciseAnimActive) &&
               frames < 5000) {
            stage.Frame();
            ++frames;
        }
        return frames;
    }
    // The rivals that completed the track before the player: none for 1st, both for 3rd.
    void FinishAs(int place) {
        // Call this before ActivateAnimation, which settles the header and the bonus from the
        // rivals' state. A missing rival or pilot component fails the test here.
        const engine::ObjectRef rivals[] = {stage.parts.assembler->enemy1,
                                            stage.parts.assembler->enemy2};
        for (int i = 0; i < 2; ++i) {
            auto* pilot =
                rivals[i] ? rivals[i]->GetComponent<velkor::racing::EnemyManager>() : nullptr;
            ASSERT_NE(pilot, nullptr);
            // For place 1 the test is i < 0, so neither rival has finished; for place 2 only
            // enemy1 has; for place 3 both have.
            pilot->completed = i < place - 1;
        }
    }
    CompleteTextAnimation& anim() { return *stage.completion; }
    engine::SettingsStore& store() { return *stage.store; }

    panel_test::PanelStage stage;
};

TEST_F(CompletionTest, GetTimeTextWritesMinutesAndSecondsOfTwoDigitsAtLeast) {
    // Fractions of a second are cut, not rounded, so 59.9 stays at 00:59. Minutes grow past two
    // digits when needed (6000 s is 100 minutes), and a negative time reads as zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{75.0f, "01:15"}, {9.0f, "00:09"},     {240.0f, "04:00"}, {600.0f, "10:00"},
                 {59.9f, "00:59"}, {6000.0f, "100:00"}, {-3.0f, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CompleteTextAnimation::GetTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(CompletionTest, FirstIn75SecondsWith45GateGoldCountsTimeThenBonusThenGold) {
    FinishAs(1);
    anim().ActivateAnimation(75, 45, -1);
    EXPECT_EQ(stage.Text("TextTimeHeader"), "Time");
    EXPECT_EQ(stage.Text("TextFastHeader"), "1st");
    EXPECT_EQ(stage.Text("TextCoinsHeader"), "Coins");
    EXPECT_EQ(stage.Text("TextTime"), "00:00");
    EXPECT_FLOAT_EQ(stage.Fill("ImageTimeCurrent"), 1.0f);
    // The claim is already the full sum before any count has run: 200 for first place plus 45 of
    // gate gold.
    EXPECT_EQ(stage.Text("TextClaimDefault"), "245");
    EXPECT_EQ(stage.Text("TextClaimDouble"), "2x245");

    stage.Frame();
    // The time counts down from 240 seconds by one each frame, so the first frame gives 239, which
    // is 3 minutes 59. The bar is the shown time divided by 240.
    EXPECT_EQ(stage.Text("TextTime"), "03:59");
    EXPECT_FLOAT_EQ(stage.Fill("ImageTimeCurrent"), 239.0f / 240.0f);
    EXPECT_EQ(stage.Text("TextFast"), "0");  // one phase at a time

    // 164 more steps down to 75 and a frame that ends the time; 200 steps of bonus and its end;
    // 45 of gate gold and its end.
    EXPECT_EQ(CountToEnd(), 164 + 1 + 200 + 1 + 45 + 1);
    EXPECT_EQ(stage.Text("TextTime"), "01:15");
    // The time bar stops at the race's share of 240 seconds, while the bonus and gold bars below
    // end full.
    EXPECT_FLOAT_EQ(stage.Fill("ImageTimeCurrent"), 75.0f / 240.0f);
    EXPECT_EQ(stage.Text("TextFast"), "200");
    EXPECT_FLOAT_EQ(stage.Fill("ImageFastCurrent"), 1.0f);
    EXPECT_EQ(stage.Text("TextCoins"), "45");
    EXPECT_FLOAT_EQ(stage.Fill("ImageCoinsCurrent"), 1.0f);
}

TEST_F(CompletionTest, ThePlaceSetsTheHeaderAndTheBonus) {
    const struct {
        int place;
        const char* header;
        const char* bonus;
        float bar;
        const char* claim;
    } cases[] = {{1, "1st", "200", 1.0f, "245"},
                 {2, "2nd", "100", 1.0f, "145"},
                 {3, "3rd", "0", 0.0f, "45"}};
    // One panel serves all three places in turn, so each activation has to restart the counts and
    // replace the texts left by the previous place. Third place has no bonus, and its bar
    // therefore stays empty.
    for (const auto& c : cases) {
        FinishAs(c.place);
        anim().ActivateAnimation(75, 45, -1);
        EXPECT_EQ(stage.Text("TextFastHeader"), c.header);
        EXPECT_EQ(stage.Text("TextClaimDefault"), c.claim);
        CountToEnd();
        EXPECT_EQ(stage.Text("TextFast"), c.bonus) << c.place;
        EXPECT_FLOAT_EQ(stage.Fill("ImageFastCurrent"), c.bar) << c.place;
        EXPECT_EQ(stage.Text("TextCoins"), "45") << c.place;
    }
}

TEST_F(CompletionTest, CountingAllocatesNothing) {
    anim().ActivateAnimation(75, 45, -1);
    // Starting the total's count as well puts all four counts inside the measured updates. The
    // first three take 413 frames (166, 201 and 46) and the total another 245 steps, which fits in
    // 700.
    anim().AnimateOverall();
    // The loop calls the panel's Update directly, so work done by the rest of the scene cannot add
    // to the count.
    const std::size_t before = velkor_test::AllocationCount();
    for (int frame = 0; frame < 700; ++frame)
        anim().Update();
    EXPECT_EQ(velkor_test::AllocationCount(), before);
    // 1000 gold held at the start, plus 200 for first place and 45 from the gates.
    EXPECT_EQ(stage.Text("GoldTextSuccess"), "1245");  // every count ran to its end
}

TEST_F(CompletionTest, ALandingShowsTheLandingHeader) {
    // The third argument selects this header: -1 gives "Coins" in the tests above, 3 gives
    // "Landing".
    anim().ActivateAnimation(75, 45, 3);
    EXPECT_EQ(stage.Text("TextCoinsHeader"), "Landing");
}

TEST_F(CompletionTest, ARaceOver240SecondsShows0400WithAFullBar) {
    // 300 seconds lies above the 240 the count starts from, so there is nothing to count down. The
    // text and bar stay at their limit and the time phase is over within three frames.
    anim().ActivateAnimation(300, 10, -1);
    for (int frame = 0; frame < 3; ++frame) {
        stage.Frame();
        EXPECT_EQ(stage.Text("TextTime"), "04:00");
        EXPECT_FLOAT_EQ(stage.Fill("ImageTimeCurrent"), 1.0f);
    }
    EXPECT_FALSE(anim().timeAnimActive);
}

TEST_F(CompletionTest, TheBestTimeIsKeptByItsRules) {
    const std::string key = keys::TimeBest(3, 0, 0);  // track 3, race, map B
    // What is kept and what is shown can differ, because the label gives the best time from before
    // this finish. With 80 stored and a race of 75, the store moves to 75 while the label reads
    // 01:20. With nothing stored, the race's own time is shown, even when it is too short to be
    // kept.
    const struct {
        const char* what;
        int stored;  // 0: no key
        int time;
        int kept;
        const char* shown;
    } cases[] = {
        {"first finish", 0, 75, 75, "(01:15)"},
        {"faster", 80, 75, 75, "(01:20)"},
        {"equal", 75, 75, 75, "(01:15)"},
        {"slower", 60, 75, 60, "(01:00)"},
        {"first finish under 2 s", 0, 1, 0, "(00:01)"},
        {"a stored time below zero is none", -5, 75, 75, "(01:15)"},
    };
    for (const auto& c : cases) {
        store().SetInt(key, c.stored);
        anim().ActivateAnimation(c.time, 20, -1);
        EXPECT_EQ(store().GetInt(key), c.kept) << c.what;
        EXPECT_EQ(stage.Text("TextBestTime"), c.shown) << c.what;
        // The bar follows the same choice as the label: the earlier best if it is above zero, else
        // this race's time. For 80 stored that is 80/240, a third of the bar.
        const int best = c.stored > 0 ? c.stored : c.time;
        EXPECT_FLOAT_EQ(stage.Fill("ImageTimeBest"), best / 240.0f) << c.what;
    }
}

TEST_F(CompletionTest, BestTimesAreKeptPerTrackModeAndMap) {
    const struct {
        int track, mode, map;
        const char* key;
    } cases[] = {
        {3, 0, 0, "velkor_timeBest_trasa3_type0"},
        {3, 0, 1, "velkor_timeBest_trasa3_type0_MapA"},
        {3, 0, 2, "velkor_timeBest_trasa3_type0"},  // only 1 is map A
        {3, 1, 1, "velkor_timeBest_trasa3_type1_MapA"},
        {7, 0, 1, "velkor_timeBest_trasa7_type0_MapA"},
    };
    for (const auto& c : cases) {
        // Every case gets its own empty store, so a key written by an earlier case can neither
        // satisfy nor spoil the HasKey checks.
        auto fresh = engine::SettingsStore::InMemory();
        auto o = panel_test::PanelStage::Race();
        o.track = c.track;
        panel_test::PanelStage own(o, std::move(fresh));
        // Mode and map are stored before the first frame, since the set-ups run in that frame.
        own.store->SetInt(keys::kGameMode, c.mode);
        own.store->SetInt(keys::kCurrentMap, c.map);
        own.Frame();
        own.completion->ActivateAnimation(90, 0, -1);
        EXPECT_EQ(own.store->GetInt(c.key), 90) << c.key;
        // Two of the cases share one key, so the others are told apart by the key's text and not
        // by their index.
        for (const auto& other : cases)
            if (std::string(other.key) != c.key) {
                EXPECT_FALSE(own.store->HasKey(other.key)) << c.key << " touched " << other.key;
            }
    }
}

TEST_F(CompletionTest, ThePlainClaimStoresBothTotalsAndCountsTheGoldAfterTheOtherCounts) {
    // The process id in the name keeps test runs going on at the same time from sharing a file. A
    // leftover is removed first, and the inner block closes the stores before the file is removed
    // again.
    const auto file = std::filesystem::temp_directory_path() /
                      ("velkor_claim_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        panel_test::PanelStage own(panel_test::PanelStage::Race(),
                                   engine::SettingsStore::Open(file));
        own.store->SetInt(keys::kGoldAllTime, 5000);
        own.Frame();
        // FinishAs works on the fixture's stage, so the rivals of this separate stage are set by
        // hand; with neither finished, the player is first.
        for (const engine::ObjectRef& rival :
             {own.parts.assembler->enemy1, own.parts.assembler->enemy2})
            rival->GetComponent<velkor::racing::EnemyManager>()->completed = false;
        own.completion->ActivateAnimation(75, 45, -1);  // 1st: 200 + 45
        own.controls->OnClickClaim();
        // The claim adds 245 to both totals: 1000 becomes 1245 and 5000 becomes 5245. The store
        // has its final values at once, before a single counting frame has run.
        EXPECT_EQ(own.store->GetInt(keys::kGoldAll), 1245);
        EXPECT_EQ(own.store->GetInt(keys::kGoldAllTime), 5245);
        // Saved at once: a second look at the file finds the claim.
        auto reread = engine::SettingsStore::Open(file);
        EXPECT_EQ(reread->GetInt(keys::kGoldAll), 1245);
        EXPECT_EQ(reread->GetInt(keys::kGoldAllTime), 5245);

        engine::Text& total = own.Get<engine::Text>("GoldTextSuccess");
        // The marker text shows that the total is not written at all while any of the three other
        // counts is active.
        total.SetText("before");
        while (own.completion->preciseAnimActive || own.completion->timeAnimActive ||
               own.completion->fastAnimActive) {
            own.Frame();
            ASSERT_EQ(total.GetText(), "before");
        }
        // The total climbs by one each frame from the gold held before the claim, so the first
        // step reads 1001. Another 243 give 1244, and the last five cover the final step and the
        // end of the count.
        own.Frame();
        EXPECT_EQ(total.GetText(), "1001");
        own.Frames(243);
        EXPECT_EQ(total.GetText(), "1244");
        own.Frames(5);
        EXPECT_EQ(total.GetText(), "1245");
        EXPECT_FALSE(own.completion->goldSessionAnimActive);
    }
    std::filesystem::remove(file);
}

TEST_F(CompletionTest, TheDoubleClaimDoublesWhatIsStoredAndCounted) {
    FinishAs(1);
    anim().ActivateAnimation(75, 45, -1);
    ASSERT_EQ(anim().coinsOverall, 245);
    // Doubling has to come before saving and counting, as both use the doubled sum: 245 becomes
    // 490, and 1000 + 490 is what gets stored and shown.
    anim().DoubleGold();
    EXPECT_EQ(anim().coinsOverall, 490);
    EXPECT_EQ(anim().goldSession, 1000 + 490);
    anim().SaveGold();
    anim().AnimateOverall();
    EXPECT_EQ(store().GetInt(keys::kGoldAll), 1490);
    EXPECT_EQ(store().GetInt(keys::kGoldAllTime), 490);
    CountToEnd();
    // 490 steps are needed to count from 1000 to 1490; the few extra frames let the count finish.
    stage.Frames(495);
    EXPECT_EQ(stage.Text("GoldTextSuccess"), "1490");
}

TEST_F(CompletionTest, StoredGoldNearTheLimitDoesNotWrapRound) {
    // Only 47 more fit below the largest 32-bit int. The doubled claim is 2 x (200 + 400) = 1200,
    // so the sum has to stop at 2147483647; wrapped round, it would turn negative.
    store().SetInt(keys::kGoldAll, 2147483600);
    anim().ActivateAnimation(75, 400, -1);
    anim().DoubleGold();
    anim().SaveGold();
    EXPECT_EQ(store().GetInt(keys::kGoldAll), 2147483647);
    EXPECT_GT(anim().goldSession, 0);
}

TEST_F(CompletionTest, TheDoubleClaimButtonShowsWhetherAVideoIsReady) {
    auto& image = stage.Get<engine::Image>("ButtonClaimDouble");
    auto& button = stage.Get<engine::Button>("ButtonClaimDouble");
    anim().SetLoadedImage();
    EXPECT_EQ(image.SpriteName(), "video");
    EXPECT_TRUE(button.Interactable());
    anim().SetUnLoadedImage();
    EXPECT_EQ(image.SpriteName(), "no_video");
    EXPECT_FALSE(button.Interactable());
    // No video service yet: the end of a race leaves it unavailable.
    anim().ActivateAnimation(75, 45, -1);
    EXPECT_FALSE(button.Interactable());
}

TEST_F(CompletionTest, TheRatePromptOpensOnTheFirstOfEveryThreePlays) {
    // The prompt opens when the play count leaves a remainder of 1 on division by 3, so 1, 4 and 7
    // open it. An answer already stored under kRated keeps it shut even then.
    const struct {
        int playClicked, rated;
        bool opens;
    } cases[] = {{1, 0, true},  {4, 0, true},  {7, 0, true},  {2, 0, false},
                 {3, 0, false}, {6, 0, false}, {1, 1, false}, {4, 1, false}};
    for (const auto& c : cases) {
        // The prompt is closed before each case; otherwise one opened by the previous case would
        // still be showing.
        stage.controls->HideDialogRate();
        store().SetInt(keys::kPlayClicked, c.playClicked);
        store().SetInt(keys::kRated, c.rated);
        anim().ActivateAnimation(75, 45, -1);
        EXPECT_EQ(stage.Shown("DialogRate"), c.opens) << c.playClicked << " " << c.rated;
        EXPECT_EQ(stage.Shown("ButtonRateYes"), c.opens) << c.playClicked << " " << c.rated;
    }
}

TEST_F(CompletionTest, TheLanguagesTextsAndTheQuitQuestion) {
    EXPECT_EQ(stage.quit->GetText(), "Quit to main menu?");  // set-up with no stored language
    // The order matters: "pt" comes straight after "fr", so the French texts are the ones that
    // stay. The unknown code is stored all the same, and an empty code gives the English texts.
    const struct {
        const char* code;
        const char* time;
        const char* coins;
    } cases[] = {{"jp", "時間", "コイン"}, {"ru", "время", "Монеты"}, {"fr", "Temps", "Or"},
                 {"pt", "Temps", "Or"},  // none of the nine: the texts stay
                 {"", "Time", "Coins"},    {"kr", "타임", "코인"},    {"en", "Time", "Coins"}};
    for (const auto& c : cases) {
        anim().SetLanguage(c.code);
        EXPECT_EQ(store().GetString(keys::kLanguage), c.code);
        EXPECT_EQ(anim().timeText, c.time) << c.code;
        EXPECT_EQ(anim().coinsText, c.coins) << c.code;
        EXPECT_EQ(stage.quit->GetText(), anim().exitMessage) << c.code;
    }
    anim().SetLanguage("fr");
    // The French question is joined with no-break spaces, so the same words with ordinary spaces
    // would not match.
    EXPECT_EQ(stage.quit->GetText(), "Quitter\u00A0vers\u00A0le\u00A0menu\u00A0principal\u00A0?");
    anim().ActivateAnimation(75, 45, -1);
    // The header is checked after a new activation, which is when the panel writes its headers.
    EXPECT_EQ(stage.Text("TextTimeHeader"), "Temps");
}

}  // namespace
