#pragma once
// For monkey runs: closes whatever a stray touch opened (a zoomed photo, the gallery, the upgrade
// panel, the zoomed order picture) when no other rule has a move, so the stage can go on.

#include "game/setup/autoplay/AutoplayRule.h"

namespace frostova {

class WayBackRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
};

} // namespace frostova
