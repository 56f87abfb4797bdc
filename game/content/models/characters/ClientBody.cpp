/*
 * Builds a client's figure from simple shapes, as one mesh each for torso, head, each arm and a
 * shared leg. The constructor composes them from the look, and Attach hangs them on joints under a
 * root, so one body can be attached many times. Each mesh has its joint at its own origin, which
 * lets a part turn about hip, neck or shoulder without an offset. The figure faces -z and y is up.
 */
#include "game/content/models/characters/ClientBody.h"

#include "game/content/models/MeshComposer.h"
#include "game/content/models/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace frostova {

namespace {

using fe::MeshFactory;

// Joint heights and the mesh offsets below are tuned together. The shoe reaches about 0.447 under
// the hip, so changing this height alone lifts the feet off the floor or sinks them.
constexpr float kHip = 0.44f;      // legs and body hang from here
constexpr float kNeck = 0.50f;     // head pivot, above the hip
constexpr float kShoulder = 0.40f; // arm pivots, above the hip
constexpr float kShoulderX = 0.215f;
constexpr float kLegX = 0.1f;
constexpr float kHeadRadius = 0.3f;
// The head mesh starts at the neck, so face, hair and accessories are placed from this centre.
constexpr float kHeadCentre = 0.28f; // above the neck

const fe::LatheOptions kSoft{.segments = 40, .hardEdgeDegrees = 80.0f, .radiusScale = {}};

// --- shared primitive shapes (unit-ish, scaled where placed)

std::shared_ptr<fe::Mesh> Ball() {
    // Made on first use and shared by all bodies; MeshComposer copies before it tints, so this one
    // keeps its shape and colour.
    static auto mesh = MeshFactory::Sphere(1.0f, 28, 18);
    return mesh;
}
std::shared_ptr<fe::Mesh> Dome() {
    static auto mesh = MeshFactory::Hemisphere(1.0f, 32, 12, false);
    return mesh;
}

// For unit shapes, the scale is the final half-size: an eye of radius 0.048 stretched by (0.85,
// 1.2, 0.5) is about 0.041, 0.058 and 0.024.
ScenePose At(glm::vec3 position, float radius, glm::vec3 stretch = glm::vec3(1.0f), glm::vec3 euler = {}) {
    return {position, euler, radius * stretch};
}

} // namespace

ClientBody::ClientBody(const ClientLook& look)
    : material_(ModelKit::Pastel(Palette::White, 0.3f)), torso_(BuildTorso(look)), head_(BuildHead(look)),
      armLeft_(BuildArm(look, -1.0f)), armRight_(BuildArm(look, 1.0f)), leg_(BuildLeg(look)) {}

fe::CharacterRig ClientBody::Rig() {
    // Sets the height and leaves the rig's other values at their defaults.
    fe::CharacterRig rig;
    rig.height = kHeight;
    return rig;
}

void ClientBody::Attach(fe::World& world, fe::Transform* root) const {
    // Head and arms hang from the body and follow its motion; the legs hang from the root, so the
    // body can bob or lean while the feet stay put.
    fe::Transform* body =
        ModelKit::Part(world, "Body", torso_, material_, root, {{0.0f, kHip, 0.0f}})->transform();
    ModelKit::Part(world, "Head", head_, material_, body, {{0.0f, kNeck, 0.0f}});
    ModelKit::Part(world, "ArmL", armLeft_, material_, body, {{-kShoulderX, kShoulder, 0.0f}});
    ModelKit::Part(world, "ArmR", armRight_, material_, body, {{kShoulderX, kShoulder, 0.0f}});
    // One leg mesh serves both sides because it is symmetrical; the arms need two, as their tilt
    // is baked in.
    ModelKit::Part(world, "LegL", leg_, material_, root, {{-kLegX, kHip, 0.0f}});
    ModelKit::Part(world, "LegR", leg_, material_, root, {{kLegX, kHip, 0.0f}});
}

// --- torso: a dress flares, a top sits on shorts

