#include "game/content/models/creams/CreamMaterials.h"

#include "game/content/models/ModelKit.h"

#include "engine/render/MaterialLibrary.h"

namespace frostova {

void CreamMaterials::Register(fe::MaterialLibrary& library, const LevelDataContainer& master) {
    for (const LevelDataContainer::CreamOptionData& cream : master.CreamOptions) {
        glm::vec3 colour(cream.color);
        library.Register(cream.creamMaterial, ModelKit::Pastel(colour, 0.5f));
        // The stream is wetter than the set cream.
        if (!cream.creamPourMaterial.empty())
            library.Register(cream.creamPourMaterial, ModelKit::Pastel(colour, 0.8f));
    }
}

} // namespace frostova
