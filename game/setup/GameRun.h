#pragma once
// What the app watches while the game plays: the script being played, the monkey and the level limit,
// any of which ends the run.

#include "game/setup/LevelLimit.h"
#include "game/setup/Monkey.h"
#include "game/setup/ScriptRunner.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace frostova {

struct GameRun {
    static constexpr int kScriptFailed = 6;
    static constexpr int kMonkeyStuck = 7;

    fe::Ref<ScriptRunner> script;
    fe::Ref<LevelLimit> levels;
    fe::Ref<Monkey> monkey;

    // The exit code once the run is over: 0 when the script ended, the monkey made its events or the
    // levels were played (with the monkey's summary in `message`), kScriptFailed or kMonkeyStuck (with
    // what went wrong in `message`) when a step failed or the monkey's watchdog tripped.
    std::optional<int> Over(std::string& message) const;
};

} // namespace frostova
