#include "engine/platform/DataFolder.h"

#include "engine/platform/AtomicFile.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace fe {

std::filesystem::path DataFolder::Resolve(const std::string& overrideDir) {
    std::filesystem::path dir;
    if (!overrideDir.empty()) {
        dir = overrideDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "frostova";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "frostova";
    } else {
        throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
    }
    // A folder that cannot be made is not fatal: every write into it then fails, is said once by the
    // preferences, and play goes on from memory.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    AtomicFile::RemoveStaleTempsIn(dir);
    return dir;
}

std::optional<std::filesystem::path> DataFolder::MoveAside(const std::filesystem::path& folder,
                                                           const std::string& aside, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = folder / aside;
    if (fs::exists(target, ec) || !fs::create_directory(target, ec)) {
        error = "cannot make " + target.string() + (ec ? ": " + ec.message() : ": it exists");
        return std::nullopt;
    }
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.path() != target && name.rfind("reset-", 0) != 0) entries.push_back(entry.path());
    }
    for (const fs::path& entry : entries) {
        fs::rename(entry, target / entry.filename(), ec);
        if (ec) {
            error = "cannot move " + entry.string() + " aside: " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

} // namespace fe
