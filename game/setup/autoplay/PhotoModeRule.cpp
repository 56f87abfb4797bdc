/*
 * Plays the photo stage as a fixed sequence of steps. Next builds the move for step_ through
 * MoveFor, keeps it in move_ and returns it once its widget is ready; Made then clears move_ and
 * advances, which lets Next build the following one. A new flow manager starts the sequence again
 * from the drag.
 */
#include "game/setup/autoplay/PhotoModeRule.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/decorating/BackgroundColorManager.h"
#include "game/photo_mode/PhotoModeEffectManager.h"
#include "game/photo_mode/PhotoModeFilterManager.h"
#include "game/setup/autoplay/AutoplayContext.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <numeric>

namespace frostova {

namespace {

// A count of 3 gives 0, 1, 2: the item numbers Pick chooses from.
std::vector<int> UpTo(std::size_t count) {
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Wings and dresses unfold by tweens on the cake's pieces: while one runs, the reveal is still moving.
// The cream's texture pan, 20 s long, tweens a component rather than a piece, so it does not count.
bool Moving(const fe::Transform& node, const fe::TweenManager& tweens) {
    if (tweens.IsTweeningFinitely(&node)) return true;
    for (const fe::Transform* child : node.Children())
        if (Moving(*child, tweens)) return true;
    return false;
}

} // namespace

bool PhotoModeRule::RevealSettled(fe::World& world) {
    const GameFlowManager* flow = GameFlowManager::instance;
    const auto* tweens = world.FindService<fe::TweenManager>();
    // When the flow, the cake holder or the tween manager is missing there is nothing to wait for,
    // so the reveal counts as settled and the shutter is not held back.
    return !flow || !flow->cakeHolder || !tweens || !Moving(*flow->cakeHolder, *tweens);
}

bool PhotoModeRule::Skipped(Step step) {
    // The first level follows the tutorial's hand: background, effect, shutter.
    return GameManager::GetCurrentLevel() == 0 && (step == Step::FilterTab || step == Step::Filter);
}

std::optional<AutoplayMove> PhotoModeRule::MoveFor(Step step, AutoplayContext& context) const {
    if (Skipped(step)) return std::nullopt;
    switch (step) {
    case Step::Drag:
        return AutoplayMove::Drag("PhotoDragSurface", {DragAcross, 0.0f}, 0.6f);
    case Step::BackgroundTab:
        return AutoplayMove::Tap("PhotoTab0");
    case Step::Background: {
        const BackgroundColorManager* background = BackgroundColorManager::instance;
        if (!background || background->bgItems.empty()) return std::nullopt;
        int correct = static_cast<int>(GameManager::GetCurrentLevelData().correctBgColor);
        // Item names carry the option's number, so a pick of 2 taps BackgroundColorItem2.
        return AutoplayMove::Tap("BackgroundColorItem" +
                                 std::to_string(context.Pick(correct, UpTo(background->bgItems.size()))));
    }
    case Step::FilterTab:
        return AutoplayMove::Tap("PhotoTab1");
    case Step::Filter: {
        const PhotoModeFilterManager* filters = PhotoModeFilterManager::instance;
        int count = filters ? static_cast<int>(filters->luts.size()) : 0;
        // Filter 0 is never chosen, so at least two are needed; this also keeps the modulo below
        // from dividing by zero. With 5 filters, level 6 gives 1 + 6 % 4 = 3.
        if (count < 2) return std::nullopt;
        return AutoplayMove::Tap("FilterItem" +
                                 std::to_string(1 + GameManager::GetCurrentLevel() % (count - 1)));
    }
    case Step::EffectTab:
        return AutoplayMove::Tap("PhotoTab2");
    case Step::Effect: {
        const PhotoModeEffectManager* effects = PhotoModeEffectManager::instance;
        if (!effects || effects->effects.empty()) return std::nullopt;
        int correct = static_cast<int>(GameManager::GetCurrentLevelData().correctEffect);
        return AutoplayMove::Tap("EffectItem" +
                                 std::to_string(context.Pick(correct, UpTo(effects->effects.size()))));
    }
    case Step::Shutter:
        return AutoplayMove::Tap("CameraButton");
    case Step::Done:
        break;
    }
    return std::nullopt;
}

std::optional<AutoplayMove> PhotoModeRule::Next(AutoplayContext& context) {
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow || !GameManager::instance) return std::nullopt;
    if (flow_.Get() != flow) { // a new level
        flow_ = flow;
        step_ = Step::Drag;
        // A move left from the previous level holds a pick made for that level's answer and must
        // not be played in this one.
        move_.reset();
    }
    // Steps with nothing to press on this build are passed over.
    while (step_ != Step::Done && !move_) {
        // Built once per step and then kept, because MoveFor may draw a random pick and a new draw
        // each frame could change the target. The loop ends since step_ only moves toward Done; a
        // step passed over is not tried again for this flow.
        move_ = MoveFor(step_, context);
        if (!move_) step_ = static_cast<Step>(static_cast<int>(step_) + 1);
    }
    // The photo waits for the wings or the dress to come to rest.
    if (step_ == Step::Shutter && !RevealSettled(context.world)) return std::nullopt;
    if (move_ && context.Ready(move_->widget)) return move_;
    return std::nullopt;
}

void PhotoModeRule::Made(const AutoplayMove& move, AutoplayContext&) {
    // Only the pending move may advance the sequence; a report for another widget would otherwise
    // skip a step.
    if (!move_ || move_->widget != move.widget) return;
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
    // Without this, Next would offer the old move again, as it builds one only when move_ is
    // empty.
    move_.reset();
}

} // namespace frostova
