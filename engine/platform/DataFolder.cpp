#include "engine/platform/DataFolder.h"

#include "engine/platform/AtomicFile.h"

#include <cstdlib>
#include <stdexcept>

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

} // namespace fe
