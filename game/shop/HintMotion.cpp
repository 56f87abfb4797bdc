/*
 * Runs an endless back-and-forth tween on the rectangle while enabled; without a RectTransform it
 * does nothing.
 */
#include "game/shop/HintMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"

namespace frostova {

void HintMotion::OnEnable() {
    auto* rect = dynamic_cast<fe::RectTransform*>(transform());
    if (!rect) return;
    // Taken on the first show only, so hiding and showing again cannot make the hint drift from
    // its place.
    if (!home_) home_ = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*home_);
    fe::TweenAnchorPos(rect, *home_ + offset, halfPeriod)
        .SetEase(fe::Ease::InOutSine)
        .SetLoops(-1, fe::LoopType::Yoyo);
}

void HintMotion::OnDisable() {
    auto* rect = dynamic_cast<fe::RectTransform*>(transform());
    if (!rect) return;
    if (auto* tweens = gameObject()->OwnerWorld().FindService<fe::TweenManager>()) tweens->KillTarget(rect);
    if (home_) rect->SetAnchoredPosition(*home_);
}

} // namespace frostova
