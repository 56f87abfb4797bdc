#pragma once
// Whole-file writes that a crash can never leave half done (temp file, flush, fsync, rename), and
// setting a damaged file aside so that it is kept for inspection instead of overwritten.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace fe {

class AtomicFile {
public:
    // Returns false when the file could not be written: the path and reason go to `error` when given,
    // else to the log.
    static bool Write(const std::filesystem::path& path, const std::string& contents,
                      std::string* error = nullptr);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Renames `path` to "<path>.corrupt-<timestamp>" and returns the new name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);
    // The name MoveAside would give it now.
    static std::filesystem::path AsideName(const std::filesystem::path& path);
    // Deletes "<path>.tmp-<pid>" files left by writers that were killed mid-write; returns how many.
    static int RemoveStaleTemps(const std::filesystem::path& path);
    // The same for every file in `folder`: what any killed writer left there.
    static int RemoveStaleTempsIn(const std::filesystem::path& folder);
    // How many writes have succeeded so far (any thread): the browser build copies its files to
    // lasting storage whenever this moves.
    static std::uint64_t Writes();
    // Off where files live in memory and are copied to lasting storage by other means (the browser,
    // whose fsync would copy its whole data folder each time).
    static void SetSyncToDisk(bool sync);

private:
    static void SyncFolder(const std::filesystem::path& folder);
    // Removes the files in `folder` named "<prefix...>.tmp-<pid>" whose writer is dead.
    static int RemoveDeadWritersTemps(const std::filesystem::path& folder, const std::string& prefix);
};

} // namespace fe
