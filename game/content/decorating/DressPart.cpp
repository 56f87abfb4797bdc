#include "game/content/decorating/DressPart.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"
#include "game/content/models/reveals/DressFit.h"
#include "game/content/models/reveals/RevealMeshes.h"
#include "game/decorating/DressSystemDefault.h"
#include "game/decorating/DressSystemFlower.h"
#include "game/decorating/DressSystemStrawberry.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace frostova {

namespace {

constexpr float kTau = glm::two_pi<float>();
// A dress wears dozens of flowers or berries. Each spans 50 to 90 pixels of a 540 x 960 photo (as the
// renderer reckons them: its bounding sphere) and half that at the usual render scale, where its
// coarse mesh looks the same.
constexpr float kCoarsePieceBelowPixels = 48.0f;

float SkirtHeight(const std::vector<glm::vec2>& skirt) {
    return skirt.back().y - skirt.front().y;
}

// Round the ring, piece 0 at the front (+z, facing the camera) and then the others two by two, one
// each side, so a ring's reveal spreads from the front round to the back.
float FrontFirstAngle(int piece, int count, float offset) {
    float step = kTau / static_cast<float>(count);
    int pair = (piece + 1) / 2;
    float side = piece % 2 == 1 ? 1.0f : -1.0f;
    return offset + side * step * static_cast<float>(pair);
}

// Where a piece sits on the skirt at height fraction t and angle a, `out` beyond the surface.
glm::vec3 OnSkirt(const std::vector<glm::vec2>& skirt, float t, float a, float out) {
    glm::vec2 p = DressFit::PointAt(skirt, t) + DressFit::NormalAt(skirt, t) * out;
    return {p.x * std::sin(a), p.y, p.x * std::cos(a)};
}

// Yaw to face out at angle a, pitched with the skirt's lean there.
glm::vec3 FacingOut(const std::vector<glm::vec2>& skirt, float t, float a) {
    glm::vec2 n = DressFit::NormalAt(skirt, t);
    return {-glm::degrees(std::asin(std::clamp(n.y, -1.0f, 1.0f))), glm::degrees(a), 0.0f};
}

// The skirt fraction from t up to where the skirt is at least `height` above the table.
float Lifted(const std::vector<glm::vec2>& skirt, float t, float height) {
    while (t < 1.0f && DressFit::PointAt(skirt, t).y < height)
        t += 0.01f;
    return std::min(t, 1.0f);
}

fe::GameObject* Root(fe::World& world, const char* name, fe::Transform* parent) {
    fe::GameObject* root = world.CreateObject(name, parent);
    root->transform()->SetLocalPosition(glm::vec3(0.0f));
    return root;
}

} // namespace

// --- the plain dress: a waistband and tiers of frills

