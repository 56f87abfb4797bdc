#pragma once
// Every level's order picture (its TargetThumbnail) must be in the interface art, or the shop would
// stop at the first order. The data tool's validate lists the missing ones and its bake draws them; the
// game refuses to start without them, naming the file and the level.

#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataContainer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace frostova {

class OrderPictureCheck {
public:
    static std::vector<LevelDataProblem> Run(const LevelDataContainer& master,
                                             const std::filesystem::path& uiFolder);
    // Throws a LevelDataError for the first problem; `file` names the master data.
    static void Refuse(const LevelDataContainer& master, const std::filesystem::path& uiFolder,
                       const std::string& file);
};

} // namespace frostova
