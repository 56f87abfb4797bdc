#pragma once
// The results screen: share is tapped on the very frame the screen starts taking input, before the
// photo has gone to the gallery (a player who taps at once must still share this level's photo), then
// next once it has popped in. The early tap cannot wait for the usual pause before a move, so it goes
// through a second finger of the rule's own. Without `share` (a window, where a share opens the
// desktop's picture folder) it only taps next.

#include "game/setup/PointerDriver.h"
#include "game/setup/autoplay/AutoplayRule.h"

#include "engine/core/Ref.h"

#include <memory>

namespace frostova {

class UIGameEnd;

class ResultsRule : public AutoplayRule {
public:
    explicit ResultsRule(bool share) : share_(share) {}
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;

private:
    // Whether the screen now takes input for the first time since it opened.
    static bool TakesInput(const UIGameEnd& screen);

    bool share_;
    std::unique_ptr<PointerDriver> finger_;
    fe::Ref<UIGameEnd> sharedOn_; // the screen whose photo was shared
};

} // namespace frostova
