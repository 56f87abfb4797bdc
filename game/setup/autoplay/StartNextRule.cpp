/*
 * Proposes a tap on the first button that is ready, trying start before next.
 */
#include "game/setup/autoplay/StartNextRule.h"

#include "game/setup/autoplay/AutoplayContext.h"

namespace frostova {

std::optional<AutoplayMove> StartNextRule::Next(AutoplayContext& context) {
    for (const char* name : {"StartButton", "NextButton"})
        if (context.Ready(name)) return AutoplayMove::Tap(name);
    return std::nullopt;
}

} // namespace frostova
