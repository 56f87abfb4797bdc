/*
 * Picks the asset folder from the location of the running binary, read from /proc/self/exe.
 */
#include "app/AssetFolder.h"

#include <algorithm>

namespace frostova {

namespace {

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares whole path components, so /a/build2/game is not inside /a/build.
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

} // namespace

std::filesystem::path AssetFolder::Find() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link the location is unknown, so the source assets are used.
    if (ec) return FROSTOVA_SOURCE_ASSET_DIR;
    return For(exe, FROSTOVA_BUILD_DIR, FROSTOVA_SOURCE_ASSET_DIR);
}

std::filesystem::path AssetFolder::For(const std::filesystem::path& exe,
                                       const std::filesystem::path& buildDir,
                                       const std::filesystem::path& sourceAssets) {
    std::error_code ec;
    auto build = std::filesystem::weakly_canonical(buildDir, ec);
    if (!ec && IsInside(std::filesystem::weakly_canonical(exe, ec), build)) return sourceAssets;
    // /usr/bin/frostova gives /usr/share/frostova.
    return exe.parent_path().parent_path() / "share" / "frostova";
}

} // namespace frostova
