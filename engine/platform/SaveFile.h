#pragma once
// Small save files: an array of integers stored as JSON under a plain file name in the data folder.
// Writes are atomic; a file that does not hold an integer array is reported (path, reason), moved
// aside and treated as absent, and so is one far too large to be a save. Names that are not a single plain
// file name are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fe {

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path folder);
    // Saves in the current world's data folder.
    static SaveFile InDataFolder();

    bool Save(const std::string& name, const std::vector<int>& values) const;
    // Save, with a copy of the file as it was kept aside first; returns the copy's name.
    std::filesystem::path SaveKeepingOldAside(const std::string& name, const std::vector<int>& values) const;
    // nullopt when absent, corrupt (then kept aside) or the name is refused.
    std::optional<std::vector<int>> Load(const std::string& name) const;
    // True only for a file that loads.
    bool Exists(const std::string& name) const;

    // Empty when `name` is acceptable, otherwise why not.
    static std::string CheckName(const std::string& name);

private:
    std::optional<std::filesystem::path> PathFor(const std::string& name) const;

    std::filesystem::path folder_;
};

} // namespace fe
