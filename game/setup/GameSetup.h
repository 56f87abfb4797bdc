#pragma once
// The one entry the app calls: loads the master data (a bad file, or a material name no model has,
// throws a LevelDataError naming the file, entry and what was expected), registers the materials,
// models and the three scenes, and opens the first scene. Opening the shop or gameplay scene directly brings
// in the common scene by itself.

#include "engine/core/World.h"

#include <filesystem>
#include <string>

namespace frostova {

struct GameOptions {
    std::string scene = "common";   // "common", "shop" or "gameplay"
    std::filesystem::path assetDir; // empty: the source tree's assets
    bool autoplay = false;          // an AutoPlayer taps through the scenes by itself
};

void SetupGame(fe::World& world, const GameOptions& options);

// The build index of a scene by name; throws std::invalid_argument for an unknown name.
int SceneIndexByName(const std::string& name);

} // namespace frostova
