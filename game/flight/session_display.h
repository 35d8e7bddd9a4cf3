#pragma once
// The session's texts on the interface, a part of the session component: the race time, the
// gold, the loading cover, the big centre message (the countdown and each gate's number), the
// race place and what the fail panel says. It writes only what the session tells it to.
//
//   Bind               the centre message (tag "RewardText") and its animation, the race time's
//                      text (tag "Timer"); the other texts are looked up when they are written
//   ShowRaceTime       the race time in the timer's text; ResetRaceTime: "00:00"
//   HideRaceTime       free flight: the timer's text and the plate it is drawn on off
//   ShowGold           the total in the text tagged "Gold" and in "GoldTextSuccess"
//   ShowLoadingCover   the image "LoadingUzsklanda" with its "LoadingText"
//   ShowRewardText     the centre message, animated; ShowRewardNumber a number in it;
//                      RewardAnimating while its animation plays
//   ShowPlace          "1st", "2nd" or "3rd" in the place text
//   ShowCrash          the fail panel's message and title after a crash
//
// Numbers are written without the heap, so a steady frame allocates nothing.

#include <cstddef>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/flight/interface_ref.h"
#include "game/flight/reward_animation.h"

namespace velkor::flight {

// The race time as the timer shows it: whole minutes (any number of them) and whole seconds, each
// at least two digits: 65.4 → "01:05", 6000 → "100:00". Negative or non-finite times show 00:00.
struct RaceTimeText {
    char text[24] = {};
    std::size_t size = 0;
    std::string_view View() const { return {text, size}; }
};
RaceTimeText FormatRaceTime(float seconds);

class SessionDisplay {
public:
    void Bind(engine::Scene& scene);

    void ShowRaceTime(float seconds);
    void ResetRaceTime();
    void HideRaceTime();
    void ShowGold(int goldAll);
    void ShowLoadingCover(bool show);
    void ShowRewardText(std::string_view text);
    void ShowRewardNumber(int number);
    bool RewardAnimating() const;
    void ShowPlace(int place);
    // After a contact the crash message becomes `crashText` and the title "Crashed!" shows;
    // after an empty battery the message the texts put there stands in the title's place.
    void ShowCrash(bool contact, std::string_view crashText);

    // Handed over by the drone assembler before set-up.
    engine::Ref<engine::Text> playerPositionText;  // the race place ("TextPlayerPlace")

private:
    engine::Scene* scene_ = nullptr;
    engine::Ref<engine::Text> rewardText_;          // of the object tagged "RewardText"
    InterfaceRef<RewardAnimation> rewardTextAnim_;  // … its animation
    engine::Ref<engine::Text> timeText_;            // of the object tagged "Timer"
};

}  // namespace velkor::flight
