#include "fuzz/ScratchFolder.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace frostova::fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    path_ = fs::temp_directory_path() / ("frostova-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ScratchFolder::Put(const char* name, const std::uint8_t* data, std::size_t size) const {
    for (const auto& entry : fs::directory_iterator(path_))
        fs::remove_all(entry.path());
    fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return file;
}

int ScratchFolder::Count(const std::string& prefix) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(path_))
        if (entry.path().filename().string().starts_with(prefix)) ++count;
    return count;
}

} // namespace frostova::fuzz
