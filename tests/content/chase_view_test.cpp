// How the flight views frame a race on the real maps, for each of the ten drones: measured with
// the camera the renderer chooses and its projection at 1280 x 720, from the bounds of every mesh
// the scene draws (not from a picture). Behind the drone (the rear on-board view and the chase
// view) the drone stays clearly visible but takes at most about a quarter of the width, the next
// gate shows and is not hidden behind it, and the drone and the path arrow keep clear of the
// HUD; the front view shows none of the drone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>

#include "content_fixture.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/camera_follow.h"
#include "game/flight/player_manager.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using engine::Key;
using velkor::CameraCode;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kMostShare = 0.25f;          // of the screen's width, at rest
constexpr float kLeastShare = 0.08f;         // clearly visible, at rest
constexpr float kLeastShareFlatOut = 0.02f;  // the chase camera's spring lags at speed
constexpr float kMostGateCovered = 0.25f;    // of the next gate's rectangle, by the drone's

// A rectangle on the screen in GL's normalised device coordinates (-1 … 1 across each axis).
struct ScreenBox {
    float left = std::numeric_limits<float>::max();
    float right = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float top = -std::numeric_limits<float>::max();
    bool behind = false;  // some of it is behind the camera

    bool Empty() const { return left > right || bottom > top; }
    float Share() const { return Empty() ? 0.0f : (right - left) * 0.5f; }  // of the width
    float Area() const { return Empty() ? 0.0f : (right - left) * (top - bottom); }
    bool OnScreen() const {
        return !Empty() && !behind && left >= -1.0f && right <= 1.0f && bottom >= -1.0f &&
               top <= 1.0f;
    }
    void Add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    ScreenBox Intersect(const ScreenBox& o) const {
        ScreenBox r;
        r.left = std::max(left, o.left);
        r.right = std::min(right, o.right);
        r.bottom = std::max(bottom, o.bottom);
        r.top = std::min(top, o.top);
        return r;
    }
};

std::string Describe(const ScreenBox& b) {
    char text[96];
    std::snprintf(text, sizeof text, "x %.2f … %.2f, y %.2f … %.2f%s", b.left, b.right, b.bottom,
                  b.top, b.behind ? ", partly behind" : "");
    return text;
}

// The corners of the bounds of every drawn mesh at and under `root`, projected.
void AddDrawn(const engine::Mat4& viewProjection, const engine::GameObject& root, ScreenBox& box) {
    if (!root.ActiveInHierarchy()) return;
    const auto* renderer = root.GetComponent<engine::MeshRenderer>();
    if (renderer && renderer->Enabled() && renderer->mesh) {
        const engine::Bounds& b = renderer->mesh->bounds;
        const engine::Mat4 toClip = viewProjection * root.GetTransform().LocalToWorld();
        for (int i = 0; i < 8; ++i) {
            const engine::Vec4 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                      i & 4 ? b.max.z : b.min.z, 1.0f};
            const engine::Vec4 clip = toClip * corner;
            if (clip.w <= 0.0f)
                box.behind = true;
            else
                box.Add(clip.x / clip.w, clip.y / clip.w);
        }
    }
    for (const engine::GameObject* child : root.Children())
        AddDrawn(viewProjection, *child, box);
}

// The HUD's widgets, each kept clear of the drone and the arrow (the countdown's message in the
// middle comes and goes, and is left out).
constexpr const char* kHudWidgets[] = {
    "TimerText",        "GoldCoin",    "GoldText",          "BatteryImage",        "PlayerPlace",
    "CheckpointsStats", "ButtonPause", "ButtonCamera",      "MenuArrowDownButton", "SpeedGauge",
    "AltitudeGauge",    "ModeText",    "ControlBorderLeft", "ControlBorderRight",
};

ScreenBox WidgetBox(const engine::GameObject& widget) {
    engine::Vec2 corners[4];
    widget.GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
    ScreenBox box;
    for (const engine::Vec2& c : corners)
        box.Add(c.x / kWidth * 2.0f - 1.0f, c.y / kHeight * 2.0f - 1.0f);
    return box;
}

