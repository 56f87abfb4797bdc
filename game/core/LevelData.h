#pragma once
// One level: the cake to decorate, the creams and glitters on offer, the decorations that show and the
// answers the result is scored against. Models, materials and pictures are referred to by name.

#include "game/core/CakeModel.h"
#include "game/core/LevelEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace frostova {

class LevelDataContainer;

class LevelData {
public:
    std::string name; // the level's asset name (messages, the data tool)
    LevelDataContainer* MasterDataContainer = nullptr;
    std::string TargetThumbnail;
    std::string cake;
    bool hasDress = true;
    std::string DessPrefab;
    bool hasWings = false;
    std::string BackgroundMaterial;
    std::string StickerItem;
    std::vector<IngredientType> CreamOptions;
    bool hasGlitters = true;
    std::vector<IngredientType> GlitterOptions;
    std::optional<CakeItemData> _cakeItem;
    std::vector<IngredientType> correctCreams;
    IngredientType correctGlitter = IngredientType::Blue;
    BackgroundColorType correctBgColor = BackgroundColorType::Default;
    EffectType correctEffect = EffectType::Love;

    // --- data preparation (never called while playing)
    void UpdateData();
    // The cake's decoration pieces, or the container's fallback list when it has none (which also
    // clears hasDress); none when the cake model carries no CakeItem.
    std::optional<std::vector<std::string>> GetDresses();
    const std::vector<CakeModel>& GetCake() const;
    const std::vector<std::string>& GetSticker() const;
    const std::vector<std::string>& GetBackgroundMaterial() const;
    void GetCreamOptions() const;

private:
    const CakeModel* FindCakeModel() const;
};

} // namespace frostova
