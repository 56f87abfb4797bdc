#include "engine/platform/analytics/AnalyticsOutbox.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fe {

namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Pads the milliseconds to three digits, so 7 becomes ".007Z".
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

// A line cut short (a full disk) is taken back, so the next one does not run on from its half.
bool WriteWhole(int fd, const std::string& text, bool created) {
    struct stat before {};
    if (!created && ::fstat(fd, &before) != 0) return false;
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n == static_cast<ssize_t>(text.size())) return true;
    int error = n < 0 ? errno : ENOSPC; // short: the disk filled up mid-line
    if (n > 0 && ::ftruncate(fd, before.st_size) != 0) error = errno;
    errno = error;
    return false;
}

} // namespace

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path file) : file_(std::move(file)) {}

bool AnalyticsOutbox::Append(const std::string& service, const std::string& call,
                             const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["service"] = service;
    line["call"] = call;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = it.value();
    // Invalid UTF-8 from a caller is replaced, never allowed to throw out of an analytics call.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    bool created = false;
    int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
        created = fd >= 0;
    }
    bool written = fd >= 0 && WriteWhole(fd, text, created);
    int error = errno;
    if (fd >= 0) ::close(fd);
    if (!written && created) ::unlink(file_.c_str()); // a full disk leaves no empty outbox behind
    if (!written && !reported_) {
        reported_ = true;
        Log::Error("analytics outbox {} cannot be written: {}", file_.string(), std::strerror(error));
    }
    return written;
}

} // namespace fe
