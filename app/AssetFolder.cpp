#include "app/AssetFolder.h"

namespace frostova {

std::filesystem::path AssetFolder::Find() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "frostova";
        // A complete install has its level data; a folder with only part of the assets is not one.
        if (std::filesystem::is_regular_file(installed / "data" / "levels.json", ec)) return installed;
    }
    return FROSTOVA_SOURCE_ASSET_DIR;
}

} // namespace frostova
