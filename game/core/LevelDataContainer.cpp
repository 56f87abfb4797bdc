/*
 * Appends levels, looks up cakes by name and refreshes derived data; AddLevel is what ties a level
 * to its container.
 */
#include "game/core/LevelDataContainer.h"

#include "engine/core/Log.h"

namespace frostova {

// The back pointer is set before the move into the list. The returned reference may dangle after
// the next AddLevel, when the vector grows.
LevelData& LevelDataContainer::AddLevel(frostova::LevelData level) {
    level.MasterDataContainer = this;
    LevelData.push_back(std::move(level));
    return LevelData.back();
}

const CakeModel* LevelDataContainer::FindCake(const std::string& name) const {
    for (const CakeModel& model : cakePrefabs)
        if (model.name == name) return &model;
    return nullptr;
}

void LevelDataContainer::UpdateAllLevelData() {
    for (frostova::LevelData& level : LevelData)
        level.UpdateData();
    fe::Log::Info("All level data updated");
}

void LevelDataContainer::OnValidate() {
    for (CreamOptionData& cream : CreamOptions)
        cream._name = EnumName(cream.CreamType);
    for (GlitterOptionData& glitter : GlitterOptions)
        glitter._name = EnumName(glitter.GlitterType);
}

} // namespace frostova
