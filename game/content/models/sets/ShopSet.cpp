#include "game/content/models/sets/ShopSet.h"

#include "game/content/models/MeshComposer.h"
#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace frostova {

namespace {

using fe::MeshFactory;

// Height of the counter's body; the slab laid on it is 0.1 thick, so things stand on the counter
// at 0.82.
constexpr float kCounterHeight = 0.72f;
constexpr float kCounterZ = 3.55f; // its middle; the clients' side faces -z
// The middle of a wall 0.2 thick, so its room side is at z = -2.3.
constexpr float kWallZ = -2.4f;
constexpr glm::vec3 kCamera{0.0f, 2.0f, 5.0f}; // the baker, just behind the counter
constexpr glm::vec3 kLookAt{0.0f, 0.6f, 1.0f};
constexpr float kFieldOfView = 55.0f;
// The window's opening in the back wall.
constexpr float kWindowHalfWidth = 1.3f;
constexpr float kWindowBottom = 1.0f;
constexpr float kWindowTop = 2.9f;
// The camera is about 5.4 from the dome's centre, so the far side of the dome is at most about
// 45.4 away; the far plane set in Build must stay beyond that.
constexpr float kSkyRadius = 40.0f;

const fe::LatheOptions kSmooth{.segments = 48, .hardEdgeDegrees = 80.0f, .radiusScale = {}};

std::shared_ptr<fe::Material> Painted(float gloss = 0.25f) {
    return ModelKit::Pastel(Palette::White, gloss); // the mesh's vertex colours carry the paint
}

void BuildFloor(fe::World& world, fe::Transform* root) {
    MeshComposer tiles;
    auto tile = MeshFactory::Box({0.8f, 0.2f, 0.8f});
    for (int x = -6; x < 6; ++x)
        for (int z = -5; z < 9; ++z) {
            // The sum can be negative, and C++ then gives -1 for an odd one, so the test compares
            // with 0; comparing with 1 would break the checkerboard on that side.
            glm::vec3 colour = (x + z) % 2 == 0 ? Palette::ShopFloor : Palette::Cream;
            tiles.Add(tile, colour,
                      {{0.4f + 0.8f * static_cast<float>(x), -0.1f, 0.4f + 0.8f * static_cast<float>(z)}});
        }
    ModelKit::Part(world, "Floor", tiles.Build(), Painted(0.15f), root);
}

void BuildBackWall(fe::World& world, fe::Transform* root) {
    MeshComposer wall;
    // Takes two opposite corners; min must be below max on each axis, or the box gets a negative
    // size.
    auto box = [&](glm::vec3 min, glm::vec3 max, glm::vec3 colour) {
        wall.Add(MeshFactory::Box(max - min), colour, {(min + max) * 0.5f});
    };
    const float w = kWindowHalfWidth, z0 = kWallZ - 0.1f, z1 = kWallZ + 0.1f;
    // The opening is not cut out: four boxes leave a gap 2.6 wide and 1.9 tall between them, left,
    // right, below and above.
    box({-7.0f, 0.0f, z0}, {-w, 9.0f, z1}, Palette::ShopWall);
    box({w, 0.0f, z0}, {7.0f, 9.0f, z1}, Palette::ShopWall);
    box({-w, 0.0f, z0}, {w, kWindowBottom, z1}, Palette::ShopWall);
    box({-w, kWindowTop, z0}, {w, 9.0f, z1}, Palette::ShopWall);
    // Wainscot and a rail along the wall, under the window.
    const float t = 0.09f;
    box({-7.0f, 0.0f, z1}, {7.0f, 0.8f, z1 + 0.06f}, Palette::Wainscot);
    box({-7.0f, 0.8f, z1}, {7.0f, 0.87f, z1 + 0.1f}, Palette::White);
    // The window frame: a deep white surround, a cross and a sill.
    box({-w - t, kWindowBottom - t, z1}, {w + t, kWindowBottom, z1 + 0.08f}, Palette::White);
    box({-w - t, kWindowTop, z1}, {w + t, kWindowTop + t, z1 + 0.08f}, Palette::White);
    box({-w - t, kWindowBottom, z1}, {-w, kWindowTop, z1 + 0.08f}, Palette::White);
    box({w, kWindowBottom, z1}, {w + t, kWindowTop, z1 + 0.08f}, Palette::White);
    // The bars start 0.05 in from the wall's outer face and end flush with its room side, so they
    // sit inside the opening.
    box({-0.035f, kWindowBottom, z0 + 0.05f}, {0.035f, kWindowTop, z1}, Palette::White);
    // Centred on 1.95, halfway between 1.0 and 2.9; these heights are literals and must be changed
    // along with the window's bottom or top.
    box({-w, 1.92f, z0 + 0.05f}, {w, 1.98f, z1}, Palette::White);
    // The sill's underside is at 0.88, just clear of the rail that ends at 0.87.
    box({-w - 0.2f, kWindowBottom - 0.12f, z1}, {w + 0.2f, kWindowBottom - 0.02f, z1 + 0.28f},
        Palette::CounterTop);
    ModelKit::Part(world, "BackWall", wall.Build(), Painted(0.08f), root);

    // Bunting across the top of the wall: little pennants in alternating colours.
    MeshComposer bunting;
    std::vector<glm::vec2> pennant{{-0.17f, 0.0f}, {0.0f, -0.32f}, {0.17f, 0.0f}};
    auto flag = MeshFactory::Extrude(pennant, 0.03f);
    for (int i = 0; i < 9; ++i) {
        float x = -1.8f + 0.45f * static_cast<float>(i);
        // A parabola that is 0 at both ends (x = -1.8 and 1.8) and 0.16 in the middle, so the
        // string hangs from 3.35 down to 3.19. The 1.8 must match the first and last pennant's x.
        float sag = 0.16f * (1.0f - (x / 1.8f) * (x / 1.8f));
        // The index wraps round, so the palette may hold fewer colours than there are pennants,
        // but not none.
        bunting.Add(flag, Palette::Treats[i % Palette::Treats.size()], {{x, 3.35f - sag, kWallZ + 0.2f}});
    }
    ModelKit::Part(world, "Bunting", bunting.Build(), Painted(0.2f), root);
}

// An inside-out dome far behind the window; the shop turns its sky slowly.
std::shared_ptr<fe::Material> BuildSky(fe::World& world, fe::Transform* root) {
    // The dome's own material is also returned, and reaches the caller as Built::sky so the sky
    // can be changed after building.
    auto sky = fe::Material::Create("sky", "ShopSky");
    sky->SetColor("_TopColor", glm::vec4(Palette::SkyTop, 1.0f));
    sky->SetColor("_HorizonColor", glm::vec4(Palette::SkyHorizon, 1.0f));
    sky->SetColor("_GlowColor", glm::vec4(Palette::SkyGlow, 1.0f));
    sky->SetFloat("_CloudCover", 0.55f);
    ModelKit::Part(world, "SkyDome", MeshFactory::Sphere(kSkyRadius, 48, 24), sky, root,
                   {{0.0f, 0.0f, 0.0f}});
    // A soft green hill line outside, so the window shows a world and not only sky.
    MeshComposer hills;
    for (int i = 0; i < 5; ++i) {
        float x = -6.0f + 3.0f * static_cast<float>(i);
        // Each hill is 3.2 to either side and they stand 3 apart, so neighbours overlap into one
        // line. Their tops reach only 0.8, below the sill, but the camera looks down from 2.0: the
        // nearest ridge, 19 units away, crosses the window at about 1.5.
        hills.Add(MeshFactory::Sphere(1.0f, 32, 16), i % 2 == 0 ? Palette::Leaf : Palette::Mint,
                  {{x, -1.6f, -14.0f - static_cast<float>(i % 3)}, {}, {3.2f, 2.4f, 1.5f}});
    }
    ModelKit::Part(world, "Hills", hills.Build(), Painted(0.05f), root);
    return sky;
}

void BuildCounter(fe::World& world, fe::Transform* root) {
    MeshComposer counter;
    counter.Add(MeshFactory::Box({4.6f, kCounterHeight, 0.9f}), Palette::Counter,
                {{0.0f, kCounterHeight * 0.5f, kCounterZ}});
    counter.Add(MeshFactory::Box({4.8f, 0.1f, 1.1f}), Palette::CounterTop,
                {{0.0f, kCounterHeight + 0.05f, kCounterZ}});
    // Six panels 0.75 apart, centred on x = 0. Each is sunk slightly into the counter and stands
    // 0.04 proud of the clients' side, so the two faces never share a plane and flicker.
    for (int i = 0; i < 6; ++i)
        counter.Add(MeshFactory::Box({0.5f, 0.4f, 0.06f}), Palette::CounterPanel,
                    {{-1.875f + 0.75f * static_cast<float>(i), kCounterHeight * 0.5f, kCounterZ - 0.46f}});
    // A rounded cream lip along the edge the clients lean on.
    counter.Add(MeshFactory::Cylinder(0.06f, 4.8f, 24), Palette::Cream,
                {{0.0f, kCounterHeight + 0.1f, kCounterZ - 0.52f}, {0.0f, 0.0f, 90.0f}});
    ModelKit::Part(world, "Counter", counter.Build(), Painted(0.25f), root);
}

// Modelled at full size with its foot at y = 0, then shrunk to 0.42 when placed. The heights
// stack: stem to 0.26, plate to 0.3, lower tier to 0.64, upper tier to 0.9, so changing one means
// shifting everything above it.
void BuildDisplayCake(fe::World& world, fe::Transform* root) {
    MeshComposer cake;
    cake.Add(MeshFactory::Cylinder(0.07f, 0.26f, 24), Palette::White, {{0.0f, 0.13f, 0.0f}});
    cake.Add(MeshFactory::Cylinder(0.46f, 0.04f, 48), Palette::White, {{0.0f, 0.28f, 0.0f}});
    cake.Add(MeshFactory::Lathe(ModelKit::RoundedTier(0.38f, 0.34f, 0.07f), kSmooth), Palette::DisplayTier,
             {{0.0f, 0.3f, 0.0f}});
    cake.Add(MeshFactory::Lathe(ModelKit::RoundedTier(0.25f, 0.26f, 0.06f), kSmooth), Palette::Lavender,
             {{0.0f, 0.64f, 0.0f}});
    cake.Add(MeshFactory::Torus(0.37f, 0.04f, 48, 12), Palette::DisplayCream, {{0.0f, 0.64f, 0.0f}});
    cake.Add(MeshFactory::Torus(0.24f, 0.035f, 48, 12), Palette::DisplayCream, {{0.0f, 0.9f, 0.0f}});
    cake.Add(MeshFactory::Sphere(0.075f, 20, 12), Palette::Cherry, {{0.0f, 0.97f, 0.0f}});
    // Near the baker's hands, so it frames the view from the corner.
    ModelKit::Part(world, "DisplayCake", cake.Build(), Painted(0.45f), root,
                   {{0.5f, kCounterHeight + 0.1f, kCounterZ - 0.25f}, {}, glm::vec3(0.42f)});
}

// Point 0 at the counter, the waiting spots further back and to the sides, all facing the baker.
std::vector<fe::Transform*> BuildPoints(fe::World& world, fe::Transform* root) {
    const glm::vec3 spots[] = {{0.0f, 0.0f, 2.1f}, {-0.7f, 0.0f, 0.55f}, {-1.05f, 0.0f, -0.8f}};
    std::vector<fe::Transform*> points;
    int i = 0;
    for (glm::vec3 spot : spots) {
        fe::Transform* point = world.CreateObject("QueuePoint" + std::to_string(i++), root)->transform();
        point->SetPosition(spot);
        // Aims at the camera's x and z but at the point's own height, so clients only turn and do
        // not tilt back towards an eye 2 units up. The position has to be set first, since the
        // direction is measured from it.
        point->LookAt({kCamera.x, spot.y, kCamera.z});
        points.push_back(point);
    }
    return points;
}

} // namespace

ShopSet::Built ShopSet::Build(fe::World& world) {
    Built built;
    built.camHolder = world.CreateObject("CamHolder")->transform();
    // Placed before the camera becomes its child; moving the holder afterwards would carry the
    // camera along.
    built.camHolder->SetPosition(kCamera);
    built.camera =
        ModelKit::MakeCamera(world, kCamera, kLookAt, kFieldOfView, glm::vec4(Palette::ShopSky, 1.0f));
    built.camera->farClipPlane = 2.0f * kSkyRadius;
    built.camera->transform()->SetParent(built.camHolder, true);
    ModelKit::MakeSun(world, {-40.0f, -25.0f, 0.0f}, 0.6f);
    // The root must exist before the helpers below run, as each parents its objects to it.
    built.root = world.CreateObject("ShopSet")->transform();
    built.sky = BuildSky(world, built.root);
    BuildFloor(world, built.root);
    BuildBackWall(world, built.root);
    BuildCounter(world, built.root);
    BuildDisplayCake(world, built.root);
    built.points = BuildPoints(world, built.root);
    return built;
}

} // namespace frostova
