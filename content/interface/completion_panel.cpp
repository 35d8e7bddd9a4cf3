#include "content/interface/completion_panel.h"

#include <utility>
#include <vector>

#include "content/interface/panel_style.h"
#include "engine/ui/widgets.h"
#include "game/gameplay_ui/widget_visibility.h"

namespace velkor::content {
namespace {

using engine::RectDef;
using engine::TextAnchor;
using engine::Vec2;
using namespace panel_style;

using Controls = engine::Ref<gameplay_ui::GameplayControls>;

constexpr float kBarWidth = 380.0f;
constexpr float kBarHeight = 30.0f;
constexpr float kBarX = 10.0f;  // the bars' middle, from the panel's middle

RectDef Middle(Vec2 position, Vec2 size) {
    return RectDef::At({0.5f, 0.5f}, position, size);
}

// A bar: a dark track with the filled image over it, inset a little.
engine::Image& Bar(engine::Scene& scene, engine::GameObject& panel, std::string_view fill, float y,
                   float height, engine::Color color) {
    engine::Image& track =
        engine::CreateImage(scene, panel, "BarTrack", Middle({kBarX, y}, {kBarWidth, height}),
                            "bar", kTrack, engine::ImageType::Sliced);
    engine::Image& bar = engine::CreateImage(scene, track.Object(), fill, RectDef::Fill(4.0f), "",
                                             color, engine::ImageType::Filled);
    bar.SetFillAmount(0.0f);
    return bar;
}

// One row: its header on the left, its bar, its count on the right.
void Row(engine::Scene& scene, engine::GameObject& panel, float y, std::string_view header,
         std::string_view fill, std::string_view count, engine::Color color) {
    engine::CreateText(scene, panel, header, Middle({-290.0f, y}, {200.0f, 56.0f}), "", 32,
                       TextAnchor::MiddleLeft, kDimText)
        .SetBestFit(true, 16);
    Bar(scene, panel, fill, y, kBarHeight, color);
    engine::CreateText(scene, panel, count, Middle({305.0f, y}, {170.0f, 56.0f}), "0", 40,
                       TextAnchor::MiddleRight, kText);
}

// The claims, and the restart and menu buttons that take their place; returns the keys' first
// choices among them: the plain claim, then (once claimed) the restart.
std::vector<engine::Ref<engine::Selectable>> Claims(
    engine::Scene& scene, engine::GameObject& panel, const Controls& controls,
    engine::Ref<gameplay_ui::ScaleAnimation> pulse) {
    constexpr float y = -210.0f;
    const Vec2 size{320.0f, 112.0f};
    engine::WidgetStyle claimStyle;
    claimStyle.face = kClaim;
    engine::Button& plain = engine::CreateButton(
        scene, panel, "ButtonClaimDefault", Middle({-180.0f, y}, size), "",
        [controls, pulse] {
            if (auto* c = controls.Get()) c->OnClickClaim();
            if (auto* p = pulse.Get()) p->ActivateAnimation("ImageGoldSuccess");
        },
        claimStyle);
    engine::CreateImage(scene, plain.Object(), "ImageCoinsClaimDefault",
                        Middle({-95.0f, 0.0f}, Vec2{64.0f}), "coin");
    engine::CreateText(scene, plain.Object(), "TextClaimDefault",
                       Middle({35.0f, 0.0f}, {190.0f, 80.0f}), "0", 48, TextAnchor::MiddleCenter,
                       kText);

    // The double claim waits for a loaded video: until one is, it shows its unavailable look, a
    // grey face (the button's own tint while it cannot be pressed); the completion panel fades
    // what it carries.
    engine::WidgetStyle doubleStyle;
    doubleStyle.face = kText;
    engine::Button& doubled = engine::CreateButton(
        scene, panel, "ButtonClaimDouble", Middle({180.0f, y}, size), "",
        [controls] {
            if (auto* c = controls.Get()) c->OnClickClaimDouble();
        },
        doubleStyle);
    doubled.SetColors(
        {.normal = kHighlight,
         .pressed = {kHighlight.r * 0.78f, kHighlight.g * 0.78f, kHighlight.b * 0.78f, 1.0f},
         .selected = kHighlight,
         .disabled = kUnavailable});
    doubled.Object().GetComponent<engine::Image>()->SetSprite(kVideoMissingSprite);
    doubled.SetInteractable(false);
    engine::CreateText(scene, doubled.Object(), "TextClaimDoubleAd",
                       RectDef::At({0.0f, 1.0f}, {14.0f, -6.0f}, {60.0f, 28.0f}), "AD", 20,
                       TextAnchor::UpperLeft, kGold);
    engine::CreateImage(scene, doubled.Object(), "ImageCoinsClaimDouble",
                        Middle({-95.0f, 0.0f}, Vec2{64.0f}), "coin");
    engine::CreateText(scene, doubled.Object(), "TextClaimDouble",
                       Middle({35.0f, 0.0f}, {190.0f, 80.0f}), "2x0", 48, TextAnchor::MiddleCenter,
                       kText);

    // After a claim: the same race again, or the menu.
    engine::Button& restart =
        IconButton(scene, panel, "ButtonRestartSuccess", Middle({-110.0f, y}, {180.0f, 112.0f}),
                   "restart", [controls] {
                       if (auto* c = controls.Get()) c->OnRestartClick();
                   });
    IconButton(scene, panel, "ButtonMenuSuccess", Middle({110.0f, y}, {180.0f, 112.0f}), "home",
               [controls] {
                   if (auto* c = controls.Get()) c->OnQuitYesClick();
               });
    gameplay_ui::ShowWidget(scene, "ButtonRestartSuccess", false);
    gameplay_ui::ShowWidget(scene, "ButtonMenuSuccess", false);
    return {&plain, &restart};
}

// Returns its yes, the keys' first choice while it shows.
engine::Button& RatePrompt(engine::Scene& scene, engine::GameObject& canvas,
                           const Controls& controls) {
    engine::Image& dialog =
        Backdrop(scene, canvas, "DialogRate", Middle({0.0f, 0.0f}, {680.0f, 340.0f}),
                 {0.12f, 0.13f, 0.18f, 0.98f});
    engine::CreateText(
        scene, dialog.Object(), "TextRate", Middle({0.0f, 60.0f}, {620.0f, 170.0f}),
        "We hope you are enjoying our game. Will you please take a moment to rate it?", 32,
        TextAnchor::MiddleCenter, kText)
        .SetBestFit(true, 18);
    IconButton(scene, dialog.Object(), "ButtonRateNo", Middle({-130.0f, -95.0f}, {200.0f, 100.0f}),
               "cross", [controls] {
                   if (auto* c = controls.Get()) c->HideDialogRate();
               });
    engine::Button& yes = IconButton(
        scene, dialog.Object(), "ButtonRateYes", Middle({130.0f, -95.0f}, {200.0f, 100.0f}),
        "check",
        [controls] {
            if (auto* c = controls.Get()) c->OnClickRateYes();
        },
        kHighlight);
    gameplay_ui::ShowWidget(scene, "DialogRate", false);
    return yes;
}

}  // namespace

void BuildCompletionPanel(engine::Scene& scene, engine::GameObject& canvas, Controls controls,
                          engine::Ref<gameplay_ui::ScaleAnimation> pulse) {
    engine::GameObject& panel =
        Backdrop(scene, canvas, "PanelSuccess", Middle({0.0f, -24.0f}, {880.0f, 620.0f})).Object();

    // The title says how the race went: "1st place" is a win.
    engine::CreateText(scene, panel, "TextPlaceTitle", Middle({0.0f, 250.0f}, {800.0f, 70.0f}), "",
                       50, TextAnchor::MiddleCenter, kGold)
        .SetBestFit(true, 24);
    Row(scene, panel, 170.0f, "TextTimeHeader", "ImageTimeCurrent", "TextTime", kHighlight);
    // The track's best time: a thin bar under the time bar, its time under the count, labelled.
    Bar(scene, panel, "ImageTimeBest", 138.0f, 12.0f, kGold);
    engine::CreateText(scene, panel, "TextBestTime", Middle({305.0f, 132.0f}, {170.0f, 30.0f}), "",
                       24, TextAnchor::MiddleRight, kGold);
    engine::CreateText(scene, panel, "TextBestTimeLabel", Middle({235.0f, 132.0f}, {130.0f, 30.0f}),
                       "", 22, TextAnchor::MiddleRight, kGold)
        .SetBestFit(true, 12);
    Row(scene, panel, 60.0f, "TextFastHeader", "ImageFastCurrent", "TextFast", kHighlight);
    Row(scene, panel, -35.0f, "TextCoinsHeader", "ImageCoinsCurrent", "TextCoins", kGold);

    std::vector<engine::Ref<engine::Selectable>> first = Claims(scene, panel, controls, pulse);

    // The player's gold where the HUD shows it, counting up after the claim.
    engine::CreateImage(scene, canvas, "ImageGoldSuccess",
                        RectDef::At({1.0f, 1.0f}, {-190.0f, -40.0f}, {44.0f, 44.0f}), "coin");
    if (engine::GameObject* gold = scene.Find("GoldTextSuccess")) {
        if (auto* rect = gold->GetComponent<engine::RectTransform>()) {
            const RectDef at = RectDef::At({1.0f, 1.0f}, {-20.0f, -37.0f}, {150.0f, 50.0f});
            rect->SetAnchors(at.anchorMin, at.anchorMax);
            rect->SetPivot(at.pivot);
            rect->SetAnchoredPosition(at.position);
            rect->SetSizeDelta(at.size);
        }
        if (auto* text = gold->GetComponent<engine::Text>()) {
            text->SetFontSize(36);
            text->SetAlignment(TextAnchor::MiddleLeft);
        }
    }

    // The keys start on the rate prompt while it shows, else on the claim, else the restart.
    first.insert(first.begin(), &RatePrompt(scene, canvas, controls));
    MakeNavigable(canvas, std::move(first));
}

}  // namespace velkor::content