class ChaseView : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.loaded);
        engine::SettingsStore& store = *map.store;
        store.SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::Race));
        store.SetInt(keys::kCurrentLvlType0MapA, 1);
        store.SetInt(keys::kCurrentDrone, Drone());
        store.SetInt(keys::DroneUnlocked(Drone()), 1);
        store.SetInt(keys::kInputType, static_cast<int>(velkor::InputType::KeyboardKeys));
        // A new save flies the rear on-board view first.
        store.SetInt(keys::kCamera, static_cast<int>(CameraCode::OnBoardRear));
        map.UseInput(input);
        Frames(1);
        player = map.scene.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(player->Name(), velkor::DroneObjectName(Drone()));
        session = player->GetComponent<velkor::flight::PlayerManager>();
        ASSERT_NE(session, nullptr);
        chase = map.scene.FindWithTag("MainCamera");
        ASSERT_NE(chase, nullptr);
    }
    int Drone() const { return std::get<1>(GetParam()); }

    void Frames(int count, std::initializer_list<Key> held = {}) {
        for (int i = 0; i < count; ++i) {
            for (Key key : held)
                input.SetKey(key, true);
            map.Frame();
        }
    }
    void View(CameraCode code) {
        session->SetActiveCamera(static_cast<int>(code));
        engine::GatherFrame(map.scene, kWidth, kHeight, frame);
        const engine::GameObject* expected =
            code == CameraCode::Chase ? chase : map.scene.FindWithTag("Cam2");
        ASSERT_TRUE(frame.camera && &frame.camera->Object() == expected) << "the view's camera";
    }
    ScreenBox Drawn(const engine::GameObject& object) const {
        ScreenBox box;
        AddDrawn(frame.viewProjection, object, box);
        return box;
    }
    const engine::GameObject* NextGate() const {
        return map.scene.Find(velkor::GateObjectName(1, session->GetCurrentCheckPoint()));
    }
    // Nothing of `box` lies on the HUD.
    void ExpectClearOfHud(const ScreenBox& box, const std::string& what) const {
        for (const char* name : kHudWidgets) {
            const engine::GameObject* widget = map.scene.Find(name);
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_TRUE(box.Intersect(WidgetBox(*widget)).Empty())
                << what << " (" << Describe(box) << ") on " << name;
        }
    }
    // Full forward, heading for the next gate as a pilot would.
    void FlyAtNextGate() {
        if (const engine::GameObject* gate = NextGate())
            session->RotateTowards(gate->GetTransform().Position());
        Frames(1, {Key::W});
    }
    // The drone clearly visible, within the screen and clear of the HUD; the next gate on
    // screen and not hidden behind the drone; the arrow on screen and clear of the HUD.
    void ExpectFramed(const std::string& view, float leastShare, float mostShare) {
        const ScreenBox drone = Drawn(*player);
        const std::string what = view + ", the drone";
        EXPECT_TRUE(drone.OnScreen()) << what << ": " << Describe(drone);
        EXPECT_GE(drone.Share(), leastShare) << what;
        EXPECT_LE(drone.Share(), mostShare) << what;
        ExpectClearOfHud(drone, what);

        const engine::GameObject* gate = NextGate();
        ASSERT_NE(gate, nullptr);
        const engine::Vec4 centre =
            frame.viewProjection * engine::Vec4(gate->GetTransform().Position(), 1.0f);
        ASSERT_GT(centre.w, 0.0f) << view << ": the next gate is behind the camera";
        const float x = centre.x / centre.w, y = centre.y / centre.w;
        EXPECT_TRUE(std::abs(x) < 1.0f && std::abs(y) < 1.0f)
            << view << ": the next gate's middle is off the screen at " << x << ", " << y;
        ScreenBox ring = Drawn(*gate).Intersect(ScreenBox{-1.0f, 1.0f, -1.0f, 1.0f});
        ASSERT_GT(ring.Area(), 0.0f) << view << ": nothing of the next gate on screen";
        EXPECT_LE(ring.Intersect(drone).Area() / ring.Area(), kMostGateCovered)
            << view << ": the drone (" << Describe(drone) << ") hides the next gate ("
            << Describe(ring) << ")";

        const ScreenBox arrow = Drawn(*map.scene.FindWithTag("Arrow"));
        EXPECT_TRUE(arrow.OnScreen()) << view << ", the arrow: " << Describe(arrow);
        ExpectClearOfHud(arrow, view + ", the arrow");
    }

    LoadedMap map{std::get<0>(GetParam())};
    engine::Input input;
    engine::FrameDraws frame;
    engine::GameObject* player = nullptr;
    engine::GameObject* chase = nullptr;
    velkor::flight::PlayerManager* session = nullptr;
};

