/*
 * Writes session values into interface texts and images and starts the centre message's animation.
 * Bind stores the scene and looks up the timer, the message and its animation once; the gold,
 * cover and fail panel methods search the stored scene at each call and do nothing while it is
 * null. A missing object or component turns a write into a no-op rather than an error. Numbers are
 * formatted in stack buffers and passed on as string views, so a buffer has to outlive the call
 * that reads it.
 */
#include "game/flight/session_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/shared_types.h"

namespace velkor::flight {
namespace {

// The first three are tags for FindWithTag, the other five object names for Find; the two lookups
// are not interchangeable.
constexpr std::string_view kRewardTextTag = "RewardText";
constexpr std::string_view kTimerTag = "Timer";
constexpr std::string_view kGoldTag = "Gold";
constexpr std::string_view kGoldTextSuccess = "GoldTextSuccess";
constexpr std::string_view kTextCrash = "TextCrash";
constexpr std::string_view kFailTitle = "TextFailTitle";
constexpr std::string_view kLoadingCover = "LoadingUzsklanda";
constexpr std::string_view kLoadingText = "LoadingText";

template <class T>
T* ComponentOf(const engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void SetText(engine::GameObject* object, std::string_view text) {
    if (auto* label = ComponentOf<engine::Text>(object)) label->SetText(text);
}

// Two digits at least, like the timer shows them.
std::size_t AppendTwoDigits(char* out, std::size_t room, long long value) {
    const int written = std::snprintf(out, room, "%02lld", value);
    // snprintf returns the length it wanted, which may exceed the buffer, hence the cap; room must
    // be at least 1 or room - 1 wraps around.
    return written > 0 ? std::min(static_cast<std::size_t>(written), room - 1) : 0;
}

// View points into this object's own digits, so it is valid only while the Decimal lives; 16 bytes
// hold even "-2147483648" and its terminator.
struct Decimal {
    char digits[16];
    int size;
    explicit Decimal(int value) : size(std::snprintf(digits, sizeof digits, "%d", value)) {}
    std::string_view View() const {
        return {digits, size > 0 ? static_cast<std::size_t>(size) : 0};
    }
};

}  // namespace

RaceTimeText FormatRaceTime(float seconds) {
    // A time beyond any real race (or not a number) is shown as the nearest sane one.
    constexpr float kLongest = 1.0e9f;
    // The finite test comes first because clamp passes NaN through, and converting NaN to an
    // integer is undefined; infinity therefore gives 0, not kLongest.
    const float t = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongest) : 0.0f;
    const auto minutes = static_cast<long long>(t / 60.0f);
    // Both casts cut fractions off: 65.4 gives 1 minute and 5.4, shown as 5 seconds.
    const auto secs = static_cast<long long>(t - static_cast<float>(minutes) * 60.0f);
    RaceTimeText out;
    out.size = AppendTwoDigits(out.text, sizeof out.text, minutes);
    // The colon replaces the terminator, and there is room for it: kLongest gives 8 minute digits,
    // so the text needs at most 11 of the 24 characters.
    out.text[out.size++] = ':';
    out.size += AppendTwoDigits(out.text + out.size, sizeof out.text - out.size, secs);
    return out;
}

void SessionDisplay::Bind(engine::Scene& scene) {
    scene_ = &scene;
    engine::GameObject* reward = scene.FindWithTag(kRewardTextTag);
    rewardText_ = ComponentOf<engine::Text>(reward);
    rewardTextAnim_ = InterfaceRef<RewardAnimation>(reward);
    timeText_ = ComponentOf<engine::Text>(scene.FindWithTag(kTimerTag));
}

// --- The race time -------------------------------------------------------------------------------

void SessionDisplay::ShowRaceTime(float seconds) {
    if (engine::Text* text = timeText_.Get()) text->SetText(FormatRaceTime(seconds).View());
}

void SessionDisplay::ResetRaceTime() {
    if (engine::Text* text = timeText_.Get()) text->SetText("00:00");
}

void SessionDisplay::HideRaceTime() {
    engine::Text* text = timeText_.Get();
    if (!text) return;
    text->SetEnabled(false);
    // The plate is an Image on the timer text's own object; nothing in this class enables either
    // again.
    if (auto* plate = text->Object().GetComponent<engine::Image>()) plate->SetEnabled(false);
}

// --- Gold, cover, place --------------------------------------------------------------------------

void SessionDisplay::ShowGold(int goldAll) {
    if (!scene_) return;
    const Decimal text(goldAll);
    SetText(scene_->FindWithTag(kGoldTag), text.View());
    SetText(scene_->Find(kGoldTextSuccess), text.View());
}

void SessionDisplay::ShowLoadingCover(bool show) {
    if (!scene_) return;
    if (auto* cover = ComponentOf<engine::Image>(scene_->Find(kLoadingCover)))
        cover->SetEnabled(show);
    if (auto* text = ComponentOf<engine::Text>(scene_->Find(kLoadingText))) text->SetEnabled(show);
}

void SessionDisplay::ShowPlace(int place) {
    if (engine::Text* text = playerPositionText.Get()) text->SetText(RacePlaceText(place));
}

// --- The centre message --------------------------------------------------------------------------

void SessionDisplay::ShowRewardText(std::string_view text) {
    if (engine::Text* label = rewardText_.Get()) label->SetText(text);
    if (RewardAnimation* animation = rewardTextAnim_.Get()) animation->ActivateAnimation();
}

void SessionDisplay::ShowRewardNumber(int number) {
    // The temporary Decimal lives until the whole call has returned, so the view stays valid
    // inside ShowRewardText.
    ShowRewardText(Decimal(number).View());
}

bool SessionDisplay::RewardAnimating() const {
    const RewardAnimation* animation = rewardTextAnim_.Get();
    return animation && animation->IsAnimActive();
}

// --- The fail panel ------------------------------------------------------------------------------

void SessionDisplay::ShowCrash(bool contact, std::string_view crashText) {
    if (!scene_) return;
    // Without a contact the message is left as it stands and only the title is switched off.
    if (contact) SetText(scene_->Find(kTextCrash), crashText);
    if (auto* title = ComponentOf<engine::Text>(scene_->Find(kFailTitle)))
        title->SetEnabled(contact);
}

}  // namespace velkor::flight
