#pragma once
// Showing and hiding the gameplay screens' widgets. A widget is shown by enabling its image, text
// and button; the pictures and labels a widget carries under it (a button's icon and caption) go
// with it. A panel is a canvas: drawing, scaling and hit-testing are its canvas, scaler and
// raycaster.

#include <string_view>

#include "engine/scene/scene.h"

namespace velkor::gameplay_ui {

// The image, text and button of the object named `name` and of everything under it; an object
// the scene lacks is skipped.
void ShowWidget(const engine::Scene& scene, std::string_view name, bool show);
// Whether the object named `name` shows its image (the face of a dialog or a button).
bool WidgetShown(const engine::Scene& scene, std::string_view name);
// Only the scaling and hit-testing of the panel named `name` (its drawing stays as it is).
void ShowPanelInput(const engine::Scene& scene, std::string_view name, bool on);

}  // namespace velkor::gameplay_ui
