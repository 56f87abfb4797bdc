/*
 * Creates the shared stderr logger on first use and lets captures record its output. A capture
 * adds its own sink to the logger on construction and removes it on destruction; its queries work
 * on a copy of the recorded lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace fe {

spdlog::logger& Log::Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("frostova");
        created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return created;
    }();
    return *logger;
}

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> Snapshot() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    // The base sink already holds mutex_ during this call, so locking it here would deadlock.
    // Warnings and lower levels are recorded as Info, critical as Error.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        LogLevel level = msg.level >= spdlog::level::err ? LogLevel::Error : LogLevel::Info;
        lines_.push_back({level, std::string(msg.payload.begin(), msg.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<LogLine> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Log::Logger().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Log::Logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const {
    return sink_->Snapshot();
}

bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}

// Counts matching lines, not occurrences: a line containing the text twice adds one.
int LogCapture::Count(const std::string& text) const {
    auto lines = Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    sink_->Clear();
}

} // namespace fe
