#pragma once
// The master data: every level in play order and the catalogues all levels draw from. Levels point
// back at their container, so a container stays where it was created (no copies, no moves).

#include "engine/core/Gradient.h"
#include "game/core/CakeModel.h"
#include "game/core/LevelData.h"
#include "game/core/LevelEnums.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace frostova {

class LevelDataContainer {
public:
    struct BackgroundColor {
        glm::vec4 groundColor{1.0f};
        glm::vec4 wallColor{1.0f};
    };
    struct CreamOptionData {
        std::string _name;
        IngredientType CreamType = IngredientType::Blue;
        std::string creamMaterial;
        std::string creamPourMaterial;
        glm::vec4 color{1.0f};
        std::string creamButton;
    };
    struct GlitterOptionData {
        std::string _name;
        IngredientType GlitterType = IngredientType::Blue;
        fe::Gradient color;
        std::string glitterButton;
    };

    LevelDataContainer() = default;
    LevelDataContainer(const LevelDataContainer&) = delete;
    LevelDataContainer& operator=(const LevelDataContainer&) = delete;

    std::vector<frostova::LevelData> LevelData;
    std::vector<CakeModel> cakePrefabs;
    std::vector<BackgroundColor> BackgroundColors;
    std::vector<std::string> backgroundMaterials;
    std::vector<std::string> stickerPrefabs;
    std::vector<std::string> ClientPrefabs;
    std::vector<CreamOptionData> CreamOptions;
    std::vector<GlitterOptionData> GlitterOptions;
    std::vector<std::string> DummyObject;
    bool shouldSaveScreenshotInProject = false;

    // Appends a level that belongs to this container.
    frostova::LevelData& AddLevel(frostova::LevelData level);
    const CakeModel* FindCake(const std::string& name) const;

    // --- data preparation
    void UpdateAllLevelData();
    // What the editor does on every edit: catalogue names follow their types.
    void OnValidate();
};

} // namespace frostova
