#pragma once
// Where the game's shaders, data, UI art and sounds are: share/frostova beside bin/ in an installed
// game, else the source tree's assets folder (runs from the build tree).

#include <filesystem>

namespace frostova {

class AssetFolder {
public:
    static std::filesystem::path Find();
};

} // namespace frostova
