#include "game/setup/autoplay/PhotoModeRule.h"

#include "game/setup/autoplay/AutoplayContext.h"

namespace frostova {

std::optional<AutoplayMove> PhotoModeRule::Next(AutoplayContext& context) {
    if (context.Ready("CameraButton")) return AutoplayMove::Tap("CameraButton");
    return std::nullopt;
}

} // namespace frostova
