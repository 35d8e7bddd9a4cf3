/*
 * Builds meshes with the engine's generators and compares them with values worked out by hand. A
 * table of cases drives three parameterized tests, which check counts and bounds, normals, and
 * triangle winding for every row. Separate tests then cover what the table does not: vertex
 * colours, exact radii, cap areas, input with too few points, and the heights, slopes and colour
 * bands of height fields. Each test builds its own meshes, so none depends on another having run.
 */
#include "engine/render/mesh_generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// Expected coordinates such as 0.951057 are rounded to six decimals and the meshes hold floats, so
// comparisons need this slack.
constexpr float kTolerance = 1e-4f;

// Where a vertex's normal should point away from (its nearest point on the shape's core).
using Core = std::function<Vec3(const Vec3& position)>;

// One table row. It holds a function rather than a finished mesh, so the generator runs inside
// each test that uses the row and a failure there is reported under the row's name.
struct GeneratorCase {
    std::string name;
    std::function<Mesh()> make;
    std::size_t vertices;
    std::size_t indices;
    Core core;  // empty: the shape has no inside to point away from (an open surface)
    Vec3 boundsMin;
    Vec3 boundsMax;
};

Core Point(Vec3 centre) {
    return [centre](const Vec3&) { return centre; };
}

// The torus's tube runs round a circle of radius `major` in the xy plane.
Core Ring(float major) {
    // Dropping z and scaling to the ring's radius gives the nearest point of the circle. For
    // radius 2, the outermost vertex (2.25, 0, 0) maps to (2, 0, 0), which leaves (0.25, 0, 0) as
    // the outward direction.
    return [major](const Vec3& p) { return engine::Normalized(Vec3{p.x, p.y, 0.0f}) * major; };
}

