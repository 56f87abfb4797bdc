/*
 * Brings a level's derived fields into line with its cake model and exposes the container's lists
 * to data tools. UpdateData and GetDresses both look the model up by name and refresh _cakeItem
 * from it. The list getters read through MasterDataContainer, which must be set before they are
 * called.
 */
#include "game/core/LevelData.h"

#include "game/core/LevelDataContainer.h"

#include "engine/core/Log.h"

namespace frostova {

const CakeModel* LevelData::FindCakeModel() const {
    return MasterDataContainer ? MasterDataContainer->FindCake(cake) : nullptr;
}

// Without a cake item the level is left as it was, apart from _cakeItem being cleared.
void LevelData::UpdateData() {
    const CakeModel* model = FindCakeModel();
    _cakeItem = model ? model->cakeItem : std::nullopt;
    if (!_cakeItem) {
        fe::Log::Error("NO CAKEITEM COMPONENT FOUND ON CAKE ENTITY");
        return;
    }
    // The flags are only ever cleared here, never turned on.
    if (!_cakeItem->canHaveGlitter) hasGlitters = false;
    // The call matters for its side effect: GetDresses clears hasDress itself when the cake has no
    // decorations. A cake item is already known to exist, so it returns a list at this point.
    if (hasDress && !GetDresses()) hasDress = false;

    auto layers = static_cast<std::size_t>(std::max(0, _cakeItem->LayerCount));
    // Answers of the right length are kept, so authored ones survive repeated updates. Any other
    // length rebuilds the whole list.
    if (correctCreams.size() == layers) return;
    // Unfilled positions (fewer creams offered than layers) keep Blue; the data tool reports them.
    std::vector<IngredientType> fresh(layers, IngredientType::Blue);
    // Copies offered creams in order: 3 layers with 2 creams offered fills positions 0 and 1 and
    // leaves position 2 as Blue.
    for (std::size_t i = 0; i < layers && i < CreamOptions.size(); ++i)
        fresh[i] = CreamOptions[i];
    correctCreams = std::move(fresh);
}

std::optional<std::vector<std::string>> LevelData::GetDresses() {
    const CakeModel* model = FindCakeModel();
    _cakeItem = model ? model->cakeItem : std::nullopt;
    if (!_cakeItem) return std::nullopt;
    if (!_cakeItem->Decorations.empty()) return _cakeItem->Decorations;
    hasDress = false;
    // The container is non-null here, since the model was found through it.
    return MasterDataContainer->DummyObject;
}

const std::vector<CakeModel>& LevelData::GetCake() const {
    return MasterDataContainer->cakePrefabs;
}

const std::vector<std::string>& LevelData::GetSticker() const {
    return MasterDataContainer->stickerPrefabs;
}

const std::vector<std::string>& LevelData::GetBackgroundMaterial() const {
    return MasterDataContainer->backgroundMaterials;
}

void LevelData::GetCreamOptions() const {
    for (IngredientType cream : CreamOptions) {
        // The enum value doubles as the index into the container's creams; values past the end are
        // skipped.
        auto index = static_cast<std::size_t>(cream);
        if (MasterDataContainer && index < MasterDataContainer->CreamOptions.size())
            fe::Log::Info(MasterDataContainer->CreamOptions[index]._name);
    }
}

} // namespace frostova
