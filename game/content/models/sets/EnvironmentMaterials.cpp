/*
 * Fills a material library with four pastel wall materials, each stored under the name that
 * GameplaySet later looks up for its backdrop.
 */
#include "game/content/models/sets/EnvironmentMaterials.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"

#include "engine/render/MaterialLibrary.h"

#include <utility>

namespace frostova {

void EnvironmentMaterials::Register(fe::MaterialLibrary& library) {
    // EnvironmentMaterials::Default must stay among these names, and Register has to run before
    // GameplaySet::Build, which fetches that entry for the wall.
    const std::pair<const char*, glm::vec3> colours[] = {{"EnvironmentCream", Palette::EnvironmentCream},
                                                         {"EnvironmentMint", Palette::EnvironmentMint},
                                                         {"EnvironmentLilac", Palette::EnvironmentLilac},
                                                         {"EnvironmentPeach", Palette::EnvironmentPeach}};
    for (const auto& [name, colour] : colours) {
        auto material = ModelKit::Pastel(colour, 0.05f);
        // Lit from the front only weakly, so a little glow keeps the wall from turning beige.
        material->SetColor("_EmissionColor", glm::vec4(colour * 0.12f, 0.0f));
        library.Register(name, std::move(material));
    }
}

} // namespace frostova
