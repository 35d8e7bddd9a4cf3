#pragma once
// The completion panel of a race, on "GameManager": when the last gate is passed it fills the
// panel and counts it up frame by frame — the race time down from 04:00 on a bar that also shows
// the track's best time, then the place bonus, then the gold of the gates — and stores a new best
// time. After a claim the player's gold total counts up to its new value. The panel's texts speak
// the stored language.
//
//   SetUp                   the player's session, then SetLanguage with velkor_language
//   SetLanguage             one language's texts; UpdateControlsLanguage puts the quit question
//   ActivateAnimation       the race's time (whole seconds), gate gold and −1 (a race)
//   Update                  one count phase moves by one unit a frame: time, place bonus, gate
//                           gold; then, once claimed, the gold total
//   GetTimeText             minutes:seconds, two digits each at least
//   DoubleGold, SaveGold, AnimateOverall   the claim: doubled, stored, counted on the panel
//   SetLoadedImage, SetUnLoadedImage       the double-claim button available or not

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"
#include "game/flight/player_manager.h"
#include "game/gameplay_ui/complete_text_languages.h"
#include "game/racing/race_completion.h"

namespace velkor::gameplay_ui {

class CompleteTextAnimation final : public engine::Component, public racing::RaceCompletion {
public:
    CompleteTextAnimation();  // English texts

    // --- Steps and operations -------------------------------------------------------------------
    void SetUp() override;
    void Update() override;
    // Stores the code; "" and "en" give English, another of the nine its texts, anything else
    // keeps the texts as they are. Then UpdateControlsLanguage.
    void SetLanguage(std::string_view lang);
    void UpdateControlsLanguage();  // exitMessage on "TextQuit", the best time's label
    // `time` is the race time in whole seconds, `coins` the gate gold, `precise` −1 after a race
    // (any other value: a landing).
    void ActivateAnimation(int time, int coins, int precise) override;
    static std::string GetTimeText(float timeS);
    void DoubleGold();        // the claim twice over (the double-claim reward)
    void SaveGold();          // the claim onto velkor_goldAll and velkor_goldAllTime, saved at once
    void AnimateOverall();    // the gold total counts up once the other counts have ended
    void SetLoadedImage();    // the double-claim button shows revwardedVideoSprite, pressable
    void SetUnLoadedImage();  // … disabledVideoSprite, not pressable

    // --- Texts of the current language [English] ---------------------------------------------
    std::string timeText, coinsText, fastText, exitMessage, landingText;
    std::array<std::string, 3> placeTitles;  // the panel's title after 1st, 2nd and 3rd place
    std::string bestTimeLabel;               // by the best time

    // --- Counts ---------------------------------------------------------------------------------
    bool animationIsActive = false;  // from the first ActivateAnimation on
    bool timeAnimActive = false;
    bool fastAnimActive = false;
    bool preciseAnimActive = false;
    bool goldSessionAnimActive = false;
    int timeOverall = 0;  // race time, whole seconds
    int timeActual = 0;   // time shown
    int fastOverall = 0;  // place bonus
    int fastActual = 0;
    int preciseOverall = 0;  // gate gold
    int preciseActual = 0;
    int coinsOverall = 0;       // the claim: place bonus + gate gold (doubled by DoubleGold)
    int goldSessionActual = 0;  // gold total shown
    int goldSession = 0;        // gold total the last count runs to

    engine::Ref<flight::PlayerManager> player;  // the session of "drone" + velkor_currentDrone
    // The double-claim button's two looks, sprite names [configured with the scene].
    std::string revwardedVideoSprite, disabledVideoSprite;

    static constexpr int kTimeScale = 240;  // seconds that fill the time bar
    static constexpr int kFirstPlaceBonus = 200;
    static constexpr int kSecondPlaceBonus = 100;
    static constexpr float kUnavailableAlpha = 0.35f;  // what an unavailable claim carries

private:
    // The panel's widgets, found by name when the panel is filled.
    struct Panel {
        engine::Ref<engine::Text> timeHeader, fastHeader, coinsHeader, time, bestTime, fast, coins,
            claimDefault, claimDouble, goldTotal, placeTitle;
        engine::Ref<engine::Image> timeCurrent, timeBest, fastCurrent, coinsCurrent;
    };
    void UseTexts(const CompletionTexts& texts);
    void FindPanel();
    void CountTime();
    void CountFast();
    void CountPrecise();
    void CountGoldTotal();
    void ShowDoubleClaim(const std::string& sprite, bool pressable);

    Panel panel_;
};

// The gold a finishing place earns: 200 for 1st, 100 for 2nd, none otherwise.
int RacePlaceBonus(int place);

}  // namespace velkor::gameplay_ui
