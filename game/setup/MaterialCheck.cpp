/*
 * Looks up the level, background and cream material names in the library and throws at the first
 * one it lacks. Run builds the path of each entry, and Resolve puts it in the error, so the
 * message points to the place in the data. The library must already be filled.
 */
#include "game/setup/MaterialCheck.h"

#include "game/core/LevelDataError.h"

#include "engine/render/MaterialLibrary.h"

namespace frostova {

namespace {

void Resolve(const fe::MaterialLibrary& library, const std::string& file, const std::string& entry,
             const std::string& name) {
    if (library.Contains(name)) return;
    // The known names are joined only for the error. The first gets no separator, so two names
    // read "A, B".
    std::string known;
    for (const std::string& n : library.Names())
        known += (known.empty() ? "" : ", ") + n;
    throw LevelDataError(file, entry, "unknown material '" + name + "'; expected one of: " + known);
}

} // namespace

void MaterialCheck::Run(const LevelDataContainer& master, const fe::MaterialLibrary& library,
                        const std::string& file) {
    // Indices count from zero: the second level is reported as LevelData[1].BackgroundMaterial.
    for (std::size_t i = 0; i < master.LevelData.size(); ++i)
        Resolve(library, file, "LevelData[" + std::to_string(i) + "].BackgroundMaterial",
                master.LevelData[i].BackgroundMaterial);
    for (std::size_t i = 0; i < master.backgroundMaterials.size(); ++i)
        Resolve(library, file, "backgroundMaterials[" + std::to_string(i) + "]",
                master.backgroundMaterials[i]);
    for (std::size_t i = 0; i < master.CreamOptions.size(); ++i) {
        const auto& cream = master.CreamOptions[i];
        std::string entry = "CreamOptions[" + std::to_string(i) + "]";
        Resolve(library, file, entry + ".creamMaterial", cream.creamMaterial);
        // The stream material is optional in the file.
        if (!cream.creamPourMaterial.empty())
            Resolve(library, file, entry + ".creamPourMaterial", cream.creamPourMaterial);
    }
}

} // namespace frostova
