/*
 * Fills the completion panel once and then plays it forward one step per Update. SetUp resolves
 * the player and the language; ActivateAnimation looks up the widgets, works out place bonus, best
 * time and claim, and arms the first count. The counts then pass control along through boolean
 * flags: time, place bonus, gate gold, and last the gold total, whose flag a claim raises.
 * coinsOverall carries the claim from ActivateAnimation, through DoubleGold if that is called, to
 * SaveGold, which adds it to the stored gold.
 */
#include "game/gameplay_ui/complete_text_animation.h"

#include <charconv>
#include <climits>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/drone_manager.h"
#include "game/gameplay_ui/complete_text_languages.h"
#include "game/gameplay_ui/gameplay_controls.h"

namespace velkor::gameplay_ui {
namespace {

// Gold totals come from the store, which may hold anything: sums saturate instead of wrapping.
int AddClamped(int a, int b) {
    // Summed in long long because int overflow is undefined; INT_MAX + 200 comes back as INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// A whole number as text, without touching the heap.
struct NumberText {
    char text[16];
    std::size_t size;
    // Points into this object: Decimal(n).View() is good only until the end of the full
    // expression, so keep the NumberText or copy the text to hold it longer.
    std::string_view View() const { return {text, size}; }
};
NumberText Decimal(int value) {
    NumberText out{};
    out.size = static_cast<std::size_t>(
        std::to_chars(out.text, out.text + sizeof out.text, value).ptr - out.text);
    return out;
}

void Put(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void Fill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

// A part's share of its whole, 0 when there is nothing to share.
float Share(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

template <class T>
T* Named(const engine::Scene& scene, std::string_view name) {
    engine::GameObject* object = scene.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

int RacePlaceBonus(int place) {
    switch (place) {
        case 1:
            return CompleteTextAnimation::kFirstPlaceBonus;
        case 2:
            return CompleteTextAnimation::kSecondPlaceBonus;
        // Third place has a title but no gold, and place 0, used when no DroneManager is found,
        // lands here too.
        default:
            return 0;
    }
}

// --- Set-up and language -------------------------------------------------------------------------

CompleteTextAnimation::CompleteTextAnimation() {
    // Gives every text a value before SetUp runs, and stays in force if the stored language code
    // is unknown.
    UseTexts(EnglishCompletionTexts());
}

void CompleteTextAnimation::UseTexts(const CompletionTexts& texts) {
    timeText = texts.timeText;
    coinsText = texts.coinsText;
    fastText = texts.fastText;
    exitMessage = texts.exitMessage;
    landingText = texts.landingText;
    for (std::size_t i = 0; i < placeTitles.size(); ++i)
        placeTitles[i] = texts.placeTitles[i];
    bestTimeLabel = texts.bestTimeLabel;
}

// Without the drone object `player` stays unset and ActivateAnimation falls back to track 0. The
// language goes through SetLanguage, so the code just read is also written back.
void CompleteTextAnimation::SetUp() {
    const engine::SettingsStore& store = Platform().Store();
    if (engine::GameObject* drone =
            GetScene().Find(DroneObjectName(store.GetInt(keys::kCurrentDrone))))
        player = drone->GetComponent<flight::PlayerManager>();
    SetLanguage(store.GetString(keys::kLanguage));
    SetUnLoadedImage();  // no video has loaded yet
}

void CompleteTextAnimation::SetLanguage(std::string_view lang) {
    Platform().Store().SetString(keys::kLanguage, lang);
    if (const CompletionTexts* texts = CompletionTextsFor(lang)) UseTexts(*texts);
    UpdateControlsLanguage();
}

// Writes just the two labels that ActivateAnimation leaves alone; the headers and the place title
// pick up a new language at the next activation.
void CompleteTextAnimation::UpdateControlsLanguage() {
    if (engine::Text* quit = Named<engine::Text>(GetScene(), "TextQuit"))
        quit->SetText(exitMessage);
    if (engine::Text* label = Named<engine::Text>(GetScene(), "TextBestTimeLabel"))
        label->SetText(bestTimeLabel);
}

// --- The race's end ------------------------------------------------------------------------------

void CompleteTextAnimation::FindPanel() {
    const engine::Scene& scene = GetScene();
    const auto text = [&](std::string_view name) { return Named<engine::Text>(scene, name); };
    const auto image = [&](std::string_view name) { return Named<engine::Image>(scene, name); };
    panel_.timeHeader = text("TextTimeHeader");
    panel_.fastHeader = text("TextFastHeader");
    panel_.coinsHeader = text("TextCoinsHeader");
    panel_.time = text("TextTime");
    panel_.bestTime = text("TextBestTime");
    panel_.fast = text("TextFast");
    panel_.coins = text("TextCoins");
    panel_.claimDefault = text("TextClaimDefault");
    panel_.claimDouble = text("TextClaimDouble");
    panel_.goldTotal = text("GoldTextSuccess");
    panel_.placeTitle = text("TextPlaceTitle");
    panel_.timeCurrent = image("ImageTimeCurrent");
    panel_.timeBest = image("ImageTimeBest");
    panel_.fastCurrent = image("ImageFastCurrent");
    panel_.coinsCurrent = image("ImageCoinsCurrent");
}

void CompleteTextAnimation::ActivateAnimation(int time, int coins, int precise) {
    engine::SettingsStore& store = Platform().Store();
    engine::Scene& scene = GetScene();
    // Must come before the first Put or Fill: they skip empty references, so without it a first
    // activation would leave the panel unfilled.
    FindPanel();
    // A race time below zero cannot happen; shown and stored as no time at all.
    if (time < 0) time = 0;

    // Seam: the interstitial placement (OstrelRun on "Internal") is asked for an ad here once
    // the quality calibration has run and the age and consent answers are stored.

    if (store.GetInt(keys::kPlayClicked) % 3 == 1 && store.GetInt(keys::kRated) == 0)
        if (auto* controls = Named<GameplayControls>(scene, "Internal")) controls->ShowDialogRate();

    Put(panel_.timeHeader, timeText);
    Put(panel_.fastHeader, fastText);

    animationIsActive = true;
    timeAnimActive = true;
    timeOverall = time;
    timeActual = kTimeScale;
    fastActual = 0;
    preciseActual = 0;

    const int track = player.Get() ? player.Get()->GetCurrentTrasa() : 0;
    const std::string bestKey =
        keys::TimeBest(track, store.GetInt(keys::kGameMode), store.GetInt(keys::kCurrentMap));
    int best = store.GetInt(bestKey);
    // A stored best below zero is no time a race can take: it counts as none.
    if (best < 0) best = 0;

    auto* drones = Named<flight::DroneManager>(scene, "GameManager");
    const int place = drones ? drones->GetCurrentPositionFinish() : 0;
    if (const std::string_view shown = RacePlaceText(place); !shown.empty())
        Put(panel_.fastHeader, shown);
    // Guards the index into placeTitles: places from kFirstPlace to two beyond it give 0 to 2, and
    // any other puts an empty title, clearing one left by an earlier race.
    const bool placed = place >= kFirstPlace && place <= kFirstPlace + 2;
    Put(panel_.placeTitle,
        placed ? std::string_view(placeTitles[static_cast<std::size_t>(place - kFirstPlace)]) : "");
    const int bonus = RacePlaceBonus(place);
    fastOverall = bonus;

    // With no best on record this race supplies it, so a first finish of 83 shows (01:23) as best
    // and passes the best >= time test below, which stores 83. With 70 on record, 83 fails that
    // test and 70 stays. The panel text is built before the store is written, so it shows the best
    // as it stood.
    if (best == 0) best = time;
    const std::string bestText = "(" + GetTimeText(static_cast<float>(best)) + ")";
    Put(panel_.bestTime, bestText);

    Fill(panel_.timeCurrent, 1.0f);
    Fill(panel_.timeBest, Share(best, kTimeScale));
    Fill(panel_.coinsCurrent, 0.0f);
    Fill(panel_.fastCurrent, 0.0f);
    Put(panel_.time, "00:00");
    Put(panel_.coins, "0");
    Put(panel_.fast, "0");

    preciseOverall = coins;
    Put(panel_.coinsHeader, precise == -1 ? coinsText : landingText);

    coinsOverall = AddClamped(bonus, coins);
    Put(panel_.claimDefault, Decimal(coinsOverall).View());
    const std::string doubled = "2x" + std::string(Decimal(coinsOverall).View());
    Put(panel_.claimDouble, doubled);

    // Seam: when the rewarded video of OstrelRewardGameplay on "Internal" has loaded, the
    // double claim becomes available here (SetLoadedImage).

    if (best >= time && best >= 2) store.SetInt(bestKey, time);

    // The stored gold is only read here; the claim goes into the count's target, say 500 + 230 =
    // 730, and reaches the store in SaveGold.
    goldSessionActual = store.GetInt(keys::kGoldAll);
    goldSession = AddClamped(goldSessionActual, coinsOverall);
}

// --- The counts ----------------------------------------------------------------------------------

void CompleteTextAnimation::Update() {
    if (!animationIsActive) return;
    // One phase per frame, in this order, so a gold total flag raised early by a claim waits until
    // the three counts before it are done.
    if (timeAnimActive) {
        CountTime();
    } else if (fastAnimActive) {
        CountFast();
    } else if (preciseAnimActive) {
        CountPrecise();
    } else if (goldSessionAnimActive) {
        CountGoldTotal();
    }
}

void CompleteTextAnimation::CountTime() {
    // A race time of 83 takes 157 frames from 240, then one more that moves nothing and hands over
    // to the bonus count.
    if (timeOverall < timeActual) {
        --timeActual;
    } else {
        timeAnimActive = false;
        fastAnimActive = true;
    }
    Put(panel_.time, flight::FormatRaceTime(static_cast<float>(timeActual)).View());
    Fill(panel_.timeCurrent, Share(timeActual, kTimeScale));
}

void CompleteTextAnimation::CountFast() {
    // A bonus of 0 ends the phase on its first frame, with the bar empty because Share gives 0 for
    // a whole of 0.
    if (fastActual < fastOverall) {
        ++fastActual;
    } else {
        fastAnimActive = false;
        preciseAnimActive = true;
    }
    Put(panel_.fast, Decimal(fastActual).View());
    Fill(panel_.fastCurrent, Share(fastActual, fastOverall));
}

// Last of the automatic counts: it raises no further flag, since the gold total waits for the
// claim.
void CompleteTextAnimation::CountPrecise() {
    if (preciseActual < preciseOverall)
        ++preciseActual;
    else
        preciseAnimActive = false;
    Put(panel_.coins, Decimal(preciseActual).View());
    Fill(panel_.coinsCurrent, Share(preciseActual, preciseOverall));
}

void CompleteTextAnimation::CountGoldTotal() {
    if (goldSessionActual < goldSession)
        ++goldSessionActual;
    else
        goldSessionAnimActive = false;
    Put(panel_.goldTotal, Decimal(goldSessionActual).View());
}

std::string CompleteTextAnimation::GetTimeText(float timeS) {
    return std::string(flight::FormatRaceTime(timeS).View());
}

// --- The claim -----------------------------------------------------------------------------------

void CompleteTextAnimation::DoubleGold() {
    // The target is set before coinsOverall doubles; the other way round would count the claim
    // four times. It relies on goldSessionActual still holding the total before the claim: 500
    // with a claim of 130 gives 760. Call it before SaveGold, which stores coinsOverall as it
    // finds it.
    goldSession = AddClamped(goldSessionActual, AddClamped(coinsOverall, coinsOverall));
    coinsOverall = AddClamped(coinsOverall, coinsOverall);
}

void CompleteTextAnimation::SaveGold() {
    engine::SettingsStore& store = Platform().Store();
    // Adds to the stored total read afresh, not to goldSessionActual, which moves while the panel
    // counts. Every call adds the claim again, so call it once per claim.
    store.SetInt(keys::kGoldAll, AddClamped(store.GetInt(keys::kGoldAll), coinsOverall));
    store.SetInt(keys::kGoldAllTime, AddClamped(store.GetInt(keys::kGoldAllTime), coinsOverall));
    store.Save();
}

void CompleteTextAnimation::AnimateOverall() {
    goldSessionAnimActive = true;
}

// An unavailable claim must look it: its face takes the button's greyed tint, and what it carries
// (the coin, the claim, the "AD" mark) fades with it.
void CompleteTextAnimation::ShowDoubleClaim(const std::string& sprite, bool pressable) {
    engine::GameObject* button = GetScene().Find("ButtonClaimDouble");
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
    if (auto* press = button->GetComponent<engine::Button>()) press->SetInteractable(pressable);
    // Alpha is set, not multiplied, so repeated calls don't fade the children further, and red,
    // green and blue keep their values.
    const float alpha = pressable ? 1.0f : kUnavailableAlpha;
    for (engine::GameObject* child : button->Children()) {
        if (auto* image = child->GetComponent<engine::Image>()) {
            engine::Color c = image->GetColor();
            c.a = alpha;
            image->SetColor(c);
        }
        if (auto* text = child->GetComponent<engine::Text>()) {
            engine::Color c = text->GetColor();
            c.a = alpha;
            text->SetColor(c);
        }
    }
}

void CompleteTextAnimation::SetLoadedImage() {
    ShowDoubleClaim(revwardedVideoSprite, true);
}

void CompleteTextAnimation::SetUnLoadedImage() {
    ShowDoubleClaim(disabledVideoSprite, false);
}

}  // namespace velkor::gameplay_ui
