#pragma once
// A play script: one step a line (`tap StartButton`, `wait-for scene Gameplay timeout 10`, `expect pref
// Frostova_Level 1`), `#` comments, blank lines ignored. The whole file is parsed before play so a typo
// fails at once, naming its line, instead of minutes into a run.

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frostova {

struct ScriptStep {
    enum class Kind {
        Wait,          // seconds
        WaitFrames,    // frames
        WaitForScene,  // name, timeout
        WaitForWidget, // name, timeout
        WaitForEvent,  // name (a GameFlowManager event), timeout
        Tap,           // name, index
        TapAt,         // point
        Press,         // point
        Release,
        Drag,         // name, point (the offset), seconds
        Hold,         // name, seconds
        ExpectPref,   // name (the key), value
        ExpectFile,   // name (a glob under the data folder)
        ExpectLog,    // name (the text)
        ExpectWidget, // name, shown
        Screenshot,   // name (the path)
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;
    std::string text; // the line as written, without its comment
    std::string name;
    std::optional<int> index;
    glm::vec2 point{0.0f}; // canvas units, origin top-left, y down
    float seconds = 0.0f;
    float timeout = 30.0f;
    int frames = 0;
    std::string value;
    bool shown = true;
};

struct ScriptError {
    std::string file;
    int line = 0; // 0: the file as a whole
    std::string message;

    // "file:line: message"
    std::string What() const;
};

class Script {
public:
    static constexpr float kDefaultTimeout = 30.0f;

    static std::variant<Script, ScriptError> Parse(std::string_view text, std::string fileName);
    static std::variant<Script, ScriptError> Load(const std::filesystem::path& file);

    const std::string& FileName() const { return fileName_; }
    const std::vector<ScriptStep>& Steps() const { return steps_; }

private:
    std::string fileName_;
    std::vector<ScriptStep> steps_;
};

} // namespace frostova