std::shared_ptr<fe::Mesh> ClientBody::BuildTorso(const ClientLook& look) const {
    MeshComposer parts;
    // Points run from the bottom up, and both ends lie on the axis, which closes the lathed shape.
    std::vector<glm::vec2> profile;
    if (look.dress)
        profile = {{0.0f, -0.06f}, {0.27f, -0.06f}, {0.29f, -0.03f}, {0.26f, 0.12f},
                   {0.21f, 0.28f}, {0.19f, 0.42f},  {0.14f, 0.5f},   {0.0f, 0.51f}};
    else
        profile = {{0.0f, -0.02f}, {0.2f, -0.02f}, {0.215f, 0.02f}, {0.215f, 0.3f},
                   {0.2f, 0.43f},  {0.14f, 0.5f},  {0.0f, 0.51f}};
    parts.Add(MeshFactory::Lathe(profile, kSoft), look.outfit);
    if (look.dress) {
        // The belt sits at height 0.28, where the dress profile has narrowed to 0.21; the second
        // ring trims the hem.
        parts.Add(MeshFactory::Torus(0.2f, 0.028f, 40, 10), look.outfitAccent, {{0.0f, 0.28f, 0.0f}});
        parts.Add(MeshFactory::Torus(0.27f, 0.03f, 40, 10), look.outfitAccent, {{0.0f, -0.035f, 0.0f}});
    } else {
        // Radius 0.222 just clears the top's 0.215, so the shorts show outside it instead of
        // sharing its surface.
        parts.Add(MeshFactory::Cylinder(0.222f, 0.13f, 40), look.legs, {{0.0f, 0.045f, 0.0f}});
        parts.Add(MeshFactory::Torus(0.218f, 0.022f, 40, 10), look.outfitAccent, {{0.0f, 0.115f, 0.0f}});
    }
    // A round badge on the chest and a collar.
    parts.Add(Ball(), look.outfitAccent, At({0.0f, 0.3f, -0.2f}, 0.055f, {1.0f, 1.0f, 0.35f}));
    parts.Add(MeshFactory::Torus(0.12f, 0.03f, 32, 10), look.outfitAccent, {{0.0f, 0.49f, 0.0f}});
    // The neck belongs to the torso, so it stays still when the head turns.
    parts.Add(MeshFactory::Cylinder(0.075f, 0.1f, 24), look.skin, {{0.0f, 0.53f, 0.0f}});
    return parts.Build();
}

// --- head: face, hair style, accessory

