/*
 * Runs a short punch tween on a transform's scale, and on its rotation if enabled, whenever the
 * object's button is clicked or ScaleAnimation is called, keeping both tween handles so that a new
 * press or destruction can end them.
 */
#include "game/core/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace frostova {

void UIAnimation::Start() {
    if (!autoAddEventToButton) return;
    if (auto* button = gameObject()->GetComponent<fe::Button>())
        button->onClick.Subscribe(this, &UIAnimation::ScaleAnimation);
}

void UIAnimation::ScaleAnimation() {
    fe::Transform* target = customTransform ? _transform.Get() : transform();
    if (!target) return;
    // A second press restarts from where the first punch rests, so the scale never creeps.
    if (punchTween.IsActive()) punchTween.Kill(true);
    // The punch is sized from the resting scale: 2 with a multiplier of 0.1 gives 0.2.
    punchTween = fe::TweenPunchScale(target, target->LocalScale() * scaleMultiplier, duration, 10, 1.0f)
                     .SetEase(fe::Ease::OutBack);
    if (!punchRotation) return;
    if (punchRotTween.IsActive()) punchRotTween.Kill(true);
    punchRotTween = fe::TweenPunchRotation(target, {0.0f, 0.0f, rotAmount}, rotDuration, 10, 0.0f)
                        .SetEase(fe::Ease::OutQuad);
}

void UIAnimation::OnDestroy() {
    punchTween.Kill();
    punchRotTween.Kill();
}

} // namespace frostova
