/*
 * Puts together the fixed scenery from generated meshes: a camera, a sun, and a wall, table,
 * cloth, turntable and plate under one root. Heights are stacked by hand from the table top at y =
 * 0 up to the plate, whose top is returned as the cake's place. The wall's material is returned
 * too, so that ApplyEnvironment can recolour it for a level after the set is built.
 */
#include "game/content/models/GameplaySet.h"

#include "game/content/models/ModelKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <map>

namespace frostova {

namespace {

constexpr glm::vec4 kSky{0.99f, 0.92f, 0.90f, 1.0f};
// The plate is 0.12 thick, so its base lies at 0.42 - 0.12 = 0.30, exactly the turntable's top.
// Change one and the other must follow.
constexpr float kPlateTop = 0.42f;

} // namespace

glm::vec3 GameplaySet::EnvironmentColor(const std::string& material) {
    static const std::map<std::string, glm::vec3> colours{{"EnvironmentCream", {1.0f, 0.93f, 0.86f}},
                                                          {"EnvironmentMint", {0.76f, 0.94f, 0.87f}},
                                                          {"EnvironmentLilac", {0.87f, 0.82f, 0.98f}},
                                                          {"EnvironmentPeach", {1.0f, 0.84f, 0.76f}}};
    auto it = colours.find(material);
    // The fallback uses `at`, which throws if the cream entry is ever removed from the table.
    return it != colours.end() ? it->second : colours.at("EnvironmentCream");
}

void GameplaySet::ApplyEnvironment(fe::Material& surface, const std::string& material) {
    // Lit from the front only weakly, so a little glow keeps the wall from turning beige.
    glm::vec3 colour = EnvironmentColor(material);
    // Base colour and glow are both overwritten from the same colour, so applying another material
    // leaves nothing of the previous one.
    surface.SetColor(glm::vec4(colour, 1.0f));
    surface.SetColor("_EmissionColor", glm::vec4(colour * 0.12f, 0.0f));
}

GameplaySet::Built GameplaySet::Build(fe::World& world) {
    Built built;
    built.camera = ModelKit::MakeCamera(world, {0.0f, 3.4f, 7.6f}, {0.0f, 1.0f, 0.0f}, 38.0f, kSky);
    ModelKit::MakeSun(world, {-50.0f, -30.0f, 0.0f}, 0.6f);
    fe::Transform* root = world.CreateObject("GameplaySet")->transform();

    // One tall wall behind the table: a lit floor would wash out to white, the wall keeps its colour.
    auto environment = ModelKit::Pastel(EnvironmentColor(""), 0.05f);
    ApplyEnvironment(*environment, "");
    // Shares the wall's material with the caller instead of handing out a copy.
    built.environment = environment;
    ModelKit::Part(world, "Backdrop", fe::MeshFactory::Box({30.0f, 26.0f, 0.2f}), environment, root,
                   {{0.0f, 1.0f, -7.0f}});

    // The tier is 0.35 tall and starts at -0.35, which puts the table top at y = 0. The cloth
    // floats 0.005 above it so that the two surfaces don't flicker through each other.
    ModelKit::Part(world, "Table", fe::MeshFactory::Lathe(ModelKit::RoundedTier(3.2f, 0.35f, 0.12f)),
                   ModelKit::Pastel({0.72f, 0.88f, 1.0f}, 0.15f), root, {{0.0f, -0.35f, 0.0f}});
    ModelKit::Part(world, "TableCloth", fe::MeshFactory::Disc(2.6f, 64),
                   ModelKit::Pastel({1.0f, 0.86f, 0.90f}, 0.1f), root, {{0.0f, 0.005f, 0.0f}});
    auto white = ModelKit::Pastel({1.0f, 1.0f, 1.0f}, 0.7f);
    ModelKit::Part(world, "Turntable", fe::MeshFactory::Cylinder(0.55f, 0.3f, 48),
                   ModelKit::Pastel({1.0f, 0.76f, 0.84f}, 0.4f), root, {{0.0f, 0.15f, 0.0f}});
    // Pairs of radius and height, from the axis out along the underside to the rim at 1.5 and back
    // across the top. Starting and ending at radius 0 closes the plate in the middle.
    std::vector<glm::vec2> plate{{0.0f, 0.0f},  {1.3f, 0.0f},  {1.45f, 0.08f},
                                 {1.5f, 0.12f}, {1.3f, 0.12f}, {0.0f, 0.12f}};
    ModelKit::Part(
        world, "Plate",
        fe::MeshFactory::Lathe(plate, {.segments = 64, .hardEdgeDegrees = 70.0f, .radiusScale = {}}), white,
        root, {{0.0f, kPlateTop - 0.12f, 0.0f}});
    built.cakeSpot = {0.0f, kPlateTop, 0.0f};
    return built;
}

} // namespace frostova
