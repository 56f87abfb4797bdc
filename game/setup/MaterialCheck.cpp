#include "game/setup/MaterialCheck.h"

#include "engine/render/MaterialLibrary.h"

namespace frostova {

std::vector<LevelDataProblem> MaterialCheck::Run(const LevelDataContainer& master,
                                                 const fe::MaterialLibrary& library) {
    std::vector<LevelDataProblem> problems;
    auto resolve = [&](const std::string& entry, const std::string& name) {
        if (library.Contains(name)) return;
        std::string known;
        for (const std::string& n : library.Names())
            known += (known.empty() ? "" : ", ") + n;
        problems.push_back({entry, "unknown material '" + name + "'; expected one of: " + known});
    };
    for (std::size_t i = 0; i < master.LevelData.size(); ++i)
        resolve("LevelData[" + std::to_string(i) + "].BackgroundMaterial",
                master.LevelData[i].BackgroundMaterial);
    for (std::size_t i = 0; i < master.backgroundMaterials.size(); ++i)
        resolve("backgroundMaterials[" + std::to_string(i) + "]", master.backgroundMaterials[i]);
    for (std::size_t i = 0; i < master.CreamOptions.size(); ++i) {
        const auto& cream = master.CreamOptions[i];
        std::string entry = "CreamOptions[" + std::to_string(i) + "]";
        resolve(entry + ".creamMaterial", cream.creamMaterial);
        // The stream material is optional in the file.
        if (!cream.creamPourMaterial.empty()) resolve(entry + ".creamPourMaterial", cream.creamPourMaterial);
    }
    return problems;
}

} // namespace frostova
