#include "game/setup/autoplay/ResultsRule.h"

#include "game/scoring/UIGameEnd.h"
#include "game/setup/autoplay/AutoplayContext.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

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
    finger_->Update(fe::Time::DeltaTime());
    UIGameEnd* screen = UIGameEnd::instance;
    if (!screen) return std::nullopt;
    if (share_ && sharedOn_.Get() != screen) {
        if (!TakesInput(*screen) || !finger_->Idle()) return std::nullopt;
        WidgetState share = context.widgets.Find(kShareButton, {}, false);
        if (!share.widget) return std::nullopt;
        finger_->Tap(share.Centre(), kShareButton);
        sharedOn_ = screen;
        return std::nullopt;
    }
    return AutoplayMove::Tap("NextButton");
}

} // namespace frostova
