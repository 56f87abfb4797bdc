#include "game/content/models/characters/ClientBody.h"

#include "game/content/models/MeshComposer.h"
#include "game/content/models/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

using fe::MeshFactory;

constexpr float kHip = 0.44f;      // legs and body hang from here
constexpr float kNeck = 0.50f;     // head pivot, above the hip
constexpr float kShoulder = 0.40f; // arm pivots, above the hip
constexpr float kShoulderX = 0.215f;
constexpr float kLegX = 0.1f;
constexpr float kHeadRadius = 0.3f;
constexpr float kHeadCentre = 0.28f; // above the neck
// Across the shop a client spans a hundred pixels or so: the stand-in with half the segments.
constexpr float kFarDetail = 0.5f;
constexpr float kFarBelowPixels = 180.0f;

// --- shared primitive shapes (unit-ish, scaled where placed)

// Segments cut to the detail a copy is built at: 1 up close, less for the far stand-in.
int Cut(int segments, float detail) {
    return std::max(4, static_cast<int>(static_cast<float>(segments) * detail));
}

std::shared_ptr<fe::Mesh> Dome(float detail) {
    static const auto near = MeshFactory::Hemisphere(1.0f, 32, 12, false);
    static const auto far = MeshFactory::Hemisphere(1.0f, Cut(32, kFarDetail), Cut(12, kFarDetail), false);
    return detail < 1.0f ? far : near;
}

// For unit shapes, the scale is the final half-size: an eye of radius 0.048 stretched by (0.85,
// 1.2, 0.5) is about 0.041, 0.058 and 0.024.
ScenePose At(glm::vec3 position, float radius, glm::vec3 stretch = glm::vec3(1.0f), glm::vec3 euler = {}) {
    return {position, euler, radius * stretch};
}

// A ball of `radius` at `position`, stretched and turned, cut for `detail`.
void AddBall(MeshComposer& parts, float detail, glm::vec3 rgb, glm::vec3 position, float radius,
             glm::vec3 stretch = glm::vec3(1.0f), glm::vec3 euler = {}) {
    float largest = radius * std::max({stretch.x, stretch.y, stretch.z}) * detail;
    parts.Add(ModelKit::Ball(largest), rgb, {position, euler, radius * stretch});
}

} // namespace

ClientBody::ClientBody(const ClientLook& look)
    : material_(ModelKit::Pastel(Palette::White, 0.3f)), near_(Build(look, 1.0f)),
      far_(Build(look, kFarDetail)) {}

ClientBody::Parts ClientBody::Build(const ClientLook& look, float detail) {
    return {BuildTorso(look, detail), BuildHead(look, detail), BuildArm(look, -1.0f, detail),
            BuildArm(look, 1.0f, detail), BuildLeg(look, detail)};
}

fe::CharacterRig ClientBody::Rig() {
    // Sets the height and leaves the rig's other values at their defaults.
    fe::CharacterRig rig;
    rig.height = kHeight;
    return rig;
}

void ClientBody::Attach(fe::World& world, fe::Transform* root) const {
    auto part = [&](const char* name, auto mesh, fe::Transform* parent, glm::vec3 at) {
        fe::MeshRenderer* r = ModelKit::Part(world, name, near_.*mesh, material_, parent, {at});
        r->SetFarMesh(far_.*mesh, kFarBelowPixels);
        return r->transform();
    };
    fe::Transform* body = part("Body", &Parts::torso, root, {0.0f, kHip, 0.0f});
    part("Head", &Parts::head, body, {0.0f, kNeck, 0.0f});
    part("ArmL", &Parts::armLeft, body, {-kShoulderX, kShoulder, 0.0f});
    part("ArmR", &Parts::armRight, body, {kShoulderX, kShoulder, 0.0f});
    part("LegL", &Parts::leg, root, {-kLegX, kHip, 0.0f});
    part("LegR", &Parts::leg, root, {kLegX, kHip, 0.0f});
}

// --- torso: a dress flares, a top sits on shorts

