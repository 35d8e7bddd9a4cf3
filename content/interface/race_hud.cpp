/*
 * Builds the race-progress widgets into the HUD canvas and keeps the gates bar in step with its
 * panel. BuildRaceProgress looks the canvas up by name and hands it to the two builders, so the
 * canvas and the place text must already be in the scene when it runs. The widgets start with
 * placeholder values, and tags mark the count and the bar's fill for lookup. After that
 * ShownWithImage copies the panel's enabled state to the track and the fill.
 */
#include "content/interface/race_hud.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets.h"

namespace velkor::content {
namespace {

using engine::RectDef;
using engine::TextAnchor;

constexpr engine::Color kPanel{0.05f, 0.06f, 0.09f, 0.55f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color kGateOrange{1.0f, 0.52f, 0.08f, 1.0f};  // the gates' ring colour
constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};

// Top left, in a row under the battery indicator (which ends 90 units down): clear of the race
// timer at the top middle on narrow (4:3) screens too, and above the sticks' frames, which start
// 210 units down in the mid-height layout.
constexpr engine::Vec2 kPlaceAt{20.0f, -102.0f};
constexpr engine::Vec2 kPlaceSize{112.0f, 74.0f};
// Starts 12 units right of the badge: 20 + 112 + 12 = 144. Both boxes end 102 + 74 = 176 units
// down, short of the sticks' 210.
constexpr engine::Vec2 kGatesAt{144.0f, -102.0f};
constexpr engine::Vec2 kGatesSize{236.0f, 74.0f};

// The anchor is the parent's top left corner, so a negative y counts down: -102 lies 102 units
// below the top edge.
RectDef TopLeft(engine::Vec2 position, engine::Vec2 size) {
    return RectDef::At({0.0f, 1.0f}, position, size);
}

// Keeps a display-only image from catching touches meant for controls under it.
void NoTouches(engine::Image& image) {
    image.SetRaycastTarget(false);
}

void BuildPlaceBadge(engine::Scene& scene, engine::GameObject& hud) {
    engine::Image& badge =
        engine::CreateImage(scene, hud, "PlayerPlace", TopLeft(kPlaceAt, kPlaceSize), "panel",
                            kPanel, engine::ImageType::Sliced);
    NoTouches(badge);
    // The place text moves into the badge so that it is drawn over it, centred and large.
    engine::GameObject* place = scene.Find("TextPlayerPlace");
    // Without the place text the badge still stays in the canvas, only empty.
    if (!place) return;
    place->SetParent(&badge.Object(), false);
    if (auto* rect = place->GetComponent<engine::RectTransform>()) rect->Stretch();
    if (auto* text = place->GetComponent<engine::Text>()) {
        text->SetText("-");  // no place before the first gate
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetFontSize(40);
        text->SetColor(kWhite);
    }
}

void BuildGatesPanel(engine::Scene& scene, engine::GameObject& hud) {
    engine::Image& panel =
        engine::CreateImage(scene, hud, "CheckpointsStats", TopLeft(kGatesAt, kGatesSize), "panel",
                            kPanel, engine::ImageType::Sliced);
    NoTouches(panel);
    panel.SetEnabled(false);
    engine::GameObject& box = panel.Object();

    engine::Image& icon =
        engine::CreateImage(scene, box, "ImageCheckpointCurrent",
                            TopLeft({12.0f, -10.0f}, {40.0f, 40.0f}), "ring", kGateOrange);
    NoTouches(icon);
    icon.SetEnabled(false);

    engine::Text& count =
        engine::CreateText(scene, box, "CheckPCurrText", TopLeft({62.0f, -4.0f}, {164.0f, 52.0f}),
                           "0/20", 38, TextAnchor::MiddleLeft, kWhite);
    count.Object().SetTag("CheckPCurrText");

    engine::Image& track = engine::CreateImage(
        scene, box, "CheckPCurrTrack", RectDef::At({0.5f, 0.0f}, {0.0f, 8.0f}, {212.0f, 12.0f}),
        "bar", kTrack, engine::ImageType::Sliced);
    NoTouches(track);
    // Starts off like the panel, so the bar cannot show before its first LateUpdate.
    track.SetEnabled(false);
    track.Object().AddComponent<ShownWithImage>().leader = &panel;

    engine::Image& fill =
        engine::CreateImage(scene, track.Object(), "CheckPCurrImage", RectDef::Fill(2.0f), "",
                            kGateOrange, engine::ImageType::Filled);
    NoTouches(fill);
    fill.SetFillAmount(0.0f);
    fill.SetEnabled(false);
    fill.Object().SetTag("CheckPCurrImage");
    // The fill needs a follower of its own, because the component switches only the image on its
    // own object and not those of its children.
    fill.Object().AddComponent<ShownWithImage>().leader = &panel;
}

}  // namespace

// With no leader the image counts as hidden. The flag is written only when it differs, so a steady
// state costs no SetEnabled call.
void ShownWithImage::LateUpdate() {
    const engine::Image* lead = leader.Get();
    auto* own = Object().GetComponent<engine::Image>();
    if (!own) return;
    const bool shown = lead && lead->Enabled();
    if (own->Enabled() != shown) own->SetEnabled(shown);
}

void BuildRaceProgress(engine::Scene& scene) {
    engine::GameObject* hud = scene.Find("Canvas");
    if (!hud) return;
    BuildPlaceBadge(scene, *hud);
    BuildGatesPanel(scene, *hud);
}

}  // namespace velkor::content