std::shared_ptr<fe::Mesh> ClientBody::BuildHead(const ClientLook& look) const {
    MeshComposer h;
    const float c = kHeadCentre;
    const float r = kHeadRadius;
    // Face parts are set partly into this ball. At the eye's x of 0.105 the skin lies near z
    // -0.277, and the eye reaches -0.286, so it stands out by about 0.01.
    h.Add(Ball(), look.skin, At({0.0f, c, 0.0f}, r, {1.05f, 0.95f, 0.98f}));
    for (float side : {-1.0f, 1.0f}) {
        h.Add(Ball(), look.skin, At({side * 0.305f, c - 0.02f, 0.0f}, 0.06f, {0.6f, 1.0f, 0.9f}));
        h.Add(Ball(), look.eyes, At({side * 0.105f, c - 0.01f, -0.262f}, 0.048f, {0.85f, 1.2f, 0.5f}));
        // The glint's 0.018 shift is not mirrored by `side`, so both eyes catch the light on the
        // same side. Its z puts it in front of the eye.
        h.Add(Ball(), Palette::White, At({side * 0.105f + 0.018f, c + 0.015f, -0.284f}, 0.016f));
        h.Add(Ball(), look.blush, At({side * 0.185f, c - 0.09f, -0.222f}, 0.05f, {1.1f, 0.55f, 0.4f}));
    }
    h.Add(Ball(), Palette::Mouth, At({0.0f, c - 0.12f, -0.284f}, 0.03f, {1.3f, 0.6f, 0.4f}));

    // The hair cap leaves the face free: its rim is tipped up at the front and down at the back.
    h.Add(Dome(), look.hair, At({0.0f, c + 0.01f, 0.0f}, 0.318f, {1.06f, 1.0f, 1.03f}, {22.0f, 0.0f, 0.0f}));
    // Under a cap the fringe would graze the cap's front and show through it in jagged specks.
    if (look.accessory != Accessory::Cap)
        for (float x : {-0.13f, 0.0f, 0.13f})
            h.Add(Ball(), look.hair,
                  At({x, c + 0.19f - std::abs(x) * 0.3f, -0.21f}, 0.09f, {1.25f, 0.7f, 0.7f}));
    // Styles add to the cap and fringe above. A value without a case here leaves the plain cap.
    switch (look.hairStyle) {
    case HairStyle::Pigtails:
        for (float side : {-1.0f, 1.0f})
            h.Add(Ball(), look.hair, At({side * 0.34f, c - 0.08f, 0.07f}, 0.13f, {0.9f, 1.1f, 0.9f}));
        break;
    case HairStyle::Bob:
        for (float side : {-1.0f, 1.0f})
            h.Add(Ball(), look.hair, At({side * 0.25f, c - 0.12f, 0.05f}, 0.16f, {0.7f, 1.15f, 1.0f}));
        // The large ball is set back by 0.12 and flattened in depth, so it fills the nape without
        // coming through the face.
        h.Add(Ball(), look.hair, At({0.0f, c - 0.08f, 0.12f}, 0.28f, {1.12f, 0.95f, 0.85f}));
        break;
    case HairStyle::Curly:
        for (int i = 0; i < 9; ++i) {
            // Nine curls sit 40 degrees apart, the first at the back of the head.
            float a = 6.2831853f * static_cast<float>(i) / 9.0f;
            // The doubled angle raises the ring at the front and back and lowers it at the sides,
            // by 0.05 each way.
            glm::vec3 p{std::sin(a) * 0.27f, c + 0.16f + 0.05f * std::cos(a * 2.0f),
                        std::cos(a) * 0.2f + 0.04f};
            h.Add(Ball(), look.hair, At(p, 0.11f));
        }
        h.Add(Ball(), look.hair, At({0.0f, c + 0.3f, 0.03f}, 0.14f));
        break;
    case HairStyle::Ponytail:
        h.Add(Ball(), look.outfitAccent, At({0.0f, c + 0.12f, 0.31f}, 0.05f));
        // A negative tilt about x leans the tail's upper end towards the head and swings the lower
        // end away from it.
        h.Add(MeshFactory::Capsule(0.085f, 0.42f, 20, 6), look.hair,
              {{0.0f, c - 0.04f, 0.38f}, {-25.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
        break;
    case HairStyle::Bun:
        h.Add(Ball(), look.hair, At({0.0f, c + 0.32f, 0.1f}, 0.14f));
        break;
    case HairStyle::Tufts:
        // Each tuft leans to its own side: x of -0.1 gives 12 degrees and 0.13 gives -15.6. Uneven
        // spacing keeps the row from looking combed.
        for (float x : {-0.1f, 0.02f, 0.13f})
            h.Add(MeshFactory::Cone(0.07f, 0.0f, 0.14f), look.hair,
                  {{x, c + 0.27f, -0.02f}, {-15.0f, 0.0f, -x * 120.0f}, glm::vec3(1.0f)});
        break;
    }

    // Accessories come on top of the finished hair; a value without a case adds nothing.
    switch (look.accessory) {
    case Accessory::Bows:
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 knot{side * 0.27f, c + 0.09f, 0.02f};
            h.Add(Ball(), look.accessoryColor, At(knot, 0.035f));
            // The wings spread along z and are thin in x, so each bow lies against the side of the
            // head.
            for (float wing : {-1.0f, 1.0f})
                h.Add(Ball(), look.accessoryColor,
                      At(knot + glm::vec3(0.0f, 0.0f, wing * 0.06f), 0.06f, {0.5f, 0.8f, 1.0f}));
        }
        break;
    case Accessory::Glasses:
        // A torus is made lying flat; the quarter turn about x stands it up to face forward, at
        // the same x and y as the eye.
        for (float side : {-1.0f, 1.0f})
            h.Add(MeshFactory::Torus(0.072f, 0.013f, 28, 8), look.accessoryColor,
                  {{side * 0.105f, c - 0.01f, -0.292f}, {90.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
        // Turned about z, the cylinder lies along x and bridges the two rims.
        h.Add(MeshFactory::Cylinder(0.011f, 0.07f, 8), look.accessoryColor,
              {{0.0f, c + 0.01f, -0.3f}, {0.0f, 0.0f, 90.0f}, glm::vec3(1.0f)});
        break;
    case Accessory::Flower: {
        glm::vec3 centre{0.2f, c + 0.2f, -0.16f};
        for (int i = 0; i < 5; ++i) {
            // Five petals, 72 degrees apart, on a circle of radius 0.05 facing forward.
            float a = 6.2831853f * static_cast<float>(i) / 5.0f;
            h.Add(Ball(), look.accessoryColor,
                  At(centre + glm::vec3(std::cos(a), std::sin(a), 0.0f) * 0.05f, 0.04f));
        }
        // Moved 0.02 towards the front, the middle stands about 0.015 proud of the petals instead
        // of sinking between them.
        h.Add(Ball(), Palette::Butter, At(centre + glm::vec3(0.0f, 0.0f, -0.02f), 0.035f));
        break;
    }
    case Accessory::Cap:
        // Clear of the hair cap beneath it all round, so the two never fight at the front.
        h.Add(Dome(), look.accessoryColor,
              At({0.0f, c + 0.05f, 0.01f}, 0.352f, {1.0f, 0.78f, 1.0f}, {-6.0f, 0.0f, 0.0f}));
        // The peak is a thin disc pushed forward, so its rear part is hidden inside the cap and
        // the front sticks out.
        h.Add(MeshFactory::Cylinder(0.2f, 0.03f, 32), look.accessoryColor,
              {{0.0f, c + 0.075f, -0.32f}, {-8.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.9f}});
        // The cap's crown is near c + 0.325, so the button is half sunk and shows as a small bump.
        h.Add(Ball(), Palette::White, At({0.0f, c + 0.31f, 0.0f}, 0.035f));
        break;
    case Accessory::Headphones:
        // The band arches over the top from ear to ear.
        h.Add(MeshFactory::Torus(0.335f, 0.026f, 40, 8), look.accessoryColor,
              {{0.0f, c + 0.02f, 0.02f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
        for (float side : {-1.0f, 1.0f})
            h.Add(MeshFactory::Cylinder(0.095f, 0.08f, 28), look.accessoryColor,
                  {{side * 0.32f, c - 0.03f, 0.0f}, {0.0f, 0.0f, 90.0f}, glm::vec3(1.0f)});
        break;
    case Accessory::Beanie:
        h.Add(Dome(), look.accessoryColor,
              At({0.0f, c + 0.06f, 0.02f}, 0.335f, {1.0f, 1.12f, 1.0f}, {12.0f, 0.0f, 0.0f}));
        // The brim shares the dome's 12 degree tilt; changing one alone would let the dome show
        // below it.
        h.Add(MeshFactory::Torus(0.315f, 0.045f, 40, 10), look.accessoryColor,
              {{0.0f, c + 0.09f, 0.0f}, {12.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
        // The tilt carries the dome's tip to about c + 0.43 and z 0.10, so the bobble goes there
        // and not above the head's centre.
        h.Add(Ball(), Palette::White, At({0.0f, c + 0.45f, 0.1f}, 0.075f));
        break;
    }
    return h.Build();
}

// --- limbs

std::shared_ptr<fe::Mesh> ClientBody::BuildArm(const ClientLook& look, float side) const {
    MeshComposer arm;
    // Parts hang down from the shoulder at the origin. The sleeve is wider than the bare arm,
    // 0.072 against 0.058, so it covers the arm's upper end.
    arm.Add(MeshFactory::Capsule(0.072f, 0.22f, 20, 6), look.outfit, {{0.0f, -0.08f, 0.0f}});
    arm.Add(MeshFactory::Capsule(0.058f, 0.24f, 20, 6), look.skin, {{0.0f, -0.23f, 0.0f}});
    arm.Add(Ball(), look.skin, At({0.0f, -0.35f, 0.0f}, 0.068f));
    // Hanging a little away from the body.
    MeshComposer placed;
    // The finished arm is turned as a whole about the shoulder; turning each piece would spin it
    // about its own centre. A `side` of 1 moves the hand towards +x, away from the body.
    // AddColoured keeps sleeve and skin colours, where Add would paint them alike.
    placed.AddColoured(arm.Build(), {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, side * 9.0f}, glm::vec3(1.0f)});
    return placed.Build();
}

std::shared_ptr<fe::Mesh> ClientBody::BuildLeg(const ClientLook& look) const {
    MeshComposer leg;
    leg.Add(MeshFactory::Capsule(0.078f, 0.38f, 20, 6), look.legs, {{0.0f, -0.19f, 0.0f}});
    // The shoe is long in z and set forward by 0.03, so the toe points the way the face looks.
    leg.Add(Ball(), look.shoes, At({0.0f, -0.39f, -0.03f}, 0.092f, {1.0f, 0.62f, 1.35f}));
    return leg.Build();
}

} // namespace frostova
