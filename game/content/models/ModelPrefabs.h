#pragma once
// Registers a model under every name the master data uses, so levels can instantiate their cake,
// dress, sticker and other models by name. Cake models carry a pastel body in their shape, a
// CakeEntity and a CakeItem with the catalogue's values, a decoration holder and their decoration
// pieces; clients are built by ClientPrefabs.

#include "game/core/LevelDataContainer.h"

#include "engine/core/World.h"

namespace frostova {

class ModelPrefabs {
public:
    static void Register(fe::World& world, const LevelDataContainer& master);
};

} // namespace frostova
