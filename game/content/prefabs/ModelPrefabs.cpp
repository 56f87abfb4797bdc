#include "game/content/prefabs/ModelPrefabs.h"

#include "game/content/decorating/CakeEntityPart.h"
#include "game/content/decorating/DressPart.h"
#include "game/content/decorating/StickerEntityPart.h"
#include "game/content/gameplay_ui/IngredientButtonPrefabs.h"
#include "game/content/models/cakes/CakeBody.h"
#include "game/content/models/characters/ClientPrefabs.h"
#include "game/content/scenes/GameContent.h"
#include "game/decorating/CakeEntity.h"
#include "game/decorating/StickerEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

namespace {

void RegisterPlain(fe::World& world, const std::string& name) {
    if (name.empty() || world.Prefabs().Contains(name)) return;
    world.Prefabs().Register(
        name, [&world, name](fe::Transform* parent) { return world.CreateObject(name, parent); });
}

void RegisterCake(fe::World& world, const CakeModel& model, int variant) {
    auto layout = std::make_shared<const CakeLayout>(CakeLayout::For(model));
    auto body = std::make_shared<const CakeBody>(*layout, variant);
    auto seed = static_cast<unsigned>(variant + 1);
    world.Prefabs().Register(model.name, [&world, model, layout, body, seed](fe::Transform* parent) {
        return CakeEntityPart::Build(world, parent, model, *layout, *body, seed).cake->gameObject();
    });
}

void RegisterSticker(fe::World& world, const std::string& name, int index) {
    if (name.empty() || world.Prefabs().Contains(name)) return;
    world.Prefabs().Register(name, [&world, name, index](fe::Transform* parent) {
        return StickerEntityPart::Build(world, parent, name, index).sticker->gameObject();
    });
}

std::filesystem::path AssetDir(fe::World& world) {
    const std::filesystem::path& assets = world.Service<GameContent>().assetDir;
    return assets.empty() ? std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) : assets;
}

} // namespace

void ModelPrefabs::Register(fe::World& world, const LevelDataContainer& master) {
    int variant = 0;
    for (const CakeModel& model : master.cakePrefabs)
        RegisterCake(world, model, variant++);
    int index = 0;
    for (const std::string& name : master.stickerPrefabs)
        RegisterSticker(world, name, index++);
    IngredientButtonPrefabs::Register(world, master);
    ClientPrefabs::Register(world, master.ClientPrefabs, AssetDir(world) / "audio");
    for (const std::string& name : master.DummyObject)
        RegisterPlain(world, name);
    for (const LevelData& level : master.LevelData)
        if (!DressPart::Register(world, level.DessPrefab)) RegisterPlain(world, level.DessPrefab);
}

} // namespace frostova
