/*
 * Writes text, colour, sprite or pressable state to menu widgets looked up by object name. The
 * setters go through Find and write only if it returns a widget. No pointer is kept between calls,
 * so a setter works on whatever object bears the name at that moment.
 */
#include "game/menu/menu_widgets.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"
#include "game/menu/menu_names.h"

namespace velkor::menu {
namespace {

// T has to be named by the caller, as no parameter carries it.
template <class T>
T* Find(const engine::Scene& scene, std::string_view name) {
    engine::GameObject* object = scene.Find(name);
    // Null stands for both a missing object and a missing component, so callers need one test.
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void SetText(const engine::Scene& scene, std::string_view name, std::string_view text) {
    if (auto* label = Find<engine::Text>(scene, name)) label->SetText(text);
}

void SetTextColor(const engine::Scene& scene, std::string_view name, engine::Color color) {
    if (auto* label = Find<engine::Text>(scene, name)) label->SetColor(color);
}

void SetImageColor(const engine::Scene& scene, std::string_view name, engine::Color color) {
    if (auto* image = Find<engine::Image>(scene, name)) image->SetColor(color);
}

void SetImageSprite(const engine::Scene& scene, std::string_view name, std::string_view sprite) {
    if (auto* image = Find<engine::Image>(scene, name)) image->SetSprite(sprite);
}

void SetPressable(const engine::Scene& scene, std::string_view name, bool pressable) {
    if (auto* button = Find<engine::Button>(scene, name)) button->SetInteractable(pressable);
}

void ShowGold(const engine::Scene& scene, int gold) {
    SetText(scene, names::kTextGold, std::to_string(gold));
}

}  // namespace velkor::menu
