#pragma once
// Registers a model under every name the master data uses, so levels can instantiate their cake,
// dress, sticker and other models by name. Cake models are whole decorating rigs (body, moulds, cream
// flow, anchors) laid out per catalogue cake; stickers are the catalogue's toppings; cream and glitter
// names get their HUD buttons; clients are built by ClientPrefabs.

#include "game/core/LevelDataContainer.h"

#include "engine/core/WorldFwd.h"

namespace frostova {

class ModelPrefabs {
public:
    static void Register(fe::World& world, const LevelDataContainer& master);
};

} // namespace frostova