std::shared_ptr<fe::Mesh> ClientBody::BuildTorso(const ClientLook& look, float detail) {
    MeshComposer parts;
    std::vector<glm::vec2> profile;
    if (look.dress)
        profile = {{0.0f, -0.06f}, {0.27f, -0.06f}, {0.29f, -0.03f}, {0.26f, 0.12f},
                   {0.21f, 0.28f}, {0.19f, 0.42f},  {0.14f, 0.5f},   {0.0f, 0.51f}};
    else
        profile = {{0.0f, -0.02f}, {0.2f, -0.02f}, {0.215f, 0.02f}, {0.215f, 0.3f},
                   {0.2f, 0.43f},  {0.14f, 0.5f},  {0.0f, 0.51f}};
    parts.Add(MeshFactory::Lathe(profile,
                                 {.segments = Cut(40, detail), .hardEdgeDegrees = 80.0f, .radiusScale = {}}),
              look.outfit);
    if (look.dress) {
        parts.Add(MeshFactory::Torus(0.2f, 0.028f, Cut(40, detail), Cut(10, detail)), look.outfitAccent,
                  {{0.0f, 0.28f, 0.0f}});
        parts.Add(MeshFactory::Torus(0.27f, 0.03f, Cut(40, detail), Cut(10, detail)), look.outfitAccent,
                  {{0.0f, -0.035f, 0.0f}});
    } else {
        parts.Add(MeshFactory::Cylinder(0.222f, 0.13f, Cut(40, detail)), look.legs, {{0.0f, 0.045f, 0.0f}});
        parts.Add(MeshFactory::Torus(0.218f, 0.022f, Cut(40, detail), Cut(10, detail)), look.outfitAccent,
                  {{0.0f, 0.115f, 0.0f}});
    }
    // A round badge on the chest and a collar.
    AddBall(parts, detail, look.outfitAccent, {0.0f, 0.3f, -0.2f}, 0.055f, {1.0f, 1.0f, 0.35f});
    parts.Add(MeshFactory::Torus(0.12f, 0.03f, Cut(32, detail), Cut(10, detail)), look.outfitAccent,
              {{0.0f, 0.49f, 0.0f}});
    parts.Add(MeshFactory::Cylinder(0.075f, 0.1f, Cut(24, detail)), look.skin, {{0.0f, 0.53f, 0.0f}});
    return parts.Build();
}

// --- head: face, hair style, accessory

