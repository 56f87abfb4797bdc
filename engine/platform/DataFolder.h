#pragma once
// The persistent-data folder: $XDG_DATA_HOME/frostova (default ~/.local/share/frostova), or the folder
// given on the command line. Created on first use, and cleared of the temp files of killed writers; a
// folder that cannot be created is still returned, so that writing to it fails like any failed write.

#include <filesystem>
#include <optional>
#include <string>

namespace fe {

class DataFolder {
public:
    // An empty override means the XDG location.
    static std::filesystem::path Resolve(const std::string& overrideDir = "");
    // Moves everything in `folder` into its new subfolder `aside`, kept, not deleted; folders moved
    // aside before (names starting "reset-") stay where they are. The subfolder, or nullopt and
    // `error` (what was moved by then stays moved).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& folder,
                                                          const std::string& aside, std::string& error);
};

} // namespace fe