DressPart::Built DressPart::BuildDefault(fe::World& world, fe::Transform* parent,
                                         const std::vector<glm::vec2>& skirt) {
    Built built;
    built.root = Root(world, "DressDefault", parent);
    fe::Transform* root = built.root->transform();
    auto* dress = built.root->AddComponent<DressSystemDefault>();
    built.plain = dress;

    // The waistband stays at half its size for good: authored twice as large.
    const float waist = 0.97f;
    glm::vec2 top = DressFit::PointAt(skirt, waist);
    // Snug round the skirt where it is widest under the ribbon: the skirt leans in as it rises.
    float below = waist;
    while (below > 0.0f && DressFit::PointAt(skirt, below).y > top.y - 0.05f)
        below -= 0.01f;
    float waistRadius = DressFit::PointAt(skirt, std::max(below, 0.0f)).x + 0.03f;
    auto ribbon = ModelKit::Pastel(Palette::Lilac, 0.75f);
    fe::Transform* band = world.CreateObject("Ring0", root)->transform();
    band->SetLocalPosition({0.0f, top.y, 0.0f});
    ModelKit::Part(world, "Waistband", RevealMeshes::Waistband(2.0f * waistRadius, 0.16f), ribbon, band)
        ->SetFarMesh(RevealMeshes::Waistband(2.0f * waistRadius, 0.16f, true),
                     ModelKit::kCoarseCakeBelowPixels);
    dress->dressRings.emplace_back(band);

    const int frills = 3;
    const std::array<glm::vec3, 3> colours{glm::vec3(1.0f, 0.93f, 0.95f), glm::vec3(1.0f, 0.84f, 0.9f),
                                           glm::vec3(1.0f, 0.76f, 0.85f)};
    const float foot = Lifted(skirt, 0.0f, 0.035f);
    const float span = (waist - foot) / static_cast<float>(frills);
    for (int i = 1; i <= frills; ++i) {
        // Each tier hangs from just under the one above and over its top, the last down to the foot.
        float from = waist - span * static_cast<float>(i - 1) - 0.04f;
        float to = std::max(foot, from - span * 1.45f);
        float scale = 0.97f + 0.01f * static_cast<float>(i); // the size it grows to
        float flare = 0.03f + 0.02f * static_cast<float>(i);
        glm::vec2 rim = DressFit::PointAt(skirt, from);
        std::vector<glm::vec2> side;
        for (int k = 0; k <= 5; ++k) {
            float f = static_cast<float>(k) / 5.0f;
            float t = from + (to - from) * f;
            // Out along the radius, so the hem never drops under the table.
            glm::vec2 p = DressFit::PointAt(skirt, t) + glm::vec2(Clearance + flare * f * f, 0.0f);
            side.push_back({p.x / scale, (p.y - rim.y) / scale});
        }
        fe::Transform* ring = world.CreateObject("Ring" + std::to_string(i), root)->transform();
        ring->SetLocalPosition({0.0f, rim.y, 0.0f});
        const int pleats = 26 + 2 * i;
        fe::MeshRenderer* frill =
            ModelKit::Part(world, "Frill", RevealMeshes::FrillBand(side, 0.045f, pleats),
                           ModelKit::Pastel(colours[static_cast<std::size_t>(i - 1)], 0.5f), ring);
        frill->SetFarMesh(RevealMeshes::FrillBand(side, 0.045f, pleats, true),
                          ModelKit::kCoarseCakeBelowPixels);
        ring->gameObject()->SetActive(false); // until it grows out
        dress->dressRings.emplace_back(ring);
    }
    return built;
}

// --- flowers

DressPart::Built DressPart::BuildFlower(fe::World& world, fe::Transform* parent,
                                        const std::vector<glm::vec2>& skirt) {
    Built built;
    built.root = Root(world, "DressFlower", parent);
    fe::Transform* root = built.root->transform();
    auto* dress = built.root->AddComponent<DressSystemFlower>();
    built.flower = dress;

    const std::array<std::pair<glm::vec3, glm::vec3>, 3> colors{{{{1.0f, 0.74f, 0.84f}, Palette::Butter},
                                                                 {{1.0f, 0.97f, 0.95f}, {1.0f, 0.62f, 0.74f}},
                                                                 {{0.84f, 0.78f, 1.0f}, Palette::Butter}}};
    std::array<std::shared_ptr<fe::Mesh>, 3> flowers, coarseFlowers;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        flowers[i] = RevealMeshes::Flower(colors[i].first, colors[i].second);
        coarseFlowers[i] = RevealMeshes::Flower(colors[i].first, colors[i].second, true);
    }
    auto petals = ModelKit::Pastel(glm::vec3(1.0f), 0.55f);
    petals->SetColor("_RimColor", {1.0f, 0.92f, 0.96f, 0.5f});

    int rings = std::clamp(static_cast<int>(std::lround(SkirtHeight(skirt) / 0.24f)), 1, 4);
    for (int r = 0; r < rings; ++r) { // top ring first
        float size = 0.85f + 0.25f * static_cast<float>(r) / std::max(1.0f, static_cast<float>(rings - 1));
        // The lowest ring clear of the table: a flower is about 0.3 across.
        float lowest = Lifted(skirt, 0.0f, 0.17f * size);
        float f = rings > 1 ? static_cast<float>(r) / static_cast<float>(rings - 1) : 0.5f;
        float t = 0.92f - (0.92f - std::min(lowest, 0.6f)) * f;
        float radius = DressFit::PointAt(skirt, t).x + Clearance;
        int count = std::max(6, static_cast<int>(kTau * radius / (0.24f * size)));
        float offset = r % 2 ? kTau / static_cast<float>(count) * 0.5f : 0.0f;
        DressSystemFlower::Ring ring;
        for (int j = 0; j < count; ++j) {
            float a = FrontFirstAngle(j, count, offset);
            fe::Transform* spot = world.CreateObject("FlowerSpot", root)->transform();
            spot->SetLocalPosition(OnSkirt(skirt, t, a, Clearance));
            spot->SetLocalEulerAngles(FacingOut(skirt, t, a));
            // Edge-on until its turn: a quarter turn about its own y opens it outward.
            const auto kind = static_cast<std::size_t>((j + r) % 3);
            fe::MeshRenderer* flower =
                ModelKit::Part(world, "Flower", flowers[kind], petals, spot,
                               {glm::vec3(0.0f), {0.0f, -90.0f, 0.0f}, glm::vec3(size)});
            flower->SetFarMesh(coarseFlowers[kind], kCoarsePieceBelowPixels);
            ring.flowerPieces.emplace_back(flower->transform());
        }
        dress->rings.push_back(std::move(ring));
    }
    return built;
}

