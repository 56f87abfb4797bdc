#include "game/setup/MasterDataCheck.h"

#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/models/sets/EnvironmentMaterials.h"
#include "game/core/LevelDataError.h"
#include "game/setup/ContentCheck.h"
#include "game/setup/MaterialCheck.h"
#include "game/setup/OrderPictureCheck.h"

#include "engine/render/MaterialLibrary.h"

namespace frostova {

void MasterDataCheck::RegisterMaterials(fe::MaterialLibrary& library, const LevelDataContainer& master) {
    EnvironmentMaterials::Register(library);
    CreamMaterials::Register(library, master);
}

std::vector<LevelDataProblem> MasterDataCheck::Run(const LevelDataContainer& master,
                                                   const fe::MaterialLibrary& materials,
                                                   const std::filesystem::path& uiFolder) {
    std::vector<LevelDataProblem> problems = MaterialCheck::Run(master, materials);
    for (auto&& more :
         {LevelDataCheck::Run(master), ContentCheck::Run(master), OrderPictureCheck::Run(master, uiFolder)})
        problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

std::vector<LevelDataProblem> MasterDataCheck::Run(const LevelDataContainer& master,
                                                   const std::filesystem::path& uiFolder) {
    fe::MaterialLibrary materials;
    RegisterMaterials(materials, master);
    return Run(master, materials, uiFolder);
}

void MasterDataCheck::Refuse(const LevelDataContainer& master, const fe::MaterialLibrary& materials,
                             const std::filesystem::path& uiFolder, const std::string& file) {
    auto problems = Run(master, materials, uiFolder);
    if (problems.empty()) return;
    std::string expected = problems.front().message;
    if (problems.size() > 1)
        expected +=
            " (and " + std::to_string(problems.size() - 1) + " more; frostova-data validate lists them)";
    throw LevelDataError(file, problems.front().entry, expected);
}

} // namespace frostova
