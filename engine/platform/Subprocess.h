#pragma once
// Runs a program from an argument vector (never through a shell) and captures what it prints.

#include <optional>
#include <string>
#include <vector>

namespace fe {

class Subprocess {
public:
    // Standard output when the program ran and exited with status 0; otherwise nullopt and `error`.
    // The program is looked up on PATH; stdin and stderr are /dev/null. One that runs longer than
    // `timeoutSeconds` is killed, so a hung helper cannot hang its caller (or shutdown).
    static std::optional<std::string> Capture(const std::vector<std::string>& argv, std::string& error,
                                              double timeoutSeconds = 5.0);
};

} // namespace fe
