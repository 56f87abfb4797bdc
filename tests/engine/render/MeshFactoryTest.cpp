/*
 * Tests generated meshes by geometric properties instead of stored vertex lists. One parameterized
 * test runs over a table of shapes, building each mesh and checking its normals, texture
 * coordinates and winding, plus the enclosed volume where the table gives a positive one. Two
 * separate tests cover the radii of a fluted cone and the triangulation of a concave outline.
 */
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>
#include <string>

using namespace fe;

namespace {

constexpr float kPi = glm::pi<float>();

// Volume enclosed by a closed mesh (divergence theorem); positive only when faces wind outward.
float SignedVolume(const Mesh& m) {
    double v = 0.0;
    auto& vs = m.Vertices();
    auto& is = m.Indices();
    // Each triangle forms a tetrahedron with the origin worth a·(b×c)/6, and the signed parts
    // outside the mesh cancel. Writing i + 2 < size() also avoids unsigned wraparound on an empty
    // index list.
    for (std::size_t i = 0; i + 2 < is.size(); i += 3)
        v += glm::dot(vs[is[i]].position, glm::cross(vs[is[i + 1]].position, vs[is[i + 2]].position)) / 6.0;
    return static_cast<float>(v);
}

struct Shape {
    std::string name;
    // Called inside the test body, so no mesh is built while the suite is being registered.
    std::function<std::shared_ptr<Mesh>()> make;
    float volume; // <= 0: not checked (open surfaces)
};

// GoogleTest finds this by argument-dependent lookup and prints the shape's name for the parameter
// instead of its raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

class Generators : public ::testing::TestWithParam<Shape> {};

TEST_P(Generators, OutwardNormalsFrontFacesUvsAndVolume) {
    auto mesh = GetParam().make();
    // Without this stop, an empty mesh would pass the loops below without checking anything.
    ASSERT_FALSE(mesh->Indices().empty());
    for (auto& v : mesh->Vertices()) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
        EXPECT_GE(v.uv.x, -1e-4f);
        EXPECT_LE(v.uv.x, 1.0001f);
        EXPECT_GE(v.uv.y, -1e-4f);
        EXPECT_LE(v.uv.y, 1.0001f);
    }
    auto& vs = mesh->Vertices();
    auto& is = mesh->Indices();
    int disagreeing = 0;
    for (std::size_t i = 0; i + 2 < is.size(); i += 3) {
        glm::vec3 a = vs[is[i]].position, b = vs[is[i + 1]].position, c = vs[is[i + 2]].position;
        glm::vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-7f) continue; // pole triangles collapse
        // Only the sign of the dot product matters, so the summed vertex normals need no averaging
        // or normalizing.
        glm::vec3 n = vs[is[i]].normal + vs[is[i + 1]].normal + vs[is[i + 2]].normal;
        if (glm::dot(face, n) <= 0.0f) ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0) << "triangles wound against their normals";
    if (GetParam().volume > 0) { // closed shapes: the faces also enclose the right volume
        // The 3% margin absorbs faceting: flat facets inscribed in a curved surface enclose
        // slightly less than the exact formula.
        EXPECT_NEAR(SignedVolume(*mesh), GetParam().volume, GetParam().volume * 0.03f);
    }
}

// Expected volumes come from exact formulas. The frustum is πh(R² + Rr + r²)/3 = π(1 + 0.5 +
// 0.25)/3 = 7π/12. The capsule's height of 3 includes both caps, leaving a cylinder of length 2
// plus one full sphere of radius 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Generators,
    ::testing::Values(
        Shape{"Box",
              [] {
                  return MeshFactory::Box({1, 2, 3});
              },
              6.0f},
        Shape{"Sphere", [] { return MeshFactory::Sphere(1.0f, 64, 32); }, 4.0f / 3.0f * kPi},
        Shape{"Hemisphere", [] { return MeshFactory::Hemisphere(1.0f, 64, 16, true); }, 2.0f / 3.0f * kPi},
        Shape{"Cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 64, true); }, kPi * 0.25f * 2.0f},
        Shape{"OpenCylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 32, false); }, -1.0f},
        Shape{"Cone", [] { return MeshFactory::Cone(1.0f, 0.0f, 3.0f, {.segments = 64}); }, kPi},
        Shape{"Frustum", [] { return MeshFactory::Cone(1.0f, 0.5f, 1.0f, {.segments = 64}); },
              kPi * 7.0f / 12.0f},
        Shape{"FlutedOpenCone",
              [] {
                  return MeshFactory::Cone(1.0f, 0.7f, 1.0f,
                                           {.closed = false, .flutes = 10, .fluteDepth = 0.2f});
              },
              -1.0f},
        Shape{"Capsule", [] { return MeshFactory::Capsule(0.5f, 3.0f, 64, 16); },
              kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f},
        Shape{"Torus", [] { return MeshFactory::Torus(2.0f, 0.5f, 96, 32); }, 2.0f * kPi* kPi * 2.0f * 0.25f},
        Shape{"Disc", [] { return MeshFactory::Disc(1.0f, 32); }, -1.0f},
        Shape{"Ring", [] { return MeshFactory::Disc(1.0f, 32, 0.5f); }, -1.0f},
        Shape{"LatheVase",
              [] {
                  return MeshFactory::Lathe({{0, 0}, {1, 0}, {1.2f, 0.5f}, {0.6f, 1.2f}, {0.8f, 2}, {0, 2}});
              },
              -2.0f},
        Shape{"ExtrudedL",
              [] {
                  // The L splits into a 2x1 foot and a 1x2 upright, area 4, times the depth of
                  // 0.5.
                  return MeshFactory::Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 0.5f);
              },
              4.0f * 0.5f}),
    [](const auto& info) { return info.param.name; });

TEST(MeshFactory, FlutesCutGroovesBetweenRidges) {
    const int flutes = 8;
    auto mesh = MeshFactory::Cone(1.0f, 1.0f, 1.0f,
                                  {.segments = 64, .closed = false, .flutes = flutes, .fluteDepth = 0.25f});
    float minR = 10.0f, maxR = 0.0f;
    for (auto& v : mesh->Vertices()) {
        // Distance from the y axis, so height along the cone plays no part.
        float r = glm::length(glm::vec2(v.position.x, v.position.z));
        minR = std::min(minR, r);
        maxR = std::max(maxR, r);
    }
    EXPECT_NEAR(maxR, 1.0f, 1e-3f);
    // Radius 1 less the 0.25 groove depth. With 64 segments over 8 flutes, each flute gets 8
    // steps, so vertices can land on both ridge and groove bottom.
    EXPECT_NEAR(minR, 0.75f, 1e-3f);
}

TEST(MeshFactory, TriangulatesAConcaveOutlineWithoutCoveringTheNotch) {
    std::vector<glm::vec2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    auto tris = MeshFactory::Triangulate(u);
    // A simple polygon of n corners splits into n - 2 triangles: here 8 corners give 6 triangles,
    // or 18 indices.
    ASSERT_EQ(tris.size(), (u.size() - 2) * 3);
    float area = 0.0f;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        glm::vec2 a = u[tris[i]], b = u[tris[i + 1]], c = u[tris[i + 2]];
        float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        // Positive means counter-clockwise. Checking each triangle matters because a reversed one
        // would subtract from the sum and could hide an overlap.
        EXPECT_GT(signedArea, 0.0f);
        area += signedArea;
    }
    EXPECT_NEAR(area, 7.0f, 1e-4f); // 9 minus the 1x2 notch
}

} // namespace
