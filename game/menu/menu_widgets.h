#pragma once
// Small writes to the menu's widgets by object name. An object the scene lacks, or one without
// the widget asked for, is skipped: the menu reports nothing. Showing and hiding whole widgets
// (image, text and button, with what they carry) is gameplay_ui/widget_visibility.h.

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/scene.h"

namespace velkor::menu {

void SetText(const engine::Scene& scene, std::string_view name, std::string_view text);
void SetTextColor(const engine::Scene& scene, std::string_view name, engine::Color color);
void SetImageColor(const engine::Scene& scene, std::string_view name, engine::Color color);
void SetImageSprite(const engine::Scene& scene, std::string_view name, std::string_view sprite);
// A button's pressable state; its picture stays (greyed while not pressable).
void SetPressable(const engine::Scene& scene, std::string_view name, bool pressable);
// velkor_goldAll as "TextGold" shows it.
void ShowGold(const engine::Scene& scene, int gold);

}  // namespace velkor::menu
