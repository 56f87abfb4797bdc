#include "game/content/models/ModelPrefabs.h"

#include "game/content/models/cakes/CakeBody.h"
#include "game/content/models/characters/ClientPrefabs.h"
#include "game/core/CakeItem.h"
#include "game/decorating/CakeEntity.h"
#include "game/setup/GameContent.h"

namespace frostova {

namespace {

void RegisterPlain(fe::World& world, const std::string& name) {
    // The first registration of a name wins; blank and repeated names are passed over.
    if (name.empty() || world.Prefabs().Contains(name)) return;
    world.Prefabs().Register(
        name, [&world, name](fe::Transform* parent) { return world.CreateObject(name, parent); });
}

void RegisterCake(fe::World& world, const CakeModel& model, int variant) {
    auto body = std::make_shared<const CakeBody>(model, variant);
    world.Prefabs().Register(model.name, [&world, model, body](fe::Transform* parent) {
        fe::GameObject* root = world.CreateObject(model.name, parent);
        body->Attach(world, world.CreateObject("Body", root->transform())->transform());
        root->AddComponent<CakeEntity>();
        if (!model.cakeItem) return root;
        auto* item = root->AddComponent<CakeItem>();
        item->Apply(*model.cakeItem);
        item->decorationHolder = world.CreateObject("DecorationHolder", root->transform())->transform();
        for (const std::string& piece : model.cakeItem->Decorations)
            item->Decorations.push_back(world.CreateObject(piece, root->transform()));
        return root;
    });
}

std::filesystem::path AssetDir(fe::World& world) {
    const std::filesystem::path& assets = world.Service<GameContent>().assetDir;
    // An unset asset directory falls back to the source tree's path, fixed at build time.
    return assets.empty() ? std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) : assets;
}

} // namespace

void ModelPrefabs::Register(fe::World& world, const LevelDataContainer& master) {
    int variant = 0;
    for (const CakeModel& model : master.cakePrefabs)
        RegisterCake(world, model, variant++);
    ClientPrefabs::Register(world, master.ClientPrefabs, AssetDir(world) / "audio");
    for (const auto* list : {&master.stickerPrefabs, &master.DummyObject})
        for (const std::string& name : *list)
            RegisterPlain(world, name);
    for (const auto& cream : master.CreamOptions)
        RegisterPlain(world, cream.creamButton);
    for (const auto& glitter : master.GlitterOptions)
        RegisterPlain(world, glitter.glitterButton);
    for (const LevelData& level : master.LevelData)
        RegisterPlain(world, level.DessPrefab);
}

} // namespace frostova
