#pragma once
// The one entry the app calls: loads the master data (a bad file, or a material name no model has,
// throws a LevelDataError naming the file, entry and what was expected), registers the materials,
// models and the three scenes, and opens the first scene. Opening the shop or gameplay scene directly brings
// in the common scene by itself.

#include "game/setup/GameRun.h"
#include "game/setup/Script.h"

#include "engine/core/WorldFwd.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace frostova {

struct GameOptions {
    std::string scene = "common";   // "common", "shop" or "gameplay"
    std::filesystem::path assetDir; // empty: the source tree's assets
    bool autoplay = false;          // an AutoPlayer plays through the scenes by itself
    float autoplayMistakes = 0.0f;  // chance that the autoplay picks a wrong answer
    bool autoplayShares = false;    // it taps share on the results (a share that stays in the data folder)
    std::optional<Script> script{}; // played through the finger from the first frame
    std::optional<int> levels{};    // the run is over once this many levels are completed
    bool reduceMotion = false;      // less motion this run, whatever the settings say
    std::optional<int> monkey{};    // random gestures to make, between the autoplay's moves
    std::uint32_t monkeySeed = 0;
};

GameRun SetupGame(fe::World& world, const GameOptions& options);

// The build index of a scene by name; throws std::invalid_argument for an unknown name.
int SceneIndexByName(const std::string& name);

} // namespace frostova