// Counts are written as sums and products that show the layout. A box has 24 vertices, not 8,
// because each face needs its own four normals. An icosphere starts with 20 triangles, and each
// subdivision makes four of one: two give 320 triangles, or 960 indices, while 162 vertices means
// neighbouring triangles share their edge midpoints.
const GeneratorCase kCases[] = {
    {"Box",
     [] {
         // Off-centre with three different sizes, so swapped axes or a lost centre show up in the
         // bounds: x is 1 ± 1, y is 0 ± 2 and z is -1 ± 3.
         return engine::MakeBox({.size = {2, 4, 6}, .center = {1, 0, -1}});
     },
     24,
     36,
     Point({1, 0, -1}),
     {0, -2, -4},
     {2, 2, 2}},
    {"DefaultBox", [] { return engine::MakeBox(); }, 24, 36, Point({0, 0, 0}), Vec3{-0.5f},
     Vec3{0.5f}},
    // The caps' rims and the side share positions, so the core is the axis at the same height
    // for the side and the centre for the caps: the origin works for both on a squat cylinder.
    {"Cylinder",
     [] { return engine::MakeCylinder({.radius = 2, .height = 1, .segments = 12}); },
     4 * 13,
     12 * 12,
     Point({0, 0, 0}),
     {-2, -0.5f, -2},
     {2, 0.5f, 2}},
    {"OpenCylinder",
     [] { return engine::MakeCylinder({.radius = 1, .height = 3, .segments = 5, .caps = false}); },
     2 * 6,
     6 * 5,
     [](const Vec3& p) {
         // Five segments put no vertex at 180 degrees, so the bounds below reach only cos 144° =
         // -0.809017 on the negative x side, but the full radius on the positive side.
         return Vec3{0, p.y, 0};
     },
     {-0.809017f, -1.5f, -0.951057f},
     {1, 1.5f, 0.951057f}},
    {"Sphere", [] { return engine::MakeSphere({.radius = 3, .segments = 12, .rings = 6}); }, 7 * 13,
     6 * 12 * 5, Point({0, 0, 0}), Vec3{-3}, Vec3{3}},
    {"CoarsestSphere",
     [] { return engine::MakeSphere({.segments = 3, .rings = 2}); },
     3 * 4,
     6 * 3,
     Point({0, 0, 0}),
     {-0.25f, -0.5f, -0.433013f},
     {0.5f, 0.5f, 0.433013f}},
    {"IcoSphere", [] { return engine::MakeIcoSphere({.radius = 2, .subdivisions = 0}); }, 12, 60,
     Point({0, 0, 0}), Vec3{-2 * 0.850651f}, Vec3{2 * 0.850651f}},
    {"SubdividedIcoSphere", [] { return engine::MakeIcoSphere({.radius = 2, .subdivisions = 2}); },
     162, 960, Point({0, 0, 0}), Vec3{-2}, Vec3{2}},
    {"Torus",
     [] {
         // Both directions repeat their first vertices at the seam, hence 17 * 9 vertices for 16
         // by 8 segments. The outer reach is 2 + 0.25.
         return engine::MakeTorus(
             {.majorRadius = 2, .minorRadius = 0.25f, .majorSegments = 16, .minorSegments = 8});
     },
     17 * 9,
     6 * 16 * 8,
     Ring(2),
     {-2.25f, -2.25f, -0.25f},
     {2.25f, 2.25f, 0.25f}},
    {"ExtrudedSquare",
     [] {
         // Four vertices per side wall and one per outline point on each cap. A cap over n points
         // takes n - 2 triangles, so here two caps of two.
         return engine::MakeExtrusion({.outline = {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, .height = 3});
     },
     4 * 4 + 2 * 4,
     6 * 4 + 2 * 3 * 2,
     Point({1, 1.5f, 1}),
     {0, 0, 0},
     {2, 3, 2}},
    // Clockwise outline: the same square must come out the same way round.
    {"ExtrudedSquareClockwise",
     [] {
         return engine::MakeExtrusion({.outline = {{0, 2}, {2, 2}, {2, 0}, {0, 0}}, .height = 3});
     },
     4 * 4 + 2 * 4,
     6 * 4 + 2 * 3 * 2,
     Point({1, 1.5f, 1}),
     {0, 0, 0},
     {2, 3, 2}},
    // An L: not convex, so no single point lies behind every face; winding is still checked.
    {"ExtrudedL",
     [] {
         // Six outline points give four triangles per cap, so 36 wall indices plus 24 cap indices
         // make 60.
         return engine::MakeExtrusion(
             {.outline = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, .height = 1});
     },
     4 * 6 + 2 * 6,
     6 * 6 + 2 * 3 * 4,
     {},
     {0, 0, 0},
     {3, 1, 3}},
    {"HeightField",
     [] {
         // Heights run along x first, three to a row. Two cells of 2 m from x = -2 end at 2, and
         // three from z = 5 end at 11; the lowest and highest samples, -1 and 3, set the y bounds.
         return engine::MakeHeightField({.columns = 3,
                                         .rows = 4,
                                         .cellSize = 2,
                                         .heights = {0, 1, 0, 1, 2, 1, 0, 1, 0, -1, 0, 3},
                                         .origin = {-2, 0, 5}});
     },
     12,
     6 * 2 * 3,
     {},
     {-2, -1, 5},
     {2, 3, 11}},
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as
// GeneratorCase.
void PrintTo(const GeneratorCase& c, std::ostream* out) {
    *out << c.name;
}

class GeneratorTest : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorTest, CountsAndBounds) {
    const GeneratorCase& c = GetParam();
    const Mesh mesh = c.make();
    ASSERT_TRUE(mesh.IsValid());
    EXPECT_EQ(mesh.VertexCount(), c.vertices);
    EXPECT_EQ(mesh.indices.size(), c.indices);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds.min[axis], c.boundsMin[axis], kTolerance) << "min axis " << axis;
        EXPECT_NEAR(mesh.bounds.max[axis], c.boundsMax[axis], kTolerance) << "max axis " << axis;
    }
}

