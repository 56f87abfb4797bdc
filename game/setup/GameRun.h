#pragma once
// What the app watches while the game plays: the script being played and the level limit, either of
// which ends the run.

#include "game/setup/LevelLimit.h"
#include "game/setup/ScriptRunner.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace frostova {

struct GameRun {
    static constexpr int kScriptFailed = 6;

    fe::Ref<ScriptRunner> script;
    fe::Ref<LevelLimit> levels;

    // The exit code once the run is over: 0 when the script ended or the levels were played,
    // kScriptFailed (with the script's message in `message`) when a step failed.
    std::optional<int> Over(std::string& message) const;
};

} // namespace frostova
