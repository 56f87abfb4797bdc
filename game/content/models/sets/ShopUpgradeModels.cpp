#include "game/content/models/sets/ShopUpgradeModels.h"

#include "game/content/models/MeshComposer.h"
#include "game/content/models/Palette.h"

#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

using fe::MeshFactory;

constexpr float kWallFront = -2.28f; // the back wall's face
constexpr float kCounterTop = 0.82f;
constexpr float kSill = 0.98f;
constexpr float kTau = 6.2831853f;

const fe::LatheOptions kSmooth{.segments = 40, .hardEdgeDegrees = 80.0f, .radiusScale = {}};

// A ball scaled and placed by `pose`. The upgrades stand round the edges of the shop's view, metres
// from the camera: half the detail a piece their size needs up close.
void AddBall(MeshComposer& m, glm::vec3 rgb, const ScenePose& pose) {
    m.Add(ModelKit::Ball(0.5f * std::max({pose.scale.x, pose.scale.y, pose.scale.z})), rgb, pose);
}

std::shared_ptr<fe::Mesh> Plant() {
    MeshComposer m;
    m.Add(MeshFactory::Cone(0.26f, 0.34f, 0.42f), Palette::Terracotta, {{0.0f, 0.21f, 0.0f}});
    m.Add(MeshFactory::Torus(0.34f, 0.04f, 32, 8), Palette::PeachDeep, {{0.0f, 0.41f, 0.0f}});
    m.Add(MeshFactory::Cylinder(0.3f, 0.04f, 32), Palette::HairChocolate, {{0.0f, 0.4f, 0.0f}});
    m.Add(MeshFactory::Cylinder(0.03f, 0.5f, 8), Palette::LeafDeep, {{0.0f, 0.65f, 0.0f}});
    // Broad leaves fanned around the stem, tipping outwards.
    for (int i = 0; i < 7; ++i) {
        float a = kTau * static_cast<float>(i) / 7.0f;
        float up = 0.65f + 0.12f * static_cast<float>(i % 3);
        glm::vec3 at{std::sin(a) * 0.26f, up, std::cos(a) * 0.26f};
        AddBall(m, i % 2 ? Palette::Leaf : Palette::LeafDeep,
                {at, {35.0f, glm::degrees(a), 0.0f}, {0.17f, 0.05f, 0.3f}});
    }
    AddBall(m, Palette::Leaf, {{0.0f, 1.0f, 0.0f}, {}, {0.16f, 0.22f, 0.16f}});
    return m.Build();
}

std::shared_ptr<fe::Mesh> Clock() {
    MeshComposer m;
    m.Add(MeshFactory::Cylinder(0.34f, 0.08f, 48), Palette::Lilac,
          {{0.0f, 0.0f, 0.04f}, {90.0f, 0.0f, 0.0f}});
    m.Add(MeshFactory::Cylinder(0.28f, 0.02f, 48), Palette::White,
          {{0.0f, 0.0f, 0.09f}, {90.0f, 0.0f, 0.0f}});
    for (int i = 0; i < 12; ++i) {
        float a = kTau * static_cast<float>(i) / 12.0f;
        AddBall(
            m, i % 3 == 0 ? Palette::PinkDeep : Palette::LilacDeep,
            {{std::sin(a) * 0.22f, std::cos(a) * 0.22f, 0.1f}, {}, glm::vec3(i % 3 == 0 ? 0.03f : 0.018f)});
    }
    m.Add(MeshFactory::Box({0.03f, 0.16f, 0.015f}), Palette::Eye, {{0.0f, 0.07f, 0.11f}});
    m.Add(MeshFactory::Box({0.12f, 0.025f, 0.015f}), Palette::Eye, {{0.05f, 0.0f, 0.11f}});
    AddBall(m, Palette::PinkDeep, {{0.0f, 0.0f, 0.115f}, {}, glm::vec3(0.03f)});
    // Two bells on top.
    for (float side : {-1.0f, 1.0f})
        m.Add(MeshFactory::Hemisphere(0.09f, 20, 8), Palette::Brass,
              {{side * 0.22f, 0.3f, 0.05f}, {0.0f, 0.0f, side * -30.0f}});
    return m.Build();
}

