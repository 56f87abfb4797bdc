#include "game/content/models/reveals/RevealMeshes.h"

#include "game/content/models/MeshComposer.h"
#include "game/content/models/Palette.h"

#include "engine/render/MeshFactory.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frostova {

namespace {

constexpr float kTau = glm::two_pi<float>();

// --- wing

// A feather one unit long up +y and one wide: round at the root, widest past its middle, a soft tip.
std::shared_ptr<fe::Mesh> FeatherShape() {
    static const std::vector<glm::vec2> profile{{0.0f, 0.0f},   {0.22f, 0.04f}, {0.38f, 0.16f},
                                                {0.47f, 0.34f}, {0.5f, 0.52f},  {0.47f, 0.68f},
                                                {0.38f, 0.82f}, {0.24f, 0.93f}, {0.0f, 1.0f}};
    return fe::MeshFactory::Lathe(profile, {.segments = 20, .hardEdgeDegrees = 80.0f, .radiusScale = {}});
}

// The feather in `root` colour at its base, shading into `tip` towards its end.
std::shared_ptr<fe::Mesh> Feather(glm::vec3 root, glm::vec3 tip) {
    auto feather = FeatherShape();
    for (fe::Vertex& v : feather->MutableVertices())
        v.color = glm::vec4(glm::mix(root, tip, glm::smoothstep(0.45f, 1.0f, v.position.y)), 1.0f);
    feather->MarkChanged();
    return feather;
}

struct FeatherRow {
    int count;
    float fromDegrees, toDegrees; // pointing from upper outer to lower outer, from -x towards +y
    float armReach;               // how far up the arm the top feather's root sits
    float longest, shortest;
    float width, thickness, depth; // depth: z, the front rows nearer the viewer
    glm::vec3 root, tip;
};

void AddRow(MeshComposer& wing, const FeatherRow& row) {
    auto feather = Feather(row.root, row.tip);
    const glm::vec2 arm{-0.5f, 0.36f}; // the wing's leading edge, from the root up and out
    for (int k = 0; k < row.count; ++k) {
        float f = row.count > 1 ? static_cast<float>(k) / static_cast<float>(row.count - 1) : 0.0f;
        float phi = glm::radians(glm::mix(row.fromDegrees, row.toDegrees, f));
        float length = glm::mix(row.longest, row.shortest, f * f);
        glm::vec2 base = arm * row.armReach * (1.0f - 0.85f * f);
        // The feather's +y turned to point along (-cos phi, sin phi).
        float roll = glm::degrees(glm::half_pi<float>() - phi);
        wing.AddColoured(feather, {{base.x, base.y, row.depth - 0.004f * static_cast<float>(k)},
                                   {0.0f, 0.0f, roll},
                                   {row.width, length, row.thickness}});
    }
}

// --- dresses

// A closed thin loop for a lathe round the band's outer side (top rim first, hem last): down the inside,
// round the rolled hem in `steps`, up the outside.
std::vector<glm::vec2> BandProfile(const std::vector<glm::vec2>& side, float thickness, int steps) {
    std::vector<glm::vec2> p;
    for (glm::vec2 q : side)
        p.push_back(q - glm::vec2(thickness, 0.0f));
    const glm::vec2 hem = side.back();
    for (int i = 1; i < steps; ++i) {
        float a = glm::pi<float>() * (1.0f + static_cast<float>(i) / steps);
        glm::vec2 c{hem.x - 0.5f * thickness, hem.y};
        p.push_back(c + 0.5f * thickness * glm::vec2(std::cos(a), 2.0f * std::sin(a)));
    }
    for (auto it = side.rbegin(); it != side.rend(); ++it)
        p.push_back(*it);
    p.push_back(p.front());
    return p;
}

} // namespace

