#pragma once
// The persistent-data folder: $XDG_DATA_HOME/frostova (default ~/.local/share/frostova), or the folder
// given on the command line. Created on first use, and cleared of the temp files of killed writers; a
// folder that cannot be created is still returned, so that writing to it fails like any failed write.

#include <filesystem>
#include <string>

namespace fe {

class DataFolder {
public:
    // An empty override means the XDG location.
    static std::filesystem::path Resolve(const std::string& overrideDir = "");
};

} // namespace fe
