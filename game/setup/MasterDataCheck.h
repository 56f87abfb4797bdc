#pragma once
// Every check the master data must pass, in one place so that the game at start-up and
// `frostova-data validate` give the same answer: the data's own rules, the names the content
// builds, the materials and the order pictures.

#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataContainer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fe {
class MaterialLibrary;
}

namespace frostova {

class MasterDataCheck {
public:
    // The materials the game registers for this data.
    static void RegisterMaterials(fe::MaterialLibrary& library, const LevelDataContainer& master);
    // `materials` as RegisterMaterials left it; `uiFolder` holds the order pictures.
    static std::vector<LevelDataProblem> Run(const LevelDataContainer& master,
                                             const fe::MaterialLibrary& materials,
                                             const std::filesystem::path& uiFolder);
    // The same, with a material library of its own (the data tool).
    static std::vector<LevelDataProblem> Run(const LevelDataContainer& master,
                                             const std::filesystem::path& uiFolder);
    // Throws a LevelDataError for the first problem; `file` names the master data.
    static void Refuse(const LevelDataContainer& master, const fe::MaterialLibrary& materials,
                       const std::filesystem::path& uiFolder, const std::string& file);
};

} // namespace frostova