// --- strawberries

DressPart::Built DressPart::BuildStrawberry(fe::World& world, fe::Transform* parent,
                                            const std::vector<glm::vec2>& skirt) {
    Built built;
    built.root = Root(world, "DressStrawberry", parent);
    fe::Transform* root = built.root->transform();
    auto* dress = built.root->AddComponent<DressSystemStrawberry>();
    built.strawberry = dress;

    auto berry = RevealMeshes::Strawberry();
    auto coarseBerry = RevealMeshes::Strawberry(true);
    auto glossy = ModelKit::Pastel(glm::vec3(1.0f), 0.9f);
    glossy->SetColor("_EmissionColor", {0.08f, 0.02f, 0.03f, 0.0f});
    int rings = std::clamp(static_cast<int>(std::lround(SkirtHeight(skirt) / 0.26f)), 1, 4);
    for (int r = 0; r < rings; ++r) { // the bottom ring first: later berries land above it
        // A berry hangs its tip about a tenth below its place: the lowest ring sits clear of the table.
        float lowest = std::min(Lifted(skirt, 0.0f, 0.15f), 0.6f);
        float f = rings > 1 ? static_cast<float>(r) / static_cast<float>(rings - 1) : 0.5f;
        float t = lowest + (0.88f - lowest) * f;
        float radius = DressFit::PointAt(skirt, t).x + Clearance;
        int count = std::max(6, static_cast<int>(kTau * radius / 0.2f));
        float offset = r % 2 ? kTau / static_cast<float>(count) * 0.5f : 0.0f;
        // Square to the skirt where it leans back.
        float tilt = 116.0f - glm::degrees(std::asin(std::clamp(DressFit::NormalAt(skirt, t).y, 0.0f, 1.0f)));
        DressSystemStrawberry::Ring ring;
        for (int j = 0; j < count; ++j) {
            float a = FrontFirstAngle(j, count, offset);
            // The holder marks the place; the berry drops onto its origin.
            fe::Transform* place = world.CreateObject("BerryPlace", root)->transform();
            place->SetLocalPosition(OnSkirt(skirt, t, a, Clearance));
            place->SetLocalEulerAngles({0.0f, glm::degrees(a), 0.0f});
            fe::Transform* piece = world.CreateObject("Strawberry", place)->transform();
            // Leaves against the cake, the tip out and a little down.
            ModelKit::Part(world, "Berry", berry, glossy, piece,
                           {glm::vec3(0.0f), {tilt, 0.0f, 0.0f}, glm::vec3(1.0f)})
                ->SetFarMesh(coarseBerry, kCoarsePieceBelowPixels);
            ring.pieces.emplace_back(piece);
        }
        dress->rings.push_back(std::move(ring));
    }
    return built;
}

bool DressPart::Knows(const std::string& name) {
    return name == "DressDefault" || name == "DressFlower" || name == "DressStrawberry";
}

bool DressPart::Register(fe::World& world, const std::string& name) {
    using BuildFn = Built (*)(fe::World&, fe::Transform*, const std::vector<glm::vec2>&);
    BuildFn build = name == "DressDefault"      ? &DressPart::BuildDefault
                    : name == "DressFlower"     ? &DressPart::BuildFlower
                    : name == "DressStrawberry" ? &DressPart::BuildStrawberry
                                                : nullptr;
    if (!build) return false;
    if (world.Prefabs().Contains(name)) return true;
    world.Prefabs().Register(name, [&world, build](fe::Transform* parent) {
        return build(world, parent, DressFit::SkirtUnder(parent)).root;
    });
    return true;
}

} // namespace frostova
