#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render_scene_fixture.h"

namespace {

using engine::Vec3;
using engine::Vec4;

class CameraTest : public render_test::RenderSceneTest {
protected:
    // Normalised device coordinates of a world point.
    Vec3 Ndc(const engine::Camera& camera, const Vec3& world, float aspect = 16.0f / 9.0f) {
        const Vec4 clip = camera.ViewProjection(aspect) * Vec4(world, 1.0f);
        EXPECT_GT(clip.w, 0.0f) << "point behind the camera";
        return Vec3(clip) / clip.w;
    }
};

// Whatever way the camera turns, its forward is into the screen, its right is screen right and
// its up is screen up; the clipping distances land on GL's depth range ends.
TEST_F(CameraTest, MapsItsOwnAxesOntoTheScreen) {
    struct Case {
        const char* name;
        Vec3 euler;
    };
    for (const Case& c : {Case{"ahead", {0, 0, 0}}, Case{"turned right", {0, 90, 0}},
                          Case{"looking down", {60, 0, 0}}, Case{"rolled", {10, 200, 30}}}) {
        SCOPED_TRACE(c.name);
        engine::Camera& camera = AddCamera(c.name, {3, 4, 5}, c.euler);
        camera.nearClip = 0.5f;
        camera.farClip = 200.0f;
        const engine::Transform& t = camera.GetTransform();
        const Vec3 eye = t.Position();

        const Vec3 atNear = Ndc(camera, eye + t.Forward() * 0.5f);
        EXPECT_NEAR(atNear.x, 0.0f, 1e-4f);
        EXPECT_NEAR(atNear.y, 0.0f, 1e-4f);
        EXPECT_NEAR(atNear.z, -1.0f, 1e-4f);
        EXPECT_NEAR(Ndc(camera, eye + t.Forward() * 200.0f).z, 1.0f, 1e-3f);

        const Vec3 right = Ndc(camera, eye + t.Forward() * 10.0f + t.Right());
        EXPECT_GT(right.x, 0.0f);
        EXPECT_NEAR(right.y, 0.0f, 1e-4f);
        const Vec3 up = Ndc(camera, eye + t.Forward() * 10.0f + t.Up());
        EXPECT_GT(up.y, 0.0f);
        EXPECT_NEAR(up.x, 0.0f, 1e-4f);
        // Nearer is smaller depth, as the depth test expects.
        EXPECT_LT(Ndc(camera, eye + t.Forward() * 5.0f).z, Ndc(camera, eye + t.Forward() * 6.0f).z);
    }
}

// The vertical field of view puts a point at half the angle on the top edge; the aspect ratio
// widens only the horizontal.
TEST_F(CameraTest, FieldOfViewIsVerticalInDegrees) {
    engine::Camera& camera = AddCamera("camera", {0, 0, 0});
    camera.fieldOfView = 40.0f;
    const float tan20 = std::tan(glm::radians(20.0f));
    EXPECT_NEAR(Ndc(camera, {0, 10 * tan20, 10}, 2.0f).y, 1.0f, 1e-4f);
    EXPECT_NEAR(Ndc(camera, {20 * tan20, 0, 10}, 2.0f).x, 1.0f, 1e-4f);
}

// Odd settings still give a working projection: a point ahead stays ahead and on screen.
TEST_F(CameraTest, OddSettingsStillProject) {
    struct Case {
        const char* name;
        float fov, nearClip, farClip;
    };
    for (const Case& c : {Case{"zero near", 60, 0, 100}, Case{"far before near", 60, 5, 1},
                          Case{"flat angle", 0, 0.3f, 100}, Case{"full turn", 360, 0.3f, 100}}) {
        engine::Camera& camera = AddCamera(c.name, {0, 0, 0});
        camera.fieldOfView = c.fov;
        camera.nearClip = c.nearClip;
        camera.farClip = c.farClip;
        const Vec4 clip = camera.ViewProjection(1.5f) * Vec4(0.01f, 0.01f, 5.0f, 1.0f);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(std::isfinite(clip[i])) << c.name;
        EXPECT_GT(clip.w, 0.0f) << c.name;
        EXPECT_LE(std::fabs(clip.x / clip.w), 1.0f) << c.name;
    }
}

TEST_F(CameraTest, ObjectScaleDoesNotStretchTheView) {
    engine::Camera& camera = AddCamera("camera", {1, 2, 3}, {0, 45, 0});
    const Vec3 before = Ndc(camera, {5, 3, 9});
    camera.GetTransform().SetLocalScale({4, 0.5f, 2});
    const Vec3 after = Ndc(camera, {5, 3, 9});
    EXPECT_NEAR(before.x, after.x, 1e-5f);
    EXPECT_NEAR(before.y, after.y, 1e-5f);
    EXPECT_NEAR(before.z, after.z, 1e-5f);
}

}  // namespace
