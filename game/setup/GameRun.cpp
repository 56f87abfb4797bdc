/*
 * Decides whether the run is over, asking the script first, so its failure outranks a level limit
 * reached at the same time.
 */
#include "game/setup/GameRun.h"

namespace frostova {

std::optional<int> GameRun::Over(std::string& message) const {
    if (script && script->Finished()) {
        message = script->Message();
        return script->Failed() ? kScriptFailed : 0;
    }
    if (levels && levels->Reached()) return 0;
    return std::nullopt;
}

} // namespace frostova
