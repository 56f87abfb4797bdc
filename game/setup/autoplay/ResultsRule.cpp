/*
 * Sends the two taps of the results screen by different routes: share goes through a PointerDriver
 * that Next creates and updates itself, next goes out as the returned move. While a share is still
 * owed on the current screen Next returns no move, so the next button cannot be proposed ahead of
 * it.
 */
#include "game/setup/autoplay/ResultsRule.h"

#include "game/scoring/UIGameEnd.h"
#include "game/setup/autoplay/AutoplayContext.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace frostova {

namespace {

constexpr const char* kShareButton = "ShareButton";
constexpr int kSecondFinger = 1;

} // namespace

bool ResultsRule::TakesInput(const UIGameEnd& screen) {
    return screen._canvasGroup && screen._canvasGroup->BlocksRaycasts();
}

std::optional<AutoplayMove> ResultsRule::Next(AutoplayContext& context) {
    if (!finger_) {
        finger_ = std::make_unique<PointerDriver>(context.world.Service<fe::Input>(), "autoplay");
        finger_->pointerId = kSecondFinger;
    }
    // Updated ahead of the early returns, so a tap already begun still runs its course when the
    // screen goes away.
    finger_->Update(fe::Time::DeltaTime());
    UIGameEnd* screen = UIGameEnd::instance;
    if (!screen) return std::nullopt;
    // Compared by screen, so each new results screen gets one share of its own.
    if (share_ && sharedOn_.Get() != screen) {
        if (!TakesInput(*screen) || !finger_->Idle()) return std::nullopt;
        // The screen's own button: gallery tiles have share buttons of the same name.
        auto* share = screen->m_ShareButton
                          ? dynamic_cast<fe::RectTransform*>(screen->m_ShareButton->transform())
                          : nullptr;
        if (!share) return std::nullopt;
        finger_->Tap(context.widgets.Check(*share, false).Centre(), kShareButton);
        sharedOn_ = screen;
        return std::nullopt;
    }
    return AutoplayMove::Tap("NextButton");
}

} // namespace frostova
