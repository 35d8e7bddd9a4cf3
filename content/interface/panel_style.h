#pragma once
// The look the gameplay screens share: colours, sizes and the small builders of their widgets.
// Sizes are canvas units of the 1280 x 720 reference; buttons are at least 88 units, a thumb's
// width on a phone held sideways.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace velkor::content::panel_style {

inline constexpr engine::Color kBackdrop{0.08f, 0.09f, 0.13f, 0.90f};
inline constexpr engine::Color kTrack{0.22f, 0.24f, 0.31f, 1.0f};
inline constexpr engine::Color kHighlight{0.81f, 0.38f, 0.78f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.25f, 1.0f};
inline constexpr engine::Color kClaim{0.22f, 0.62f, 0.36f, 1.0f};
inline constexpr engine::Color kFace{0.20f, 0.22f, 0.29f, 1.0f};
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kDimText{0.78f, 0.80f, 0.86f, 1.0f};
inline constexpr engine::Color kUnavailable{0.36f, 0.37f, 0.42f, 1.0f};  // a face nobody can press
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};  // over the view behind a panel
inline constexpr float kThumb = 96.0f;

// Lets the keys and a controller move through the panel on `canvas`, starting at the first of
// `first` that can be selected when they come to it.
void MakeNavigable(engine::GameObject& canvas, std::vector<engine::Ref<engine::Selectable>> first);

// A rounded backdrop of a panel or dialog.
engine::Image& Backdrop(engine::Scene& scene, engine::GameObject& parent, std::string_view name,
                        const engine::RectDef& rect, engine::Color color = kBackdrop);

// A button whose face is `face` and whose picture is the sprite `icon` (white, centred).
engine::Button& IconButton(engine::Scene& scene, engine::GameObject& parent, std::string_view name,
                           const engine::RectDef& rect, std::string_view icon,
                           std::function<void()> onClick, engine::Color face = kFace);

// A button with the sprite `icon` on its left and the text object `labelName` beside it (empty
// until the text table fills it, unless `label` is given).
engine::Button& LabelledButton(engine::Scene& scene, engine::GameObject& parent,
                               std::string_view name, const engine::RectDef& rect,
                               std::string_view icon, std::string_view labelName,
                               std::string_view label, std::function<void()> onClick,
                               engine::Color face = kFace);

}  // namespace velkor::content::panel_style
