#pragma once
// The persistent-data folder: $XDG_DATA_HOME/frostova (default ~/.local/share/frostova), or the folder
// given on the command line. Created on first use.

#include <filesystem>
#include <string>

namespace fe {

class DataFolder {
public:
    // An empty override means the XDG location.
    static std::filesystem::path Resolve(const std::string& overrideDir = "");
};

} // namespace fe