std::shared_ptr<fe::Mesh> RevealMeshes::Wing() {
    const glm::vec3 pearl{1.0f, 0.98f, 0.96f};
    MeshComposer wing;
    // Flight feathers behind, blush tips; then lilac-tinted secondaries; then pearly coverts in front.
    AddRow(wing, {7, 64.0f, -26.0f, 1.0f, 1.12f, 0.7f, 0.27f, 0.05f, -0.06f, pearl, {1.0f, 0.8f, 0.88f}});
    AddRow(wing, {6, 58.0f, -20.0f, 0.92f, 0.8f, 0.5f, 0.25f, 0.06f, -0.01f, pearl, {0.9f, 0.86f, 1.0f}});
    AddRow(wing, {5, 52.0f, -8.0f, 0.8f, 0.46f, 0.32f, 0.22f, 0.07f, 0.04f, pearl, {1.0f, 0.94f, 0.95f}});
    // The shoulder the rows grow from.
    auto shoulder = fe::MeshFactory::Sphere(1.0f, 24, 12);
    wing.Add(shoulder, pearl, {{-0.22f, 0.16f, 0.05f}, {0.0f, 0.0f, -38.0f}, {0.34f, 0.2f, 0.09f}});
    auto mesh = wing.Build();
    mesh->name = "Wing";
    return mesh;
}

