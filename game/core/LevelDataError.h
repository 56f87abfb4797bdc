#pragma once
// Thrown when the master data file cannot be used: names the file, the entry and what was expected,
// so the app and the data tool can print one clear line and stop.

#include <stdexcept>
#include <string>

namespace frostova {

class LevelDataError : public std::runtime_error {
public:
    LevelDataError(std::string file, std::string entry, std::string expected)
        : std::runtime_error(file + ": " + (entry.empty() ? "" : entry + ": ") + expected),
          file_(std::move(file)), entry_(std::move(entry)), expected_(std::move(expected)) {}

    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }
    const std::string& Expected() const { return expected_; }

private:
    std::string file_;
    std::string entry_;
    std::string expected_;
};

} // namespace frostova
