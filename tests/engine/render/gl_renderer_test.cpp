#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gl_context.h"
#include "render_scene_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using render_test::GlContext;

constexpr int kWidth = GlContext::kWidth;
constexpr int kHeight = GlContext::kHeight;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

float DistanceTo(const Rgb& pixel, const Color& color) {
    const float dr = static_cast<float>(pixel.r) - color.r * 255.0f;
    const float dg = static_cast<float>(pixel.g) - color.g * 255.0f;
    const float db = static_cast<float>(pixel.b) - color.b * 255.0f;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

std::ostream& operator<<(std::ostream& out, const Rgb& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class GlRendererTest : public render_test::RenderSceneTest {
protected:
    void SetUp() override {
        const GlContext& context = GlContext::Shared();
        if (!context.Ok()) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << context.Error();
        std::string error;
        renderer = engine::GlRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    void Draw() {
        renderer->Render(scene, kWidth, kHeight);
        renderer->ReadPixels(kWidth, kHeight, pixels);
    }
    // x from the left, y from the bottom.
    Rgb At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // The pixel a world point lands on, through the frame's camera.
    Rgb AtWorld(const Vec3& world) const {
        const engine::Vec4 clip = renderer->LastFrame().viewProjection * engine::Vec4(world, 1.0f);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
        const int y = static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * kHeight);
        EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            << "off screen: " << x << ", " << y;
        return At(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
    }

    engine::SharedMaterial Paint(Color color, float glossiness = 0.0f) {
        return std::make_shared<const engine::Material>(
            engine::Material{.baseColor = color, .glossiness = glossiness});
    }

    // The test scene: a camera 3 m up looking a little down over green ground towards a red box
    // 10 m ahead, under a blue sky, with fog from 20 m to 150 m.
    void BuildTestScene() {
        engine::Camera& camera = AddCamera("camera", {0, 3, -10}, {10, 0, 0});
        camera.clearColor = kSky;
        camera.farClip = 400;
        auto& settings = scene.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.settings.fog = {.enabled = true, .color = kFog, .start = 20, .end = 150};
        fog = &settings.settings.fog;

        engine::HeightFieldDefinition ground{
            .columns = 81, .rows = 81, .cellSize = 5, .origin = {-200, 0, -50}, .color = kGrass};
        ground.heights.assign(81 * 81, 0.0f);
        AddMesh("ground", {0, 0, 0}, engine::Share(engine::MakeHeightField(ground)));
        AddMesh("box", {0, 1, 0}, cube, Paint({0.9f, 0.1f, 0.1f, 1}, 0.3f))
            .Object()
            .GetTransform()
            .SetLocalScale({2, 2, 2});
    }

    static constexpr Color kSky{0.40f, 0.60f, 0.90f, 1.0f};
    static constexpr Color kFog{0.75f, 0.75f, 0.80f, 1.0f};
    static constexpr Color kGrass{0.25f, 0.70f, 0.20f, 1.0f};

    std::unique_ptr<engine::GlRenderer> renderer;
    std::vector<std::uint8_t> pixels;
    engine::Fog* fog = nullptr;
};

TEST_F(GlRendererTest, DrawsSkyGroundBoxAndFog) {
    BuildTestScene();
    Draw();
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "render_test.png";
    const std::string error = GlContext::Shared().Window().Screenshot(file);
    ASSERT_TRUE(error.empty()) << error;
    std::error_code ignored;
    std::filesystem::copy_file(file, "/tmp/render_test.png",
                               std::filesystem::copy_options::overwrite_existing, ignored);

    for (int y = kHeight - 10; y < kHeight; ++y)
        for (int x = 0; x < kWidth; x += 97)
            ASSERT_LT(DistanceTo(At(x, y), kSky), 3.0f)
                << "sky at " << x << ", " << y << ": " << At(x, y);
    for (int x = 0; x < kWidth; x += 97) {
        const Rgb p = At(x, 2);
        EXPECT_GT(p.g, p.r + 40) << "ground at " << x << ": " << p;
        EXPECT_GT(p.g, p.b + 40) << "ground at " << x << ": " << p;
    }
    const Rgb box = AtWorld({0, 1, -1});  // the middle of the box's face towards us
    EXPECT_GT(box.r, box.g + 60) << box;
    EXPECT_GT(box.r, box.b + 60) << box;
    const Rgb centre = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, centre.g + 60) << centre;

    const Rgb nearGround = AtWorld({-6, 0, 0});
    const Rgb farGround = AtWorld({-60, 0, 120});
    EXPECT_LT(DistanceTo(farGround, kFog), DistanceTo(nearGround, kFog) - 40.0f)
        << "near " << nearGround << ", far " << farGround;

    // Without fog the far ground is as green as the near ground.
    fog->enabled = false;
    Draw();
    const Rgb clearFar = AtWorld({-60, 0, 120});
    EXPECT_LT(DistanceTo(clearFar,
                         {nearGround.r / 255.0f, nearGround.g / 255.0f, nearGround.b / 255.0f, 1}),
              12.0f)
        << "near " << nearGround << ", far without fog " << clearFar;
}

// Every generator's mesh shows its outside, lit from the sun's side: a row of them, each in its
// own colour, is drawn where it stands.
TEST_F(GlRendererTest, DrawsEveryGeneratorsMesh) {
    engine::Camera& camera = AddCamera("camera", {0, 4, -9}, {20, 0, 0});
    camera.clearColor = kSky;
    struct Shape {
        const char* name;
        engine::Mesh mesh;
        Color color;
        Vec3 at;
    };
    const Shape shapes[] = {
        {"box", engine::MakeBox(), {0.9f, 0.2f, 0.2f, 1}, {-5, 0, 0}},
        {"cylinder", engine::MakeCylinder(), {0.9f, 0.6f, 0.1f, 1}, {-3, 0, 0}},
        {"sphere", engine::MakeSphere(), {0.9f, 0.9f, 0.2f, 1}, {-1, 0, 0}},
        {"icosphere", engine::MakeIcoSphere(), {0.2f, 0.8f, 0.3f, 1}, {1, 0, 0}},
        {"torus",
         engine::MakeTorus({.majorRadius = 0.6f, .minorRadius = 0.2f}),
         {0.2f, 0.4f, 0.9f, 1},
         {3, 0, 0}},
        {"extrusion",
         engine::MakeExtrusion(
             {.outline =
                  {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}},
              .height = 1}),
         {0.7f, 0.3f, 0.9f, 1},
         {5, -0.5f, 0}},
    };
    for (const Shape& shape : shapes)
        AddMesh(shape.name, shape.at, engine::Share(shape.mesh), Paint(shape.color, 0.4f));
    Draw();
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "render_gallery.png";
    ASSERT_EQ(GlContext::Shared().Window().Screenshot(file), "");
    std::error_code ignored;
    std::filesystem::copy_file(file, "/tmp/render_gallery.png",
                               std::filesystem::copy_options::overwrite_existing, ignored);

    for (const Shape& shape : shapes) {
        // A point on the side facing the camera; the torus is looked at on its ring.
        const Vec3 probe = shape.name == std::string("torus") ? shape.at + Vec3{0.6f, 0, -0.2f}
                                                              : shape.at + Vec3{0, 0.3f, -0.3f};
        const Rgb p = AtWorld(probe);
        EXPECT_GT(DistanceTo(p, kSky), 60.0f) << shape.name << " not drawn: " << p;
        // Lit by white light, the brightest channel stays the material's brightest.
        const float channels[] = {shape.color.r, shape.color.g, shape.color.b};
        const int values[] = {p.r, p.g, p.b};
        const auto brightest = std::max_element(channels, channels + 3) - channels;
        EXPECT_EQ(std::max_element(values, values + 3) - values, brightest)
            << shape.name << ": " << p;
    }
}

// Culling follows the generators' winding: ground seen from above is drawn, from below it is
// not (a height field has no underside).
TEST_F(GlRendererTest, BackFacesAreCulled) {
    BuildTestScene();
    fog->enabled = false;
    engine::Camera& below = AddCamera("below", {0, -3, -10}, {-10, 0, 0});
    below.clearColor = kSky;
    below.depth = 1;
    Draw();
    for (int x = 0; x < kWidth; x += 97) {
        ASSERT_LT(DistanceTo(At(x, 40), kSky), 3.0f)
            << "underside drawn at " << x << ": " << At(x, 40);
    }
    below.SetEnabled(false);
    Draw();
    const Rgb p = At(100, 40);
    EXPECT_GT(p.g, p.r + 40) << p;
}

// Copies of a mesh each keep their own colour and place, in one draw, and a mesh is uploaded
// once however many frames and copies use it.
TEST_F(GlRendererTest, CopiesOfAMeshShareOneUploadAndOneDraw) {
    engine::Camera& camera = AddCamera("camera", {0, 0, -12});
    camera.clearColor = kSky;
    AddMesh("left", {-2, 0, 0}, cube, Paint({0.9f, 0.1f, 0.1f, 1}));
    AddMesh("right", {2, 0, 0}, cube, Paint({0.1f, 0.1f, 0.9f, 1}));
    for (int i = 0; i < 200; ++i)
        AddMesh("row", {static_cast<float>(i % 20) - 10, -4, static_cast<float>(i / 20)}, cube);
    for (int frame = 0; frame < 3; ++frame)
        Draw();

    const engine::GlRenderer::Stats stats = renderer->LastStats();
    EXPECT_EQ(stats.meshUploads, 1u);
    EXPECT_EQ(stats.meshesOnGpu, 1u);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.instances, 202);
    const Rgb left = AtWorld({-2, 0, -0.5f});
    const Rgb right = AtWorld({2, 0, -0.5f});
    EXPECT_GT(left.r, left.b + 60) << left;
    EXPECT_GT(right.b, right.r + 60) << right;
}

