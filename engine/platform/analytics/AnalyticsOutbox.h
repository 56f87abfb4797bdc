#pragma once
// The desktop analytics back ends' destination: every call is appended as one JSON line to a file in
// the data folder (nothing leaves the machine). Each line is written with a single append, so a crash
// loses at most the call in progress and never tears an earlier line; a full disk leaves neither an
// empty file nor half a line.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fe {

class AnalyticsOutbox {
public:
    static constexpr const char* fileName = "analytics-outbox.jsonl";

    explicit AnalyticsOutbox(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }

    // Writes {"time", "service", "call", ...fields}; false (logged once) when the file cannot be written.
    bool Append(const std::string& service, const std::string& call,
                const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

private:
    std::filesystem::path file_;
    bool reported_ = false;
};

} // namespace fe
