// The game's own work per frame in free flight over a real map: every component's steps and the
// physics, without rendering, sound or the interface. Prints the median and the 99th percentile
// of the frame time and the heap allocations of the measured frames (which must be none).
//
//   bench_free_flight [frames]     default 3000 measured frames after a warm-up

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/art/game_resources.h"
#include "content/scenes/scenes.h"
#include "counting_allocator.h"
#include "engine/app/application.h"
#include "engine/frame/frame.h"
#include "engine/input/input.h"
#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

int main(int argc, char** argv) {
    const int measured = argc > 1 ? std::max(100, std::atoi(argv[1])) : 3000;
    engine::LaunchOptions options;
    options.headless = true;
    engine::Application app(options, engine::SettingsStore::InMemory());
    velkor::content::RegisterGameResources(app.Materials(), app.Clips(), app.Sprites());
    engine::SettingsStore& store = app.Store();
    velkor::InitialiseStore(store, "English", velkor::InputDevices{});
    store.SetInt(velkor::keys::kGameMode, 1);   // free flight
    store.SetInt(velkor::keys::kInputType, 2);  // the keyboard drives the drone
    store.SetInt(velkor::keys::kQualityTested, 1);
    app.GetScene().SetBuilders(velkor::content::GameScenes());
    if (!app.GetScene().LoadNow(velkor::content::kMapBScene)) return 1;
    // The game's frame with the application's scene, world and input, leaving out the interface,
    // sound and drawing.
    engine::FrameLoop logic(app.GetScene(), {.physics = &app.Physics(), .input = &app.GetInput()});

    // Climb for a second, then fly forward while turning: a drone going somewhere over the map.
    logic.Run(1.0f / 60.0f);
    engine::GameObject* player = app.GetScene().FindWithTag("Player");
    if (!player) {
        std::fprintf(stderr, "map B has no player's drone: nothing to measure\n");
        return 1;
    }
    const engine::Vec3 origin = player->GetTransform().Position();
    engine::Input& input = app.GetInput();
    constexpr float kFrame = 1.0f / 60.0f;
    input.SetKey(engine::Key::Up, true);
    for (int i = 0; i < 60; ++i)
        logic.Run(kFrame);
    input.SetKey(engine::Key::Up, false);
    input.SetKey(engine::Key::W, true);
    input.SetKey(engine::Key::Left, true);
    for (int i = 0; i < 240; ++i)
        logic.Run(kFrame);  // warm-up: pools and caches grow

    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(measured));
    const std::size_t allocationsBefore = velkor_test::AllocationCount();
    for (int i = 0; i < measured; ++i) {
        const auto start = std::chrono::steady_clock::now();
        logic.Run(kFrame);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const std::size_t allocations = velkor_test::AllocationCount() - allocationsBefore;
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double p99 = micros[micros.size() * 99 / 100];
    std::printf(
        "free flight over map B, %d frames, the drone %.0f units from its start: "
        "median %.1f us, 99th percentile %.1f us, %zu heap allocations\n",
        measured, engine::Distance(origin, player->GetTransform().Position()), median, p99,
        allocations);
    return 0;
}
