#pragma once
// Wildcard paths for `expect file`: `*` and `?` match within one folder name, `**` across folders
// (`photos/**/*.png` also finds `photos/a.png`). Paths are relative and '/'-separated.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace frostova {

class FileGlob {
public:
    static bool Matches(std::string_view pattern, std::string_view path);
    // Regular files under the folder whose relative path matches, sorted.
    static std::vector<std::string> FindUnder(const std::filesystem::path& folder, std::string_view pattern);
};

} // namespace frostova
