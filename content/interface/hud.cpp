#include "content/interface/hud.h"

#include <cmath>

#include "engine/ui/widgets.h"

namespace velkor::content {
namespace {

using engine::RectDef;
using engine::TextAnchor;
using engine::Vec2;

constexpr engine::Color kHudWhite{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color kNeedle{1.0f, 0.35f, 0.2f, 1.0f};
constexpr engine::Color kStick{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kHudPlate{0.08f, 0.09f, 0.13f, 0.45f};

engine::GameObject& Tagged(engine::GameObject& object, std::string_view tag) {
    object.SetTag(tag);
    return object;
}

// A dial at `position` (of its bottom middle, from the screen's bottom middle) with its needle
// turning about the middle, and its reading in numbers on its outer side (`outward` −1 left, 1
// right), clear of the sticks.
void BuildGauge(engine::Scene& scene, engine::GameObject& hud, const char* dial, const char* needle,
                const char* label, const char* reading, Vec2 position, float outward) {
    engine::Image& face =
        engine::CreateImage(scene, hud, dial, RectDef::At({0.5f, 0.0f}, position, {100.0f, 100.0f}),
                            "ring", {1.0f, 1.0f, 1.0f, 0.6f});
    engine::Image& hand =
        engine::CreateImage(scene, face.Object(), needle,
                            RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {7.0f, 70.0f}), "bar", kNeedle);
    hand.Object().AddComponent<NeedleDial>();
    engine::CreateText(scene, face.Object(), "Label",
                       RectDef::At({0.5f, 0.0f}, {0.0f, -12.0f}, {160.0f, 24.0f}), label, 18);
    constexpr float kReadingWidth = 130.0f;
    engine::CreateText(
        scene, face.Object(), reading,
        RectDef::At({0.5f, 0.5f}, {outward * (50.0f + 8.0f + kReadingWidth / 2), 0.0f},
                    {kReadingWidth, 44.0f}),
        "0", 30, outward < 0 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft, kHudWhite);
}

// One stick at the screen's left (anchorX 0) or right (1) edge, at mid-height. The controls
// read touches in squares against the screen's edges, at mid-height or at the bottom, and lay
// the three objects out again at set-up keeping the x they find them at: the pictures start
// where the squares are.
void BuildStick(engine::Scene& scene, engine::GameObject& hud, bool left) {
    const float anchorX = left ? 0.0f : 1.0f;
    const float x = (left ? 0.5f : -0.5f) * kStickFrameSize;
    const RectDef square = RectDef::At({anchorX, 0.5f}, {x, 0.0f}, Vec2{kStickFrameSize});
    engine::CreateImage(scene, hud, left ? "ControlBorderLeft" : "ControlBorderRight", square,
                        "stick_frame", kStick);
    engine::RectTransform& rest =
        engine::CreateRect(scene, hud, left ? "ControlLeft" : "ControlRight", square);
    engine::CreateImage(scene, rest.Object(), left ? "KnobLeft" : "KnobRight",
                        RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}), "stick_knob",
                        kStick);
    engine::GameObject& pad =
        engine::CreateRect(scene, hud, left ? "ControlerLeft2" : "ControlerRight2", square)
            .Object();
    engine::CreateImage(scene, pad, left ? "PadLeft" : "PadRight", RectDef::Fill(20.0f),
                        "stick_pad", kStick);
}

// The HUD only shows: every touch on it belongs to the sticks under it.
void TakeNoTouches(engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    if (auto* text = object.GetComponent<engine::Text>()) text->SetRaycastTarget(false);
    for (engine::GameObject* child : object.Children())
        TakeNoTouches(*child);
}

}  // namespace

void NeedleDial::LateUpdate() {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Quat turn = GetTransform().Rotation();
    // The angle of a turn about z: 2·atan2(z, w).
    rect->SetLocalAngle(2.0f * std::atan2(turn.z, turn.w) * 180.0f / engine::kPi);
}

void BuildHud(engine::Scene& scene) {
    engine::GameObject* hudObject = scene.Find("Canvas");
    if (!hudObject) return;
    engine::GameObject& hud = *hudObject;

    // The race time on a plate of its own, so that it reads over a gate's bright number board.
    engine::Text& timer = engine::CreateText(
        scene, hud, "TimerText", RectDef::At({0.5f, 1.0f}, {0.0f, -40.0f}, {200.0f, 62.0f}),
        "00:00", 44, TextAnchor::MiddleCenter, kHudWhite);
    timer.Object()
        .AddComponent<engine::Image>("panel", kHudPlate)
        .SetType(engine::ImageType::Sliced);
    Tagged(timer.Object(), "Timer");
    engine::CreateImage(scene, hud, "GoldCoin",
                        RectDef::At({1.0f, 1.0f}, {-190.0f, -40.0f}, {44.0f, 44.0f}), "coin");
    Tagged(engine::CreateText(scene, hud, "GoldText",
                              RectDef::At({1.0f, 1.0f}, {-20.0f, -37.0f}, {150.0f, 50.0f}), "0", 36,
                              TextAnchor::MiddleLeft, kHudWhite)
               .Object(),
           "Gold");
    engine::CreateText(scene, hud, "TextPlayerPlace",
                       RectDef::At({0.0f, 1.0f}, {24.0f, -100.0f}, {160.0f, 50.0f}), "", 36,
                       TextAnchor::MiddleLeft, kHudWhite);
    Tagged(engine::CreateText(scene, hud, "RewardText",
                              RectDef::At({0.5f, 0.5f}, {0.0f, 80.0f}, {400.0f, 120.0f}), "", 48)
               .Object(),
           "RewardText");
    Tagged(engine::CreateImage(scene, hud, "BatteryImage",
                               RectDef::At({0.0f, 1.0f}, {20.0f, -20.0f}, {140.0f, 70.0f}),
                               BatteryIndicatorSprite(5))
               .Object(),
           "BatteryStatus");
    // The dials at the bottom middle either side of the stick mode: between the sticks in both
    // layouts, and clear of the race's displays on the top row.
    BuildGauge(scene, hud, "SpeedGauge", "SpeedArrowCurrent", "SPEED", "SpeedValueText",
               {-130.0f, 40.0f}, -1.0f);
    BuildGauge(scene, hud, "AltitudeGauge", "AltitudeArrowCurrent", "ALT", "AltitudeValueText",
               {130.0f, 40.0f}, 1.0f);
    engine::CreateText(scene, hud, "ModeText",
                       RectDef::At({0.5f, 0.0f}, {0.0f, 30.0f}, {200.0f, 40.0f}), "MODE 1", 24,
                       TextAnchor::MiddleCenter, kHudWhite);

    BuildStick(scene, hud, true);
    BuildStick(scene, hud, false);
    TakeNoTouches(hud);

    if (engine::GameObject* success = scene.Find("CanvasSuccess"))
        engine::CreateText(scene, *success, "GoldTextSuccess",
                           RectDef::At({0.5f, 0.5f}, {0.0f, -60.0f}, {300.0f, 60.0f}), "0", 40);
}

}  // namespace velkor::content