std::shared_ptr<fe::Mesh> ClientBody::BuildHead(const ClientLook& look, float detail) {
    MeshComposer h;
    const float c = kHeadCentre;
    const float r = kHeadRadius;
    AddBall(h, detail, look.skin, {0.0f, c, 0.0f}, r, {1.05f, 0.95f, 0.98f});
    for (float side : {-1.0f, 1.0f}) {
        AddBall(h, detail, look.skin, {side * 0.305f, c - 0.02f, 0.0f}, 0.06f, {0.6f, 1.0f, 0.9f});
        AddBall(h, detail, look.eyes, {side * 0.105f, c - 0.01f, -0.262f}, 0.048f, {0.85f, 1.2f, 0.5f});
        AddBall(h, detail, Palette::White, {side * 0.105f + 0.018f, c + 0.015f, -0.284f}, 0.016f);
        AddBall(h, detail, look.blush, {side * 0.185f, c - 0.09f, -0.222f}, 0.05f, {1.1f, 0.55f, 0.4f});
    }
    AddBall(h, detail, Palette::Mouth, {0.0f, c - 0.12f, -0.284f}, 0.03f, {1.3f, 0.6f, 0.4f});

    // The hair cap leaves the face free: its rim is tipped up at the front and down at the back.
    h.Add(Dome(detail), look.hair,
          At({0.0f, c + 0.01f, 0.0f}, 0.318f, {1.06f, 1.0f, 1.03f}, {22.0f, 0.0f, 0.0f}));
    // Under a cap the fringe would graze the cap's front and show through it in jagged specks.
    if (look.accessory != Accessory::Cap)
        for (float x : {-0.13f, 0.0f, 0.13f})
            AddBall(h, detail, look.hair, {x, c + 0.19f - std::abs(x) * 0.3f, -0.21f}, 0.09f,
                    {1.25f, 0.7f, 0.7f});
    switch (look.hairStyle) {
    case HairStyle::Pigtails:
        for (float side : {-1.0f, 1.0f})
            AddBall(h, detail, look.hair, {side * 0.34f, c - 0.08f, 0.07f}, 0.13f, {0.9f, 1.1f, 0.9f});
        break;
    case HairStyle::Bob:
        for (float side : {-1.0f, 1.0f})
            AddBall(h, detail, look.hair, {side * 0.25f, c - 0.12f, 0.05f}, 0.16f, {0.7f, 1.15f, 1.0f});
        AddBall(h, detail, look.hair, {0.0f, c - 0.08f, 0.12f}, 0.28f, {1.12f, 0.95f, 0.85f});
        break;
    case HairStyle::Curly:
        for (int i = 0; i < 9; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / 9.0f;
            glm::vec3 p{std::sin(a) * 0.27f, c + 0.16f + 0.05f * std::cos(a * 2.0f),
                        std::cos(a) * 0.2f + 0.04f};
            AddBall(h, detail, look.hair, p, 0.11f);
        }
        AddBall(h, detail, look.hair, {0.0f, c + 0.3f, 0.03f}, 0.14f);
        break;
    case HairStyle::Ponytail:
        AddBall(h, detail, look.outfitAccent, {0.0f, c + 0.12f, 0.31f}, 0.05f);
        h.Add(MeshFactory::Capsule(0.085f, 0.42f, Cut(20, detail), Cut(6, detail)), look.hair,
              {{0.0f, c - 0.04f, 0.38f}, {-25.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
        break;
    case HairStyle::Bun:
        AddBall(h, detail, look.hair, {0.0f, c + 0.32f, 0.1f}, 0.14f);
        break;
    case HairStyle::Tufts:
        for (float x : {-0.1f, 0.02f, 0.13f})
            h.Add(MeshFactory::Cone(0.07f, 0.0f, 0.14f), look.hair,
                  {{x, c + 0.27f, -0.02f}, {-15.0f, 0.0f, -x * 120.0f}, glm::vec3(1.0f)});
        break;
    }

    switch (look.accessory) {
    case Accessory::Bows:
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 knot{side * 0.27f, c + 0.09f, 0.02f};
            AddBall(h, detail, look.accessoryColor, knot, 0.035f);
            for (float wing : {-1.0f, 1.0f})
                AddBall(h, detail, look.accessoryColor, knot + glm::vec3(0.0f, 0.0f, wing * 0.06f), 0.06f,
                        {0.5f, 0.8f, 1.0f});
        }
        break;
    case Accessory::Glasses:
        for (float side : {-1.0f, 1.0f})
            h.Add(MeshFactory::Torus(0.072f, 0.013f, Cut(28, detail), Cut(8, detail)), look.accessoryColor,
                  {{side * 0.105f, c - 0.01f, -0.292f}, {90.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
        h.Add(MeshFactory::Cylinder(0.011f, 0.07f, Cut(8, detail)), look.accessoryColor,
              {{0.0f, c + 0.01f, -0.3f}, {0.0f, 0.0f, 90.0f}, glm::vec3(1.0f)});
        break;
    case Accessory::Flower: {
        glm::vec3 centre{0.2f, c + 0.2f, -0.16f};
        for (int i = 0; i < 5; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / 5.0f;
            AddBall(h, detail, look.accessoryColor,
                    centre + glm::vec3(std::cos(a), std::sin(a), 0.0f) * 0.05f, 0.04f);
        }
        AddBall(h, detail, Palette::Butter, centre + glm::vec3(0.0f, 0.0f, -0.02f), 0.035f);
        break;
    }
    case Accessory::Cap:
        // Clear of the hair cap beneath it all round, so the two never fight at the front.
        h.Add(Dome(detail), look.accessoryColor,
              At({0.0f, c + 0.05f, 0.01f}, 0.352f, {1.0f, 0.78f, 1.0f}, {-6.0f, 0.0f, 0.0f}));
        h.Add(MeshFactory::Cylinder(0.2f, 0.03f, Cut(32, detail)), look.accessoryColor,
              {{0.0f, c + 0.075f, -0.32f}, {-8.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.9f}});
        AddBall(h, detail, Palette::White, {0.0f, c + 0.31f, 0.0f}, 0.035f);
        break;
    case Accessory::Headphones:
        // The band arches over the top from ear to ear.
        h.Add(MeshFactory::Torus(0.335f, 0.026f, Cut(40, detail), Cut(8, detail)), look.accessoryColor,
              {{0.0f, c + 0.02f, 0.02f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
        for (float side : {-1.0f, 1.0f})
            h.Add(MeshFactory::Cylinder(0.095f, 0.08f, Cut(28, detail)), look.accessoryColor,
                  {{side * 0.32f, c - 0.03f, 0.0f}, {0.0f, 0.0f, 90.0f}, glm::vec3(1.0f)});
        break;
    case Accessory::Beanie:
        h.Add(Dome(detail), look.accessoryColor,
              At({0.0f, c + 0.06f, 0.02f}, 0.335f, {1.0f, 1.12f, 1.0f}, {12.0f, 0.0f, 0.0f}));
        h.Add(MeshFactory::Torus(0.315f, 0.045f, Cut(40, detail), Cut(10, detail)), look.accessoryColor,
              {{0.0f, c + 0.09f, 0.0f}, {12.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
        AddBall(h, detail, Palette::White, {0.0f, c + 0.45f, 0.1f}, 0.075f);
        break;
    }
    return h.Build();
}

// --- limbs

std::shared_ptr<fe::Mesh> ClientBody::BuildArm(const ClientLook& look, float side, float detail) {
    MeshComposer arm;
    arm.Add(MeshFactory::Capsule(0.072f, 0.22f, Cut(14, detail), Cut(5, detail)), look.outfit,
            {{0.0f, -0.08f, 0.0f}});
    arm.Add(MeshFactory::Capsule(0.058f, 0.24f, Cut(14, detail), Cut(5, detail)), look.skin,
            {{0.0f, -0.23f, 0.0f}});
    AddBall(arm, detail, look.skin, {0.0f, -0.35f, 0.0f}, 0.068f);
    // Hanging a little away from the body.
    MeshComposer placed;
    placed.AddColoured(arm.Build(), {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, side * 9.0f}, glm::vec3(1.0f)});
    return placed.Build();
}

std::shared_ptr<fe::Mesh> ClientBody::BuildLeg(const ClientLook& look, float detail) {
    MeshComposer leg;
    leg.Add(MeshFactory::Capsule(0.078f, 0.38f, Cut(14, detail), Cut(5, detail)), look.legs,
            {{0.0f, -0.19f, 0.0f}});
    AddBall(leg, detail, look.shoes, {0.0f, -0.39f, -0.03f}, 0.092f, {1.0f, 0.62f, 1.35f});
    return leg.Build();
}

} // namespace frostova
