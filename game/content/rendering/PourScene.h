#pragma once
// One mould being poured into, on the gameplay table: the scene behind `--demo pour` and the metaball
// benchmark. Registers the renderer's features and switches them as a pour does (metaballs and the
// depth texture on, post-processing on as during a level).

#include "game/content/rendering/PourBlobs.h"
#include "game/content/rendering/RendererAssets.h"
#include "game/core/LevelEnums.h"

#include "engine/core/WorldFwd.h"

#include <filesystem>

namespace fe {
class Camera;
}

namespace frostova {

class PourScene {
public:
    struct Built {
        fe::Camera* camera = nullptr;
        RendererAssets::Built features;
        PourBlobs::Built pour;
    };

    // The cream's colour comes from the master data's catalogue in `assetDir`.
    static Built Build(fe::World& world, const std::filesystem::path& assetDir,
                       IngredientType cream = IngredientType::Pink);
};

} // namespace frostova