std::shared_ptr<fe::Mesh> Balloons() {
    MeshComposer m;
    const struct {
        glm::vec3 top;
        glm::vec3 colour;
    } balloons[] = {{{-0.18f, 2.35f, 0.0f}, Palette::Pink},
                    {{0.2f, 2.45f, 0.05f}, Palette::Sky},
                    {{0.0f, 2.75f, -0.05f}, Palette::Butter}};
    m.Add(MeshFactory::Box({0.22f, 0.14f, 0.22f}), Palette::LilacDeep, {{0.0f, 0.07f, 0.0f}});
    for (auto& b : balloons) {
        AddBall(m, b.colour, {b.top, {}, {0.24f, 0.29f, 0.24f}});
        m.Add(MeshFactory::Cone(0.05f, 0.0f, 0.07f), b.colour,
              {b.top - glm::vec3(0.0f, 0.31f, 0.0f), {180.0f, 0.0f, 0.0f}});
        AddBall(m, Palette::White, {b.top + glm::vec3(-0.08f, 0.1f, -0.17f), {}, glm::vec3(0.05f)});
        // The string, straight down to the weight.
        glm::vec3 from = b.top - glm::vec3(0.0f, 0.34f, 0.0f), to{0.0f, 0.14f, 0.0f};
        glm::vec3 mid = (from + to) * 0.5f;
        float length = glm::length(from - to);
        float tilt = glm::degrees(std::atan2(from.x - to.x, from.y - to.y));
        m.Add(MeshFactory::Cylinder(0.008f, length, 6), Palette::White, {mid, {0.0f, 0.0f, -tilt}});
    }
    return m.Build();
}

// A chalkboard easel on the floor with the day's cakes drawn on it.
std::shared_ptr<fe::Mesh> Sign() {
    MeshComposer m;
    for (float side : {-1.0f, 1.0f}) {
        m.Add(MeshFactory::Box({0.06f, 1.1f, 0.06f}), Palette::Wood,
              {{side * 0.3f, 0.52f, 0.0f}, {-8.0f, 0.0f, 0.0f}});
        m.Add(MeshFactory::Box({0.05f, 1.0f, 0.05f}), Palette::Wood,
              {{side * 0.3f, 0.48f, 0.22f}, {14.0f, 0.0f, 0.0f}});
    }
    m.Add(MeshFactory::Box({0.72f, 0.62f, 0.05f}), Palette::Wood,
          {{0.0f, 0.72f, -0.04f}, {-8.0f, 0.0f, 0.0f}});
    m.Add(MeshFactory::Box({0.62f, 0.52f, 0.02f}), Palette::MintDeep,
          {{0.0f, 0.72f, -0.075f}, {-8.0f, 0.0f, 0.0f}});
    // A chalk cupcake and chalk lines for prices.
    glm::vec3 face{0.0f, 0.0f, -0.095f};
    m.Add(MeshFactory::Cone(0.07f, 0.09f, 0.1f), Palette::Pink,
          {face + glm::vec3(-0.14f, 0.68f, 0.0f), {-98.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.2f}});
    AddBall(m, Palette::White, {face + glm::vec3(-0.14f, 0.78f, 0.0f), {}, {0.1f, 0.06f, 0.02f}});
    AddBall(m, Palette::Cherry, {face + glm::vec3(-0.14f, 0.85f, 0.0f), {}, {0.025f, 0.025f, 0.01f}});
    for (int i = 0; i < 3; ++i)
        m.Add(MeshFactory::Box({0.2f, 0.025f, 0.01f}), i == 1 ? Palette::Butter : Palette::White,
              {face + glm::vec3(0.12f, 0.86f - 0.1f * static_cast<float>(i), 0.014f * static_cast<float>(i)),
               {-8.0f, 0.0f, 0.0f}});
    m.Add(MeshFactory::Box({0.64f, 0.04f, 0.1f}), Palette::Wood,
          {{0.0f, 0.43f, -0.03f}, {-8.0f, 0.0f, 0.0f}});
    return m.Build();
}

std::shared_ptr<fe::Mesh> CupcakeTower() {
    MeshComposer m;
    const float tiers[] = {0.36f, 0.26f, 0.16f};
    float y = 0.0f;
    for (int t = 0; t < 3; ++t) {
        m.Add(MeshFactory::Cylinder(0.025f, 0.2f, 8), Palette::White, {{0.0f, y + 0.1f, 0.0f}});
        y += 0.2f;
        m.Add(MeshFactory::Cylinder(tiers[t], 0.025f, 40), Palette::White, {{0.0f, y, 0.0f}});
        int count = 6 - 2 * t;
        for (int i = 0; i < count; ++i) {
            float a = kTau * static_cast<float>(i) / static_cast<float>(count) + 0.3f * static_cast<float>(t);
            glm::vec3 at{std::sin(a) * (tiers[t] - 0.09f), y + 0.01f, std::cos(a) * (tiers[t] - 0.09f)};
            if (t == 2) at = {0.0f, y + 0.01f, 0.0f};
            m.Add(MeshFactory::Cone(0.055f, 0.07f, 0.07f), Palette::Treats[(i + t) % Palette::Treats.size()],
                  {at + glm::vec3(0.0f, 0.035f, 0.0f)});
            AddBall(m, Palette::Treats[(i + 2 * t) % Palette::Treats.size()],
                    {at + glm::vec3(0.0f, 0.09f, 0.0f), {}, {0.075f, 0.055f, 0.075f}});
            AddBall(m, Palette::Cherry, {at + glm::vec3(0.0f, 0.15f, 0.0f), {}, glm::vec3(0.02f)});
            if (t == 2) break;
        }
    }
    return m.Build();
}

