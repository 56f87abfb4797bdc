#include "game/content/models/sets/ShopSet.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"

namespace frostova {

namespace {

constexpr float kCounterHeight = 0.95f;
const fe::LatheOptions kSmooth{.segments = 48, .hardEdgeDegrees = 80.0f, .radiusScale = {}};

void BuildRoom(fe::World& world, fe::Transform* root) {
    ModelKit::Part(world, "Floor", fe::MeshFactory::Box({14.0f, 0.2f, 14.0f}),
                   ModelKit::Pastel(Palette::ShopFloor, 0.1f), root, {{0.0f, -0.1f, 0.0f}});
    ModelKit::Part(world, "BackWall", fe::MeshFactory::Box({14.0f, 9.0f, 0.2f}),
                   ModelKit::Pastel(Palette::ShopWall, 0.05f), root, {{0.0f, 4.5f, -3.0f}});
    ModelKit::Part(world, "Wainscot", fe::MeshFactory::Box({14.0f, 1.3f, 0.14f}),
                   ModelKit::Pastel(Palette::Wainscot, 0.1f), root, {{0.0f, 0.65f, -2.86f}});
    // Bunting across the top of the wall: little pennants in alternating colours.
    std::vector<glm::vec2> pennant{{-0.22f, 0.0f}, {0.0f, -0.42f}, {0.22f, 0.0f}};
    auto flag = fe::MeshFactory::Extrude(pennant, 0.03f);
    for (int i = 0; i < 11; ++i) {
        float x = -2.75f + 0.55f * static_cast<float>(i);
        float sag = 0.18f * (1.0f - (x / 2.75f) * (x / 2.75f));
        ModelKit::Part(world, "Pennant", flag,
                       ModelKit::Pastel(Palette::Treats[i % Palette::Treats.size()], 0.2f), root,
                       {{x, 4.6f - sag, -2.8f}});
    }
}

void BuildShelves(fe::World& world, fe::Transform* root) {
    auto board = ModelKit::Pastel(Palette::Cream, 0.3f);
    auto treat = fe::MeshFactory::Lathe(ModelKit::RoundedTier(0.26f, 0.28f, 0.06f), kSmooth);
    auto dome = fe::MeshFactory::Hemisphere(0.25f, 32, 10);
    for (int shelf = 0; shelf < 2; ++shelf) {
        float y = 2.3f + 1.05f * static_cast<float>(shelf);
        ModelKit::Part(world, "Shelf", fe::MeshFactory::Box({3.8f, 0.1f, 0.55f}), board, root,
                       {{0.0f, y, -2.62f}});
        for (int i = 0; i < 5; ++i) {
            float x = -1.5f + 0.75f * static_cast<float>(i);
            auto colour = ModelKit::Pastel(Palette::Treats[(i + shelf * 2) % Palette::Treats.size()], 0.4f);
            bool round = (i + shelf) % 2 == 0;
            ModelKit::Part(world, "ShelfCake", round ? dome : treat, colour, root, {{x, y + 0.05f, -2.6f}});
        }
    }
}

void BuildCounter(fe::World& world, fe::Transform* root) {
    ModelKit::Part(world, "Counter", fe::MeshFactory::Box({4.6f, kCounterHeight, 0.9f}),
                   ModelKit::Pastel(Palette::Counter, 0.2f), root, {{0.0f, kCounterHeight * 0.5f, 0.3f}});
    ModelKit::Part(world, "CounterTop", fe::MeshFactory::Box({4.8f, 0.12f, 1.1f}),
                   ModelKit::Pastel(Palette::CounterTop, 0.3f), root, {{0.0f, kCounterHeight + 0.06f, 0.3f}});
    auto stripe = ModelKit::Pastel(Palette::CounterPanel, 0.2f);
    for (int i = 0; i < 6; ++i)
        ModelKit::Part(world, "CounterPanel", fe::MeshFactory::Box({0.5f, 0.56f, 0.06f}), stripe, root,
                       {{-1.875f + 0.75f * static_cast<float>(i), kCounterHeight * 0.5f, 0.76f}});
}

void BuildDisplayCake(fe::World& world, fe::Transform* root) {
    fe::GameObject* stand = world.CreateObject("DisplayCake", root);
    stand->transform()->SetLocalPosition({1.0f, kCounterHeight + 0.12f, 0.3f});
    fe::Transform* at = stand->transform();
    auto white = ModelKit::Pastel(Palette::White, 0.7f);
    ModelKit::Part(world, "Stem", fe::MeshFactory::Cylinder(0.08f, 0.3f, 24), white, at,
                   {{0.0f, 0.15f, 0.0f}});
    ModelKit::Part(world, "Plate", fe::MeshFactory::Cylinder(0.55f, 0.05f, 48), white, at,
                   {{0.0f, 0.32f, 0.0f}});
    ModelKit::Part(world, "Tier", fe::MeshFactory::Lathe(ModelKit::RoundedTier(0.45f, 0.4f, 0.07f), kSmooth),
                   ModelKit::Pastel(Palette::DisplayTier, 0.4f), at, {{0.0f, 0.345f, 0.0f}});
    ModelKit::Part(world, "TopTier",
                   fe::MeshFactory::Lathe(ModelKit::RoundedTier(0.3f, 0.3f, 0.06f), kSmooth),
                   ModelKit::Pastel(Palette::Lavender, 0.4f), at, {{0.0f, 0.745f, 0.0f}});
    auto cream = ModelKit::Pastel(Palette::DisplayCream, 0.5f);
    ModelKit::Part(world, "Cream", fe::MeshFactory::Torus(0.44f, 0.045f, 48, 12), cream, at,
                   {{0.0f, 0.745f, 0.0f}});
    ModelKit::Part(world, "Cherry", fe::MeshFactory::Sphere(0.09f, 20, 12),
                   ModelKit::Pastel(Palette::Cherry, 0.9f), at, {{0.0f, 1.11f, 0.0f}});
}

} // namespace

fe::Camera* ShopSet::Build(fe::World& world) {
    fe::Camera* camera = ModelKit::MakeCamera(world, {0.0f, 2.5f, 8.2f}, {0.0f, 1.9f, 0.0f}, 42.0f,
                                              glm::vec4(Palette::ShopSky, 1.0f));
    ModelKit::MakeSun(world, {-45.0f, -25.0f, 0.0f}, 0.6f);
    fe::Transform* root = world.CreateObject("ShopSet")->transform();
    BuildRoom(world, root);
    BuildShelves(world, root);
    BuildCounter(world, root);
    BuildDisplayCake(world, root);
    return camera;
}

} // namespace frostova
