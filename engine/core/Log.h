#pragma once
// The engine log: information and error lines through spdlog. Tests read the lines back with LogCapture.

#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fe {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    template <class... Args>
    static void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
        Logger().info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
        Logger().error(format, std::forward<Args>(args)...);
    }
    static void Info(const std::string& text) { Logger().info(text); }
    static void Error(const std::string& text) { Logger().error(text); }

    static spdlog::logger& Logger();
};

// Records every line logged while it exists (tests assert on the game's literal log texts).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

} // namespace fe