std::shared_ptr<fe::Mesh> Shelf() {
    MeshComposer m;
    m.Add(MeshFactory::Box({0.7f, 0.05f, 0.24f}), Palette::Wood, {{0.0f, 0.0f, 0.12f}});
    for (float side : {-1.0f, 1.0f})
        m.Add(MeshFactory::Box({0.04f, 0.16f, 0.16f}), Palette::Wood, {{side * 0.28f, -0.1f, 0.08f}});
    const glm::vec3 lids[] = {Palette::Pink, Palette::Mint, Palette::Butter};
    for (int i = 0; i < 3; ++i) {
        float x = -0.22f + 0.22f * static_cast<float>(i);
        float h = 0.18f + 0.04f * static_cast<float>(i % 2);
        m.Add(MeshFactory::Lathe(ModelKit::RoundedTier(0.075f, h, 0.03f), kSmooth), Palette::Sky,
              {{x, 0.025f, 0.12f}});
        m.Add(MeshFactory::Cylinder(0.08f, 0.04f, 24), lids[i], {{x, 0.045f + h, 0.12f}});
        AddBall(m, lids[i], {{x, 0.03f + h * 0.5f, 0.05f}, {}, {0.05f, 0.05f, 0.02f}});
    }
    return m.Build();
}

std::shared_ptr<fe::Mesh> FlowerBox() {
    MeshComposer m;
    m.Add(MeshFactory::Box({1.5f, 0.22f, 0.26f}), Palette::Mint, {{0.0f, 0.11f, 0.0f}});
    m.Add(MeshFactory::Box({1.56f, 0.05f, 0.3f}), Palette::MintDeep, {{0.0f, 0.225f, 0.0f}});
    const glm::vec3 petals[] = {Palette::Pink, Palette::Butter, Palette::Lilac, Palette::Peach,
                                Palette::White};
    for (int i = 0; i < 9; ++i) {
        float x = -0.64f + 0.16f * static_cast<float>(i);
        float h = 0.34f + 0.06f * static_cast<float>((i * 5) % 3);
        m.Add(MeshFactory::Cylinder(0.012f, h - 0.2f, 6), Palette::LeafDeep,
              {{x, 0.2f + (h - 0.2f) * 0.5f, 0.0f}});
        AddBall(m, Palette::Leaf, {{x + 0.04f, 0.3f, 0.0f}, {0.0f, 0.0f, -30.0f}, {0.05f, 0.02f, 0.03f}});
        for (int p = 0; p < 5; ++p) {
            float a = kTau * static_cast<float>(p) / 5.0f;
            AddBall(m, petals[i % 5],
                    {{x + std::cos(a) * 0.045f, h + std::sin(a) * 0.045f, -0.02f}, {}, glm::vec3(0.035f)});
        }
        AddBall(m, Palette::Butter, {{x, h, -0.04f}, {}, glm::vec3(0.025f)});
    }
    return m.Build();
}

} // namespace

// Every call builds all the meshes anew, so keep the result instead of asking again. The tag
// offset is in world units and ignores the pose's scale, while the burst point is local: the
// balloons' burst at y = 2.0 comes out 1.6 above the floor at their scale of 0.8. New entries must
// keep the prices rising.
std::vector<UpgradeModel> ShopUpgradeModels::All() {
    // Placed where the shop's view leaves room: beside the window, on the floor at the sides, on the
    // counter's corner and on the window sill.
    return {
        {"Potted plant", 220, Plant(), {{-2.15f, 0.0f, -1.95f}}, {0.25f, 1.05f}, {0.0f, 0.7f, 0.0f}},
        {"Wall clock", 300, Clock(), {{1.85f, 1.55f, kWallFront}}, {0.0f, -0.2f}, {0.0f, 0.0f, 0.2f}},
        {"Balloons",
         380,
         Balloons(),
         {{0.9f, 0.0f, -1.95f}, {}, glm::vec3(0.8f)},
         {0.0f, 1.75f},
         {0.0f, 2.0f, 0.0f}},
        {"Menu board",
         480,
         Sign(),
         {{1.5f, 0.0f, -1.3f}, {0.0f, -20.0f, 0.0f}},
         {0.05f, 0.5f},
         {0.0f, 0.6f, 0.2f}},
        {"Cupcake tower",
         600,
         CupcakeTower(),
         {{-0.45f, kCounterTop, 3.2f}, {}, glm::vec3(0.55f)},
         {0.08f, 0.42f},
         {0.0f, 0.4f, 0.0f}},
        {"Jar shelf", 750, Shelf(), {{-1.85f, 1.5f, kWallFront}}, {0.0f, 0.2f}, {0.0f, 0.15f, 0.15f}},
        {"Window flowers",
         900,
         FlowerBox(),
         {{0.0f, kSill, kWallFront + 0.2f}},
         {0.0f, 0.4f},
         {0.0f, 0.3f, 0.0f}},
    };
}

} // namespace frostova