std::shared_ptr<fe::Mesh> RevealMeshes::FrillBand(const std::vector<glm::vec2>& side, float ruffle,
                                                  int pleats, bool coarse) {
    // Coarse: every other point of the side (its ends kept), a three-step hem, four segments a pleat.
    std::vector<glm::vec2> points;
    for (std::size_t i = 0; i < side.size(); ++i)
        if (!coarse || i % 2 == 0 || i + 1 == side.size()) points.push_back(side[i]);
    auto mesh = fe::MeshFactory::Lathe(
        BandProfile(points, 0.02f, coarse ? 3 : 4),
        {.segments = pleats * (coarse ? 4 : 5), .hardEdgeDegrees = 70.0f, .radiusScale = {}});
    // Gathered at the top, rippling more and more towards the hem.
    const float top = side.front().y, drop = std::max(1e-3f, side.front().y - side.back().y);
    for (fe::Vertex& v : mesh->MutableVertices()) {
        float down = std::clamp((top - v.position.y) / drop, 0.0f, 1.0f);
        float a = std::atan2(v.position.z, v.position.x);
        float ripple =
            1.0f + ruffle * (0.25f + 0.75f * down * down) * std::sin(static_cast<float>(pleats) * a);
        v.position.x *= ripple;
        v.position.z *= ripple;
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->name = "FrillBand";
    return mesh;
}

std::shared_ptr<fe::Mesh> RevealMeshes::Waistband(float radius, float height, bool coarse) {
    MeshComposer band;
    std::vector<glm::vec2> ribbon{{radius - 0.02f, -0.5f * height}, {radius, -0.5f * height},
                                  {radius + 0.012f, 0.0f},          {radius, 0.5f * height},
                                  {radius - 0.02f, 0.5f * height},  {radius - 0.02f, -0.5f * height}};
    band.Add(fe::MeshFactory::Lathe(
                 ribbon, {.segments = coarse ? 40 : 96, .hardEdgeDegrees = 60.0f, .radiusScale = {}}),
             glm::vec3(1.0f));
    // The bow: two loops and a knot, standing just proud of the ribbon.
    auto blob = coarse ? fe::MeshFactory::Sphere(1.0f, 12, 6) : fe::MeshFactory::Sphere(1.0f, 24, 12);
    const float h = height, z = radius + 0.01f;
    for (float side : {-1.0f, 1.0f})
        band.Add(blob, glm::vec3(1.0f),
                 {{side * 1.05f * h, 0.18f * h, z + 0.2f * h},
                  {0.0f, side * 20.0f, side * 18.0f},
                  {1.1f * h, 0.62f * h, 0.3f * h}});
    band.Add(blob, glm::vec3(0.96f), {{0.0f, 0.0f, z + 0.3f * h}, {}, {0.42f * h, 0.48f * h, 0.3f * h}});
    auto mesh = band.Build();
    mesh->name = "Waistband";
    return mesh;
}

std::shared_ptr<fe::Mesh> RevealMeshes::Flower(glm::vec3 petals, glm::vec3 heart, bool coarse) {
    MeshComposer flower;
    auto blob = coarse ? fe::MeshFactory::Sphere(1.0f, 8, 4) : fe::MeshFactory::Sphere(1.0f, 20, 10);
    const glm::vec3 deep = glm::mix(petals, Palette::PinkDeep, 0.18f);
    for (int i = 0; i < 5; ++i) {
        float a = kTau * static_cast<float>(i) / 5.0f + glm::half_pi<float>();
        glm::vec2 out{std::cos(a), std::sin(a)};
        // Cupped: each petal tips forward a little about the line across it.
        float roll = glm::degrees(a) - 90.0f;
        flower.Add(
            blob, i % 2 ? petals : glm::mix(petals, deep, 0.35f),
            {{0.078f * out.x, 0.078f * out.y, 0.012f}, {-14.0f, 0.0f, roll}, {0.062f, 0.085f, 0.022f}});
        flower.Add(blob, deep,
                   {{0.035f * out.x, 0.035f * out.y, 0.02f}, {-14.0f, 0.0f, roll}, {0.03f, 0.04f, 0.012f}});
    }
    flower.Add(blob, heart, {{0.0f, 0.0f, 0.03f}, {}, {0.036f, 0.036f, 0.026f}});
    auto mesh = flower.Build();
    mesh->name = "Flower";
    return mesh;
}

std::shared_ptr<fe::Mesh> RevealMeshes::Strawberry(bool coarse) {
    MeshComposer berry;
    // Full at the shoulders, pointed at the tip.
    std::vector<glm::vec2> body{{0.0f, 0.0f},   {0.05f, 0.005f}, {0.072f, 0.03f}, {0.078f, 0.06f},
                                {0.072f, 0.1f}, {0.056f, 0.14f}, {0.032f, 0.18f}, {0.0f, 0.2f}};
    const glm::vec3 red{0.95f, 0.3f, 0.42f};
    berry.Add(fe::MeshFactory::Lathe(
                  body, {.segments = coarse ? 12 : 32, .hardEdgeDegrees = 80.0f, .radiusScale = {}}),
              red);
    // Seeds set into the skin, row by row.
    // A coarse seed is pushed out a little to show as much as the round one.
    auto seed = coarse ? fe::MeshFactory::Sphere(1.1f, 6, 3) : fe::MeshFactory::Sphere(1.0f, 8, 5);
    for (int row = 0; row < 5; ++row) {
        float y = 0.04f + 0.03f * static_cast<float>(row);
        float r = 0.077f - 0.0016f * static_cast<float>(row * row) - 0.002f;
        int around = 10 - row;
        for (int i = 0; i < around; ++i) {
            float a = kTau * (static_cast<float>(i) + 0.5f * static_cast<float>(row % 2)) / around;
            berry.Add(seed, Palette::Lemon,
                      {{r * std::cos(a), y, r * std::sin(a)}, {}, {0.006f, 0.008f, 0.006f}});
        }
    }
    // A star of leaves over the shoulders and a stalk.
    auto blob = coarse ? fe::MeshFactory::Sphere(1.05f, 8, 4) : fe::MeshFactory::Sphere(1.0f, 16, 8);
    const glm::vec3 green{0.5f, 0.84f, 0.56f};
    for (int i = 0; i < 6; ++i) {
        float a = 60.0f * static_cast<float>(i);
        float c = std::cos(glm::radians(a)), s = std::sin(glm::radians(a));
        berry.Add(blob, i % 2 ? green : glm::mix(green, Palette::MintDeep, 0.4f),
                  {{0.034f * c, 0.008f, -0.034f * s}, {0.0f, a, 24.0f}, {0.045f, 0.008f, 0.018f}});
    }
    berry.Add(fe::MeshFactory::Cylinder(0.007f, 0.035f, coarse ? 5 : 10),
              glm::mix(green, Palette::MintDeep, 0.5f), {{0.0f, -0.012f, 0.0f}, {}, glm::vec3(1.0f)});
    auto mesh = berry.Build();
    mesh->name = "Strawberry";
    return mesh;
}

} // namespace frostova
