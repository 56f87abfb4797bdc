#pragma once
// Plays a Script against the running game, a step per frame or over many: waits, taps and drags
// through the shared finger, expectations on prefs, files, log lines and widgets. Widget steps first
// wait (up to the step's timeout) for the widget to be ready; a gesture step ends once its last event
// has been through input, so the next step sees its effects. A `wait-for event` is answered by a raise
// since the previous wait for that event (a tap's raise counts for the wait on the next line). The
// first failure ends the run with one message naming the file, the line, what was awaited or expected,
// what was found and the game time.

#include "game/setup/FlowEventWatch.h"
#include "game/setup/PointerDriver.h"
#include "game/setup/Script.h"
#include "game/setup/WidgetReadiness.h"

#include "engine/core/Component.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fe {
class LogCapture;
}

namespace frostova {

class ScriptRunner : public fe::Component {
public:
    ScriptRunner();
    ~ScriptRunner() override;

    // Writes the frame being drawn to a PNG at the path (as written in the script); the app sets it.
    // The runner moves on a frame later, so the file must exist when the next frame starts.
    std::function<void(const std::filesystem::path&)> screenshot;

    // Starts on the next frame.
    void Play(Script script);

    // Over: the script reached its end or `quit`, or a step failed.
    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }
    // The failure, "file:line: step: found ... (game time 12.40 s)"; empty after a clean run.
    const std::string& Message() const { return message_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // True once the step is done; false to come back next frame (or after a failure).
    bool Run(const ScriptStep& step);
    bool RunGesture(const ScriptStep& step);
    bool RunPointer(const ScriptStep& step);
    bool AwaitScene(const ScriptStep& step);
    bool AwaitWidget(const ScriptStep& step);
    bool AwaitEvent(const ScriptStep& step);
    bool ExpectPref(const ScriptStep& step);
    bool ExpectFile(const ScriptStep& step);
    bool ExpectLog(const ScriptStep& step);
    bool ExpectHidden(const ScriptStep& step);
    bool TakeScreenshot(const ScriptStep& step);
    bool TimedOut(const ScriptStep& step) const;
    void Fail(const ScriptStep& step, const std::string& found);
    void Succeed(const std::string& how);
    glm::vec2 ScreenSize() const;

    std::optional<Script> script_;
    std::optional<PointerDriver> driver_;
    std::optional<WidgetReadiness> widgets_;
    FlowEventWatch events_;
    std::map<std::string, int> eventsSeen_; // raises already used by a wait-for event
    std::unique_ptr<fe::LogCapture> log_;

    std::size_t next_ = 0;
    bool stepBegun_ = false;
    bool acted_ = false; // the step's gesture or request has been made
    float stepTime_ = 0.0f;
    int stepFrames_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    std::string message_;
};

} // namespace frostova
