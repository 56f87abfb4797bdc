#include "game/setup/autoplay/WayBackRule.h"

#include "game/setup/autoplay/AutoplayContext.h"

namespace frostova {

std::optional<AutoplayMove> WayBackRule::Next(AutoplayContext& context) {
    for (const char* name :
         {"ZoomBackButton", "GalleryBackButton", "UpgradeCloseButton", "ReferenceBackdrop"})
        if (context.Ready(name)) return AutoplayMove::Tap(name);
    return std::nullopt;
}

} // namespace frostova
