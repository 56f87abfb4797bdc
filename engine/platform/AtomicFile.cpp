#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fe {

namespace {
bool Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    else
        Log::Error("{}", message);
    return false;
}
} // namespace

namespace {
std::atomic<std::uint64_t>& WriteCounter() {
    static std::atomic<std::uint64_t> writes{0};
    return writes;
}

std::atomic<bool>& SyncToDisk() {
    static std::atomic<bool> sync{true};
    return sync;
}
} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, const std::string& contents, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    temp += ".tmp-" + std::to_string(::getpid());

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "could not write " + temp.string() + ": " + std::strerror(errno));
    const char* data = contents.data();
    std::size_t left = contents.size();
    // A write may take only part of the data: if 4096 of 10000 bytes go through, the loop
    // continues with the other 5904. An interrupted call is simply repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Copied before close and unlink, which may change errno.
            std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, "could not write " + temp.string() + ": " + reason);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The contents must reach the disk before the rename does, or a power loss could leave the new
    // name on incomplete data.
    bool synced = !SyncToDisk().load() || ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "could not replace " + path.string() + ": " + reason);
    }
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    WriteCounter().fetch_add(1);
    return true;
}

std::uint64_t AtomicFile::Writes() {
    return WriteCounter().load();
}

namespace {
// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does but
// belongs to another user.
bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}
} // namespace

void AtomicFile::SetSyncToDisk(bool sync) {
    SyncToDisk().store(sync);
}

void AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    if (!SyncToDisk().load()) return;
    // The rename is only durable once the folder entry itself reaches the disk.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int AtomicFile::RemoveStaleTemps(const std::filesystem::path& path) {
    return RemoveDeadWritersTemps(path.parent_path(), path.filename().string() + ".tmp-");
}

int AtomicFile::RemoveStaleTempsIn(const std::filesystem::path& folder) {
    return RemoveDeadWritersTemps(folder, "");
}

int AtomicFile::RemoveDeadWritersTemps(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::size_t mark = name.rfind(".tmp-");
        if (mark == std::string::npos || mark + 5 < prefix.size()) continue;
        const std::string pid = name.substr(mark + 5);
        if (pid.empty() || pid.size() > 10 || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A writer that is still running owns its temp file; only a dead writer's is stale.
        long owner = std::strtol(pid.c_str(), nullptr, 10);
        if (owner == ::getpid() || (owner > 0 && owner <= INT32_MAX && IsRunning(static_cast<pid_t>(owner))))
            continue;
        if (entry.is_regular_file(ec) && std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file gives an empty string, not nullopt, which stands for a file that could not be
    // opened.
    buffer << in.rdbuf();
    return buffer.str();
}

std::filesystem::path AtomicFile::AsideName(const std::filesystem::path& path) {
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = path;
    aside += ".corrupt-" + std::to_string(stamp);
    return aside;
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path) {
    std::filesystem::path aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) Log::Error("could not move {} aside: {}", path.string(), ec.message());
    return aside;
}

} // namespace fe
