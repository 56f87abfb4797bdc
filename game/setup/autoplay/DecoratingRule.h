#pragma once
// The decorating stages: for each pour a press on the button of the level's cream for the layer being
// poured, then a tap on the level's glitter, then an upward drag of the pull-up button. Each answer is
// picked once (right, or wrong with the run's mistake chance) and kept until its move is made.

#include "game/setup/autoplay/AutoplayRule.h"

#include <optional>
#include <string>

namespace frostova {

class CakeEntity;

class DecoratingRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
    void Made(const AutoplayMove& move, AutoplayContext& context) override;

    // The pull-up drag: 0.15 of the screen's height up (canvas units, y down) over ten frames.
    static constexpr float PullUpDrag = -0.15f * 1920.0f;
    static constexpr float PullUpSeconds = 10.0f / 60.0f;

private:
    std::optional<std::string> CreamButton(AutoplayContext& context);
    std::optional<std::string> GlitterButton(AutoplayContext& context);

    const CakeEntity* cake_ = nullptr; // the cake the picks below are for
    std::optional<std::string> cream_, glitter_;
};

} // namespace frostova