TEST_F(GlRendererTest, MeshesNobodyHoldsAreReleased) {
    AddCamera("camera", {0, 0, -12});
    engine::MeshRenderer& ball = AddMesh("ball", {0, 0, 0}, engine::Share(engine::MakeSphere()));
    AddMesh("box", {2, 0, 0}, cube);
    Draw();
    EXPECT_EQ(renderer->LastStats().meshesOnGpu, 2u);
    scene.Destroy(ball.Object());
    scene.EndFrame();
    renderer->ReleaseUnusedMeshes();
    Draw();
    EXPECT_EQ(renderer->LastStats().meshesOnGpu, 1u);
    EXPECT_EQ(renderer->LastStats().drawCalls, 1);
}

// The sun lights the faces turned to it; faces turned away get the ambient light only; a glossy
// surface facing the sun and the eye shines brighter than a matte one.
TEST_F(GlRendererTest, SunAndAmbientLightTheFaces) {
    AddCamera("camera", {0, 4, -4}, {45, 0, 0});  // looking down at the box's top and front
    auto& settings = scene.CreateObject("settings").AddComponent<engine::RenderSettings>();
    settings.settings.sun = {.direction = {0, -1, 0}, .color = {1, 1, 1, 1}, .intensity = 0.6f};
    settings.settings.ambient = {0.2f, 0.2f, 0.2f, 1};
    AddMesh("box", {0, 0, 0}, cube, Paint({1, 1, 1, 1}));
    Draw();
    const Rgb top = AtWorld({0, 0.5f, 0});
    const Rgb front = AtWorld({0, 0, -0.5f});
    EXPECT_NEAR(top.g, 0.8f * 255, 3) << top;      // sun 0.6 + ambient 0.2
    EXPECT_NEAR(front.g, 0.2f * 255, 3) << front;  // ambient only

    // With the sun beyond the box, mirrored in its top face towards the camera, the glossy
    // surface adds a highlight to the same diffuse light.
    const Vec3 toEye = glm::normalize(Vec3{0, 4, -4} - Vec3{0, 0.5f, 0});
    settings.settings.sun.direction = -Vec3{0, toEye.y, -toEye.z};
    settings.settings.sun.intensity = 0.3f;
    settings.settings.ambient = {0, 0, 0, 1};
    Draw();
    const Rgb matte = AtWorld({0, 0.5f, 0});
    scene.Find("box")->GetComponent<engine::MeshRenderer>()->material = Paint({1, 1, 1, 1}, 0.5f);
    Draw();
    const Rgb glossy = AtWorld({0, 0.5f, 0});
    EXPECT_GT(glossy.g, matte.g + 20) << "matte " << matte << ", glossy " << glossy;
}

// A mesh whose arrays do not match is reported and left out; the rest of the frame is drawn.
TEST_F(GlRendererTest, MalformedMeshesAreSkipped) {
    AddCamera("camera", {0, 0, -12});
    engine::Mesh broken = engine::MakeBox();
    broken.normals.pop_back();
    AddMesh("broken", {-2, 0, 0}, engine::Share(broken));
    engine::Mesh wild = engine::MakeBox();
    wild.indices[4] = 1000;
    AddMesh("wild", {0, 0, 0}, engine::Share(wild));
    AddMesh("good", {2, 0, 0}, cube);
    Draw();
    Draw();
    EXPECT_EQ(renderer->LastStats().drawCalls, 1);
    EXPECT_EQ(renderer->LastStats().meshUploads, 1u);
}

TEST_F(GlRendererTest, WithoutACameraTheFrameIsCleared) {
    AddMesh("box", {0, 0, 5}, cube);
    Draw();
    EXPECT_EQ(renderer->LastStats().drawCalls, 0);
    EXPECT_LT(DistanceTo(At(kWidth / 2, kHeight / 2), {0, 0, 0, 1}), 1.0f);
}

}  // namespace