TEST_P(GeneratorTest, NormalsAreUnitAndPointOutwards) {
    const GeneratorCase& c = GetParam();
    const Mesh mesh = c.make();
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, kTolerance) << "vertex " << i;
        // An empty std::function tests false, which skips the direction check for open or concave
        // shapes; calling it would throw.
        if (c.core) {
            const Vec3 away = mesh.positions[i] - c.core(mesh.positions[i]);
            EXPECT_GT(glm::dot(mesh.normals[i], away), 0.0f) << "vertex " << i;
        }
    }
}

// Front faces are clockwise seen from the front: (b - a) x (c - a) points along the normals.
TEST_P(GeneratorTest, WindingAgreesWithNormals) {
    const Mesh mesh = GetParam().make();
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                     mesh.positions[c] - mesh.positions[a]);
        // A triangle without area has a zero cross product, so the direction test below would mean
        // nothing. This also guards the sphere's poles, where a quad collapses to one triangle: 12
        // segments and 6 rings give 4 * 24 + 2 * 12 = 120 triangles, the 360 indices in the table.
        ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << t / 3 << " has no area";
        const Vec3 normals = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t / 3;
    }
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Generators, GeneratorTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

TEST(MeshGenerators, PaintEveryVertexWithTheDefinitionColour) {
    const engine::Color red{1, 0, 0, 1};
    for (const Mesh& mesh :
         {engine::MakeBox({.color = red}), engine::MakeCylinder({.color = red}),
          engine::MakeSphere({.color = red}), engine::MakeIcoSphere({.color = red}),
          engine::MakeTorus({.color = red}),
          engine::MakeExtrusion({.outline = {{0, 0}, {1, 0}, {0, 1}}, .color = red})}) {
        // Without this, a mesh with no colours would pass, since the loop would check nothing.
        ASSERT_FALSE(mesh.colors.empty());
        for (const engine::Color& color : mesh.colors)
            EXPECT_EQ(color, red);
    }
}

TEST(MeshGenerators, SpheresPutEveryVertexAtTheRadius) {
    // The midpoint of an edge lies inside the sphere, so subdivided vertices pass only if they are
    // pushed out to the radius.
    for (const Mesh& mesh : {engine::MakeSphere({.radius = 1.5f}),
                             engine::MakeIcoSphere({.radius = 1.5f, .subdivisions = 3})}) {
        ASSERT_FALSE(mesh.positions.empty());
        for (const Vec3& p : mesh.positions)
            EXPECT_NEAR(glm::length(p), 1.5f, kTolerance);
    }
}

// The caps of an extrusion cover exactly the outline's area, concave or not.
TEST(MeshGenerators, ExtrusionCapsCoverTheOutline) {
    const Mesh mesh = engine::MakeExtrusion(
        {.outline = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, .height = 1});
    float up = 0.0f, down = 0.0f;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions[mesh.indices[t]];
        // The cross product is twice the triangle's area, and for a flat cap it lies wholly along
        // y. Walls have no y part and add nothing. The L measures 3 * 1 + 1 * 2 = 5.
        const Vec3 face = glm::cross(mesh.positions[mesh.indices[t + 1]] - a,
                                     mesh.positions[mesh.indices[t + 2]] - a);
        (face.y > 0 ? up : down) += std::fabs(face.y) * 0.5f;
    }
    EXPECT_NEAR(up, 5.0f, kTolerance);
    EXPECT_NEAR(down, 5.0f, kTolerance);
}

TEST(MeshGenerators, TooFewPointsGiveEmptyMeshes) {
    EXPECT_EQ(engine::MakeExtrusion({.outline = {{0, 0}, {1, 0}}}).VertexCount(), 0u);
    // A single column encloses no cell, even with all five heights present; the next case has
    // three heights where a 3 by 3 grid needs nine.
    EXPECT_EQ(engine::MakeHeightField({.columns = 1, .rows = 5, .heights = {0, 0, 0, 0, 0}})
                  .VertexCount(),
              0u);
    EXPECT_EQ(
        engine::MakeHeightField({.columns = 3, .rows = 3, .heights = {0, 0, 0}}).VertexCount(), 0u);
}

