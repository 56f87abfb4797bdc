// A --script file: parsed whole before play; a refused one names a line of the file. The globs of its
// `expect file` steps are matched against a few data-folder paths, as the runner does.

#include "fuzz/Expect.h"

#include "game/core/GameFlowManager.h"
#include "game/setup/FileGlob.h"
#include "game/setup/Script.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using namespace frostova;
using namespace frostova::fuzz;

// The parser looks names up in the event table, which sits beside the gameplay hub's instance. Nothing
// here polls the hub, so its instance is defined here instead of linking the whole game.
fe::Ref<GameFlowManager> GameFlowManager::instance;

namespace {
const std::vector<std::string>& DataPaths() {
    static const std::vector<std::string> paths{"prefs.json", "photos/frostova_12.png",
                                                "photos/" + std::string(48, 'a') + "/b.png"};
    return paths;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    auto parsed = Script::Parse(text, "fuzz.script");
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        Expect(!error->message.empty(), "a refusal says why");
        Expect(error->line >= 0 && error->line <= lines, "a refusal names a line of the file");
        return 0;
    }
    for (const ScriptStep& step : std::get<Script>(parsed).Steps()) {
        Expect(step.line >= 1 && step.line <= lines, "every step names its line");
        Expect(std::isfinite(step.timeout) && std::isfinite(step.seconds) && step.timeout >= 0.0f &&
                   step.seconds >= 0.0f && step.frames >= 0,
               "no negative or endless waits");
        Expect(std::isfinite(step.point.x) && std::isfinite(step.point.y), "a point on the canvas");
        if (step.kind == ScriptStep::Kind::ExpectFile)
            for (const std::string& path : DataPaths())
                FileGlob::Matches(step.name, path);
    }
    return 0;
}
