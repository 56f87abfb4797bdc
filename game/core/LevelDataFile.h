#pragma once
// Reads and writes the master data file (JSON). Reading checks every field's type and name and throws a
// LevelDataError naming the file, the entry and what was expected; absent level fields take their
// defaults. Writing is atomic, so the data tool never leaves a half-written file.

#include "game/core/LevelDataContainer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace frostova {

class LevelDataFile {
public:
    static std::shared_ptr<LevelDataContainer> Load(const std::filesystem::path& file);
    // `fileLabel` names the source in error messages.
    static std::shared_ptr<LevelDataContainer> Parse(const std::string& text, const std::string& fileLabel);
    static std::string ToJson(const LevelDataContainer& container);
    static void Save(const LevelDataContainer& container, const std::filesystem::path& file);

    // Where the shipped master data lives under an asset folder.
    static std::filesystem::path PathIn(const std::filesystem::path& assetDir) {
        return assetDir / "data" / "levels.json";
    }
};

} // namespace frostova
