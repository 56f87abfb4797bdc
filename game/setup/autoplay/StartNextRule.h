#pragma once
// Taps whichever start or next button is shown: the shop's start, the gameplay start, the results'
// next. The stages' own rules come before it, so it moves the game on only when nothing else is due.

#include "game/setup/autoplay/AutoplayRule.h"

namespace frostova {

class StartNextRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
};

} // namespace frostova
