#include "game/quality/scene_detail.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_settings.h"
#include "engine/scene/game_object.h"

namespace velkor::quality {
namespace {

void ShowMesh(engine::GameObject& object, bool show) {
    if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(show);
}

// A tree or corn field of tier t is drawn when t is within the level's tiers; at the levels that
// draw every tier, objects without a tier are drawn too.
bool TierShown(const engine::GameObject& object, int tiersShown) {
    if (tiersShown >= 3) return true;
    const int tier = TierOf(object.Name());
    return tier >= 1 && tier <= tiersShown;
}

void ShowTiers(engine::Scene& scene, std::string_view tag, int tiersShown,
               std::vector<engine::GameObject*>& found) {
    found.clear();
    scene.FindAllWithTag(tag, found);
    for (engine::GameObject* object : found)
        ShowMesh(*object, TierShown(*object, tiersShown));
}

// The detailed water's mesh and whatever renders it (every behaviour on it but its crash volume).
void ShowWater(engine::GameObject& water, bool show) {
    for (const auto& component : water.Components()) {
        const engine::Component* c = component.get();
        if (dynamic_cast<const engine::Collider*>(c) || dynamic_cast<const engine::RigidBody*>(c))
            continue;
        component->SetEnabled(show);
    }
}

void ShowPlants(engine::GameObject& object, bool show) {
    if (!object.ActiveInHierarchy()) return;
    ShowMesh(object, show);
    if (auto* collider = object.GetComponent<engine::MeshCollider>()) collider->SetEnabled(show);
    for (engine::GameObject* child : object.Children())
        ShowPlants(*child, show);
}

}  // namespace

void ApplyDetail(engine::Scene& scene, const DetailLevel& level,
                 std::vector<engine::GameObject*>& found) {
    scene.ForEachObject([&](engine::GameObject& object) {
        if (auto* settings = object.GetComponent<engine::RenderSettings>())
            settings->settings.fog.enabled = level.fog;
    });
    ShowTiers(scene, kTreeTag, level.treeTiers, found);
    found.clear();
    scene.FindAllWithTag(kWaterTag, found);
    for (engine::GameObject* water : found)
        ShowWater(*water, level.water);
    found.clear();
    scene.FindAllWithTag(kSimpleWaterTag, found);
    for (engine::GameObject* water : found)
        ShowMesh(*water, level.simpleWater);
    ShowTiers(scene, kCornTag, level.cornTiers, found);
    if (engine::GameObject* plants = scene.Find(kExtraPlants))
        ShowPlants(*plants, level.extraPlants);
}

int ReplaceEgles(engine::Scene& scene, engine::Random& random) {
    const engine::GameObject* model = scene.Find(kTreeTemplate);
    if (!model) return 0;
    std::vector<engine::GameObject*> trees;
    scene.FindAllWithTag(kTreeTag, trees);
    int count = 0;
    for (engine::GameObject* tree : trees) {
        // The template carries the trees' tag too, and earlier copies would as well: only the
        // scene's own tiered trees are replaced.
        const int tier = TierOf(tree->Name());
        if (tree == model || tier == 0 || tree->Name().starts_with("new_egle")) continue;
        ++count;
        const engine::Vec3 at =
            tree->GetTransform().Position() + engine::Vec3{0.0f, -kReplacementDrop, 0.0f};
        const engine::Quat turn =
            engine::AngleAxis(random.Range(0.0f, kReplacementTurn), engine::kUp) *
            model->GetTransform().Rotation();
        engine::GameObject& copy = scene.Clone(*model, at, turn);
        copy.SetName("new_egle" + std::to_string(count) + "_Detal" + std::to_string(tier));
        scene.Destroy(*tree);
    }
    return count;
}

}  // namespace velkor::quality
