#pragma once
// The completion panel inside "CanvasSuccess", and the rate prompt over it:
//
//   "PanelSuccess"           the backdrop, holding the title "TextPlaceTitle" ("1st place") and
//                            three rows of header, bar and count:
//     "TextTimeHeader"  "ImageTimeCurrent" (over its track) "TextTime";
//                       under the bar "ImageTimeBest", "TextBestTimeLabel" and "TextBestTime"
//     "TextFastHeader"  "ImageFastCurrent"  "TextFast"      the place and its bonus
//     "TextCoinsHeader" "ImageCoinsCurrent" "TextCoins"     the gates' gold
//     "ButtonClaimDefault"  holding "ImageCoinsClaimDefault", "TextClaimDefault"
//     "ButtonClaimDouble"   holding "TextClaimDoubleAd", "ImageCoinsClaimDouble", "TextClaimDouble"
//     "ButtonRestartSuccess", "ButtonMenuSuccess"   in the claims' place once claimed
//   "ImageGoldSuccess" by "GoldTextSuccess"   the player's gold, where the HUD shows it
//   "DialogRate"            holding "TextRate", "ButtonRateNo", "ButtonRateYes"; hidden

#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "game/gameplay_ui/scale_animation.h"

namespace velkor::content {

// The double-claim button's looks: a video is ready, or none is.
inline constexpr std::string_view kVideoReadySprite = "button";
inline constexpr std::string_view kVideoMissingSprite = "panel";

void BuildCompletionPanel(engine::Scene& scene, engine::GameObject& canvas,
                          engine::Ref<gameplay_ui::GameplayControls> controls,
                          engine::Ref<gameplay_ui::ScaleAnimation> pulse);

}  // namespace velkor::content
