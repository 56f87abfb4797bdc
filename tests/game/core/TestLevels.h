/*
 * Builds a level container that passes LevelDataCheck as it stands, so that a test can spoil or
 * change one detail and know that its effect comes from there. It fills the catalogues first and
 * then adds the requested number of identical levels, which differ by name alone.
 */
#pragma once
// A small master container for game tests: `count` levels over three cakes, every catalogue in place.

#include "game/core/LevelDataContainer.h"

#include <memory>

namespace frostova::testing {

inline std::shared_ptr<LevelDataContainer> MakeMaster(int count) {
    auto master = std::make_shared<LevelDataContainer>();
    // The cakes differ where tests need it: one, two and three layers, no decoration on CakeTwo,
    // and no glitter allowed on CakeThree.
    master->cakePrefabs = {
        {"CakeOne", CakeType::HalfSphere, CakeItemData{1, {"Frill"}, true}},
        {"CakeTwo", CakeType::Cylinder, CakeItemData{2, {}, true}},
        {"CakeThree", CakeType::Cone, CakeItemData{3, {"Bow"}, false}},
    };
    // Each type goes into the slot of its own enum value; the check reports a catalogue whose
    // entries are out of that order.
    for (int t = 0; t < EnumCount<IngredientType>(); ++t) {
        auto type = static_cast<IngredientType>(t);
        master->CreamOptions.push_back({EnumName(type), type, "Cream", "", glm::vec4(1.0f), "CreamButton"});
        master->GlitterOptions.push_back({EnumName(type), type, {}, "GlitterButton"});
    }
    master->BackgroundColors.resize(EnumCount<BackgroundColorType>());
    master->backgroundMaterials = {"Env"};
    master->stickerPrefabs = {"Sticker"};
    // Three is the smallest number of clients the check accepts.
    master->ClientPrefabs = {"ClientA", "ClientB", "ClientC"};
    master->DummyObject = {"Dummy"};
    for (int i = 0; i < count; ++i) {
        LevelData level;
        level.name = "L" + std::to_string(i);
        level.cake = "CakeOne";
        level.DessPrefab = "Dress";
        level.BackgroundMaterial = "Env";
        level.StickerItem = "Sticker";
        // The answers below have to be among the offered creams and glitters, and their number
        // must match CakeOne's single layer. A test that picks another cake has to allow for this.
        level.CreamOptions = {IngredientType::Pink, IngredientType::Blue};
        level.GlitterOptions = {IngredientType::Yellow};
        level.correctCreams = {IngredientType::Pink};
        level.correctGlitter = IngredientType::Yellow;
        // UpdateData and GetCreamOptions take no container argument, so a level must be linked to
        // its own before tests call them, and nothing else here sets that link.
        master->AddLevel(std::move(level));
    }
    return master;
}

} // namespace frostova::testing
