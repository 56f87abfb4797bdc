#include "game/content/rendering/PourScene.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"
#include "game/content/models/sets/EnvironmentMaterials.h"
#include "game/content/models/sets/GameplaySet.h"
#include "game/core/LevelDataFile.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace frostova {

namespace {

constexpr float kMouldHeight = 0.95f;
constexpr float kFill = 0.8f;        // how far up the mould the cream stands
constexpr float kSpoutHeight = 2.4f; // above the mould's foot

// A fluted cup, wider at the top, seen from both sides (its inside shows over the rim).
void BuildMould(fe::World& world, fe::Transform* holder, glm::vec3 creamColour) {
    fe::ConeOptions fluted{.segments = 72, .closed = false, .flutes = 14, .fluteDepth = 0.06f};
    auto wall = ModelKit::Pastel(Palette::Lavender, 0.6f);
    // The wall is a single surface, so back-face culling would make its far inside vanish when
    // seen over the rim.
    wall->state.cull = fe::CullMode::Off;
    ModelKit::Part(world, "Mould", fe::MeshFactory::Cone(0.78f, 1.02f, kMouldHeight, fluted), wall, holder,
                   {{0.0f, kMouldHeight * 0.5f, 0.0f}});
    ModelKit::Part(world, "MouldBase", fe::MeshFactory::Disc(0.78f, 72), wall, holder, {{0.0f, 0.01f, 0.0f}});
    ModelKit::Part(world, "MouldRim", fe::MeshFactory::Torus(1.02f, 0.035f, 72, 12), wall, holder,
                   {{0.0f, kMouldHeight, 0.0f}});
    // Inside the flutes' grooves, so it never shows through the wall.
    float fillRadius = (0.78f + (1.02f - 0.78f) * kFill) * (1.0f - fluted.fluteDepth);
    // The wall's radius at the fill height is 0.78 + 0.24 * 0.8 = 0.972; taking off the 6% flute
    // depth gives about 0.914, and 0.01 less again keeps the disc's edge clear of the grooves.
    ModelKit::Part(world, "PouredCream", fe::MeshFactory::Disc(fillRadius - 0.01f, 72),
                   ModelKit::Pastel(creamColour, 0.5f), holder, {{0.0f, kMouldHeight * kFill, 0.0f}});
}

// The piping nozzle the cream leaves from.
fe::Transform* BuildSpout(fe::World& world, fe::Transform* holder) {
    fe::Transform* spout = world.CreateObject("Spout", holder)->transform();
    spout->SetLocalPosition({0.0f, kSpoutHeight, 0.0f});
    fe::ConeOptions star{.segments = 48, .closed = true, .flutes = 8, .fluteDepth = 0.18f};
    // Half the height as offset puts the nozzle's tip at the spout's origin, where the pour
    // begins; the bag then spans 0.34 to 1.24 above it.
    ModelKit::Part(world, "Nozzle", fe::MeshFactory::Cone(0.07f, 0.2f, 0.34f, star),
                   ModelKit::Pastel(Palette::White, 0.8f), spout, {{0.0f, 0.17f, 0.0f}});
    ModelKit::Part(world, "Bag", fe::MeshFactory::Cone(0.2f, 0.42f, 0.9f, {.segments = 48}),
                   ModelKit::Pastel(Palette::Blueberry, 0.3f), spout, {{0.0f, 0.34f + 0.45f, 0.0f}});
    return spout;
}

} // namespace

PourScene::Built PourScene::Build(fe::World& world, const std::filesystem::path& assetDir,
                                  IngredientType cream) {
    auto master = LevelDataFile::Load(LevelDataFile::PathIn(assetDir));
    glm::vec4 colour = master->CreamOptions.at(static_cast<std::size_t>(cream)).color;
    EnvironmentMaterials::Register(world.Service<fe::MaterialLibrary>());

    Built built;
    built.features = RendererAssets::Register(world, assetDir);
    GameplaySet::Built set = GameplaySet::Build(world);
    built.camera = set.camera;
    BuildMould(world, set.cakeHolder, glm::vec3(colour));
    fe::Transform* spout = BuildSpout(world, set.cakeHolder);
    // The drop ends at the cream's surface, not at the mould's foot: 2.4 - 0.95 * 0.8 = 1.64
    // units.
    built.pour = PourBlobs::Build(world, spout, colour, kSpoutHeight - kMouldHeight * kFill);

    // As while a level pours: both features on, and the depth texture with the metaballs.
    built.features.metaballs->SetActive(true);
    built.features.postProcess->SetActive(true);
    world.Service<fe::RenderSystem>().pipeline.supportsCameraDepthTexture = true;
    return built;
}

} // namespace frostova
