#pragma once
// Where the game's shaders, data, UI art and sounds are: share/frostova beside bin/ in an installed
// game; the source tree's assets folder only for a binary that runs from this build's own tree, so
// an installed game with a missing file says so instead of quietly reading a stale checkout.

#include <filesystem>

namespace frostova {

class AssetFolder {
public:
    static std::filesystem::path Find();
    // The rule on its own: `exe` is the running binary, `buildDir` the build tree it was made in.
    static std::filesystem::path For(const std::filesystem::path& exe, const std::filesystem::path& buildDir,
                                     const std::filesystem::path& sourceAssets);
};

} // namespace frostova
