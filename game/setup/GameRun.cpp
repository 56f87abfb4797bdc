#include "game/setup/GameRun.h"

namespace frostova {

std::optional<int> GameRun::Over(std::string& message) const {
    if (script && script->Finished()) {
        message = script->Message();
        return script->Failed() ? kScriptFailed : 0;
    }
    if (monkey && !monkey->StuckReport().empty()) {
        message = monkey->StuckReport();
        return kMonkeyStuck;
    }
    bool levelsPlayed = levels && levels->Reached();
    if (monkey && (levelsPlayed || monkey->Done())) {
        message = monkey->Summary();
        return 0;
    }
    if (levelsPlayed) return 0;
    return std::nullopt;
}

} // namespace frostova
