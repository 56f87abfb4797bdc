#pragma once
// Photo mode, once its screen takes the finger: turn the cake with a sideways drag on the drag surface,
// then open each tab and pick in it (the level's background colour, a filter that changes from level
// to level, the level's effect, each with the run's mistake chance where the order judges it), and
// take the photo once the camera button shows and the cake's reveal has come to rest. On the first
// level it follows the tutorial's hand and leaves the filter alone. Starts over in the next gameplay
// scene.

#include "game/setup/autoplay/AutoplayRule.h"

#include "engine/core/Ref.h"

#include <string>

namespace fe {
class World;
}

namespace frostova {

class GameFlowManager;

class PhotoModeRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
    void Made(const AutoplayMove& move, AutoplayContext& context) override;

    static constexpr float DragAcross = 300.0f; // canvas units, sideways

    // No wing or dress piece of the level's cake is still unfolding.
    static bool RevealSettled(fe::World& world);

private:
    enum class Step { Drag, BackgroundTab, Background, FilterTab, Filter, EffectTab, Effect, Shutter, Done };

    static bool Skipped(Step step);
    std::optional<AutoplayMove> MoveFor(Step step, AutoplayContext& context) const;

    fe::Ref<GameFlowManager> flow_;
    Step step_ = Step::Drag;
    std::optional<AutoplayMove> move_; // the current step's, chosen once
};

} // namespace frostova
