#pragma once
// What the scene builders draw from: the master level data loaded at start. A world service, so the
// scenes built later (shop, gameplay) hand the same container to their game manager.

#include "game/core/LevelDataContainer.h"

#include "engine/core/World.h"

#include <filesystem>
#include <memory>

namespace frostova {

class GameContent : public fe::WorldService {
public:
    explicit GameContent(fe::World&) {}

    std::shared_ptr<LevelDataContainer> masterData;
    std::filesystem::path assetDir; // sounds and pictures the scenes load
};

} // namespace frostova
