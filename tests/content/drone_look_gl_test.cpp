// The player's drone as the GL renderer draws it in the rear view at the race start, at the
// calibrated quality with bloom on, under the sun of each map: a white skin reads as white, but
// is not burnt out to flat white by the sun or the bloom.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "content_fixture.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "gl_context.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using render_test::GlContext;

bool Under(const engine::GameObject* object, const engine::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

class DroneLook : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        const GlContext& context = GlContext::Shared();
        if (!context.Ok()) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << context.Error();
        std::string error;
        renderer = engine::GlRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
        ASSERT_TRUE(map.loaded);
        engine::SettingsStore& store = *map.store;
        store.SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::Race));
        store.SetInt(keys::kCurrentDrone, Drone());
        store.SetInt(keys::DroneUnlocked(Drone()), 1);
        store.SetInt(keys::kCamera, static_cast<int>(velkor::CameraCode::OnBoardRear));
        // Drawn alone, the drone would be blurred into the black around it.
        store.SetInt(keys::kDof, 0);
        for (int i = 0; i < 30; ++i)
            map.Frame();
        player = map.scene.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
    }
    int Drone() const { return std::get<1>(GetParam()); }

    // Draws only the player's drone, over black.
    void DrawTheDroneAlone() {
        map.scene.ForEachObject([&](engine::GameObject& object) {
            if (Under(&object, *player)) return;
            for (const auto& component : object.Components())
                if (dynamic_cast<engine::MeshRenderer*>(component.get()) ||
                    dynamic_cast<engine::LineRenderer*>(component.get()) ||
                    dynamic_cast<engine::ParticleSystem*>(component.get()))
                    component->SetEnabled(false);
        });
        map.scene.FindWithTag("Cam2")->GetComponent<engine::Camera>()->clearColor = {0, 0, 0, 1};
        renderer->SetQualityPreset(map.store->GetInt(keys::kQsLevel));
        renderer->Render(map.scene, GlContext::kWidth, GlContext::kHeight);
        renderer->ReadPixels(GlContext::kWidth, GlContext::kHeight, pixels);
    }

    LoadedMap map{std::get<0>(GetParam())};
    std::unique_ptr<engine::GlRenderer> renderer;
    engine::GameObject* player = nullptr;
    std::vector<std::uint8_t> pixels;
};

// Skin 1, white with gold trim, the skin every drone has on a new save.
TEST_P(DroneLook, AWhiteSkinReadsWhiteWithoutBurningOut) {
    ASSERT_EQ(map.store->GetInt(keys::DroneMat(Drone())), 1);
    ASSERT_EQ(map.store->GetInt(keys::kBloom), 1);
    DrawTheDroneAlone();
    // The white paint: grey to white pixels, lit or in shade; the brightest twentieth of them
    // is the sunlit side.
    std::vector<int> white;
    int burnt = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        const int most = std::max({r, g, b}), least = std::min({r, g, b});
        if (most < 60 || most - least > most / 8) continue;
        white.push_back(most);
        burnt += least >= 250 ? 1 : 0;
    }
    ASSERT_GT(white.size(), 500u) << "the body's white is in the picture";
    std::sort(white.begin(), white.end());
    const int bright = white[white.size() * 95 / 100];
    EXPECT_GE(bright, 150) << "the lit side reads as white";
    EXPECT_LE(burnt, static_cast<int>(white.size() / 50)) << "burnt out to flat white";
}

std::string Name(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return std::string(MapName(std::get<0>(info.param))) + "Drone" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Drones, DroneLook,
    ::testing::Combine(::testing::Values(velkor::content::kMapBScene, velkor::content::kMapAScene),
                       ::testing::Range(velkor::kFirstDrone, velkor::kLastDrone + 1)),
    Name);

}  // namespace
}  // namespace content_test
