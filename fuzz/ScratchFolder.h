#pragma once
// A private folder for one fuzzing process: each input is written to a file in it, and the folder is
// emptied before the next input so files a loader moved aside or rewrote never pile up.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace frostova::fuzz {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Empties the folder and writes `size` bytes to `name` in it; returns the file's path.
    std::filesystem::path Put(const char* name, const std::uint8_t* data, std::size_t size) const;
    // Files in the folder whose name starts with `prefix`.
    int Count(const std::string& prefix) const;

private:
    std::filesystem::path path_;
};

} // namespace frostova::fuzz
