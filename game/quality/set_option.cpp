/*
 * Carries a change in the graphics panel through to the stored settings and the running scene. At
 * set-up a control wraps the change handler of the widget on its own object, so a later change
 * runs through that wrapper into the control's OnValueChanged. The effect toggles and the detail
 * drop-down finish by showing the flight camera again, which must come after their writes because
 * the camera takes the stored values at that moment. Nothing about the player is kept between
 * changes.
 */
#include "game/quality/set_option.h"

#include <functional>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "game/core/stored_keys.h"
#include "game/quality/graphics_quality.h"
#include "game/quality/quality_levels.h"
#include "game/quality/quality_session.h"

namespace velkor::quality {
namespace {

constexpr std::string_view kPlayerTag = "Player";

// Looked up at each change, so a control holds no session pointer that could outlive the player's
// object. Null covers both a scene without a player and a player without a session.
QualitySession* Player(const engine::Scene& scene) {
    engine::GameObject* player = scene.FindWithTag(kPlayerTag);
    return player ? player->GetComponent<QualitySession>() : nullptr;
}

// The flight camera shown again: it takes the stored effects and the detail's draw distance.
void ReapplyFlightCamera(QualitySession* player) {
    if (player) player->SetActiveCamera(player->GetCameraActive());
}

bool Calibrated(const engine::SettingsStore& store) {
    return store.GetInt(keys::kQualityTested) == 1;
}

// Puts `handler` after whatever the widget already calls on a change.
template <class Value, class Handler>
void Chain(std::function<void(Value)>& slot, Handler handler) {
    // The old handler moves into the new closure before the slot is overwritten. It is empty when
    // the widget had none, hence the test before the call. Set-up must run once per control: a
    // second run would wrap the first and handle each change twice.
    slot = [before = std::move(slot), handler](Value value) {
        if (before) before(value);
        handler(value);
    };
}

}  // namespace

void SetOptionEffect::SetUp() {
    if (auto* toggle = Object().GetComponent<engine::Toggle>())
        Chain(toggle->onValueChanged, [this](bool isOn) { OnValueChanged(isOn); });
}

void SetOptionEffect::OnValueChanged(bool isOn) {
    Platform().Store().SetInt(key_, isOn ? 1 : 0);
    ReapplyFlightCamera(Player(GetScene()));
}

SetOptionAO::SetOptionAO() : SetOptionEffect(keys::kAo) {}
SetOptionBloom::SetOptionBloom() : SetOptionEffect(keys::kBloom) {}
SetOptionDOF::SetOptionDOF() : SetOptionEffect(keys::kDof) {}
SetOptionmBlur::SetOptionmBlur() : SetOptionEffect(keys::kMBlur) {}
SetOptionGrain::SetOptionGrain() : SetOptionEffect(keys::kGrain) {}

void SetOptionDetail::SetUp() {
    if (auto* dropdown = Object().GetComponent<engine::Dropdown>())
        Chain(dropdown->onValueChanged, [this](int value) { OnValueChanged(value); });
}

void SetOptionDetail::OnValueChanged(int value) {
    engine::SettingsStore& store = Platform().Store();
    // The range test comes before both the session and the store, so a rejected value leaves the
    // two in step.
    if (!Calibrated(store) || !IsDetailLevel(value)) return;
    QualitySession* player = Player(GetScene());
    if (player) player->Quality().SetQsDetail(value);
    store.SetInt(keys::kDetail, value);
    ReapplyFlightCamera(player);
}

void SetOptionQualityGameplay::SetUp() {
    if (auto* dropdown = Object().GetComponent<engine::Dropdown>())
        Chain(dropdown->onValueChanged, [this](int value) { OnValueChanged(value); });
}

void SetOptionQualityGameplay::OnValueChanged(int value) {
    engine::SettingsStore& store = Platform().Store();
    if (!Calibrated(store) || !IsQualityLevel(value)) return;
    // The value indexes the table, which is why the range test has to come first. The renderer
    // gets the entry's platformLevel while the store gets the index itself; without a renderer the
    // choice is still stored.
    if (engine::Renderer* renderer = Platform().Graphics())
        renderer->SetQualityPreset(kQualityLevels[static_cast<std::size_t>(value)].platformLevel);
    store.SetInt(keys::kQsLevel, value);
}

}  // namespace velkor::quality