TEST(HeightField, PointsSitOnTheGridAtTheirHeights) {
    const engine::HeightFieldDefinition definition{
        .columns = 4,
        .rows = 3,
        .cellSize = 2.5f,
        .heights = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        .origin = {10, -1, 20}};
    const Mesh mesh = engine::MakeHeightField(definition);
    ASSERT_EQ(mesh.VertexCount(), 12u);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Row by row, x fastest: j = 2, i = 1 is vertex 9, expected at (12.5, 8, 25).
            const Vec3& p = mesh.positions[static_cast<std::size_t>(j * 4 + i)];
            EXPECT_NEAR(p.x, 10 + 2.5f * static_cast<float>(i), kTolerance);
            EXPECT_NEAR(p.y, -1 + definition.heights[static_cast<std::size_t>(j * 4 + i)],
                        kTolerance);
            EXPECT_NEAR(p.z, 20 + 2.5f * static_cast<float>(j), kTolerance);
        }
    }
}

// A plane rising 1 m per 2 m along x and falling 1 m per 4 m along z has one normal everywhere,
// border points included.
TEST(HeightField, SmoothNormalsFollowTheSlope) {
    engine::HeightFieldDefinition definition{.columns = 5, .rows = 4, .cellSize = 2};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i)
            definition.heights.push_back(static_cast<float>(i) * 1.0f -
                                         static_cast<float>(j) * 0.5f);
    const Mesh mesh = engine::MakeHeightField(definition);
    // The normal of a surface y = h(x, z) is (-dh/dx, 1, -dh/dz). Cells are 2 m wide, so steps of
    // 1 and -0.5 are slopes of 0.5 and -0.25.
    const Vec3 expected = glm::normalize(Vec3{-0.5f, 1.0f, 0.25f});
    for (const Vec3& n : mesh.normals) {
        EXPECT_NEAR(n.x, expected.x, kTolerance);
        EXPECT_NEAR(n.y, expected.y, kTolerance);
        EXPECT_NEAR(n.z, expected.z, kTolerance);
    }
}

TEST(HeightField, ColoursByHeightBlendBetweenBands) {
    const engine::Color sand{1, 1, 0, 1}, grass{0, 1, 0, 1}, snow{1, 1, 1, 1};
    // Both rows are alike, so vertices 0 to 4 cover every height. Heights -5 and 20 lie outside
    // the bands and take the end colours; 5 is halfway from sand to grass, giving (0.5, 1, 0).
    const Mesh mesh = engine::MakeHeightField({.columns = 5,
                                               .rows = 2,
                                               .heights = {-5, 0, 5, 10, 20, -5, 0, 5, 10, 20},
                                               .colorBands = {{0, sand}, {10, grass}, {15, snow}}});
    struct Expect {
        std::size_t vertex;
        engine::Color color;
    };
    for (const Expect& e : {Expect{0, sand}, Expect{1, sand}, Expect{2, {0.5f, 1, 0, 1}},
                            Expect{3, grass}, Expect{4, snow}}) {
        const engine::Color& c = mesh.colors[e.vertex];
        EXPECT_NEAR(c.r, e.color.r, kTolerance) << "vertex " << e.vertex;
        EXPECT_NEAR(c.g, e.color.g, kTolerance) << "vertex " << e.vertex;
        EXPECT_NEAR(c.b, e.color.b, kTolerance) << "vertex " << e.vertex;
    }
}

TEST(MeshGenerators, ShareKeepsTheMesh) {
    const engine::SharedMesh shared = engine::Share(engine::MakeBox());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->VertexCount(), 24u);
}

}  // namespace