TEST_P(ChaseView, AtTheStartTheDroneTakesAQuarterOfTheWidthAtMostWithGateOneInView) {
    Frames(30);  // into the countdown, the drone held behind gate 1
    ASSERT_TRUE(session->countTo3);
    ASSERT_EQ(session->GetCurrentCheckPoint(), 1);
    View(CameraCode::OnBoardRear);
    ExpectFramed("rear view", kLeastShare, kMostShare);
    View(CameraCode::Chase);
    ExpectFramed("chase view", kLeastShare, kMostShare);

    // From the pilot's seat no part of the drone is in the picture.
    View(CameraCode::OnBoardFront);
    const ScreenBox drone = Drawn(*player);
    EXPECT_TRUE(drone.Empty() || drone.Intersect(ScreenBox{-1.0f, 1.0f, -1.0f, 1.0f}).Empty())
        << Describe(drone);
}

TEST_P(ChaseView, FlatOutTheDroneStaysInViewWithTheNextGateAhead) {
    for (int i = 0; i < 600 && session->countTo3; ++i)
        Frames(1);
    ASSERT_FALSE(session->countTo3) << "GO!";

    // Straight on through gate 1, with gate 2 beyond it.
    for (int i = 0; i < 300 && session->GetCurrentCheckPoint() == 1; ++i)
        Frames(1, {Key::W});
    ASSERT_EQ(session->GetCurrentCheckPoint(), 2);
    View(CameraCode::OnBoardRear);
    ExpectFramed("rear view past gate 1", kLeastShare, kMostShare);

    // The chase view switched on in the air starts behind the drone at once.
    View(CameraCode::Chase);
    const auto* follow = chase->GetComponent<velkor::flight::CameraFollow>();
    const engine::Transform& drone = player->GetTransform();
    const Vec3 target = drone.TransformPoint(follow->offset);
    EXPECT_LT(engine::Distance(chase->GetTransform().Position(), target), 1e-3f);
    EXPECT_GT(
        glm::dot(chase->GetTransform().Forward(), engine::Normalized(drone.Position() - target)),
        0.9999f);

    // A few seconds flat out: the top speed, the drone tilted fully forward.
    const auto* body = player->GetComponent<engine::RigidBody>();
    for (int i = 0; i < 240; ++i)
        FlyAtNextGate();
    const float speed = glm::length(body->Velocity());
    for (int i = 0; i < 30; ++i)
        FlyAtNextGate();
    ASSERT_NEAR(glm::length(body->Velocity()), speed, speed * 0.02f) << "not yet at top speed";
    ASSERT_EQ(session->cameras.activeCameraNo, static_cast<int>(CameraCode::Chase))
        << "the flight ended";
    View(CameraCode::Chase);
    ExpectFramed("chase view flat out", kLeastShareFlatOut, kMostShare);
    View(CameraCode::OnBoardRear);
    ExpectFramed("rear view flat out", kLeastShare, kMostShare);
}

std::string RaceName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return std::string(MapName(std::get<0>(info.param))) + "Drone" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Drones, ChaseView,
    ::testing::Combine(::testing::Values(velkor::content::kMapBScene, velkor::content::kMapAScene),
                       ::testing::Range(velkor::kFirstDrone, velkor::kLastDrone + 1)),
    RaceName);

}  // namespace
}  // namespace content_test
