/*
 * Hides both wings at start and, on a level with wings, unfolds them at the pull-up. ShowWing
 * starts the sound and the particles at once, while each wing's sequence first waits initialDelay.
 * Unfold treats the two sides alike but for the signs of yaw and x scale.
 */
#include "game/decorating/WingSystem.h"

#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

void WingSystem::Start() {
    for (fe::Transform* wing : {wingLeft.Get(), wingRight.Get()})
        if (wing) wing->gameObject()->SetActive(false);
    if (GameManager::instance && GameManager::GetCurrentLevelData().hasWings)
        pullUp_.Add(this, &WingSystem::ShowWing);
}

void WingSystem::OnDestroy() {
    pullUp_.Remove();
}

void WingSystem::ShowWing() {
    if (AudioManager* audio = AudioManager::instance) {
        audio->ReduceMusicVolue(0.1f, 5.0f);
        audio->PlayWingRevealSound();
    }
    if (_particleSystem) _particleSystem->Play();
    if (wingLeft) Unfold(wingLeft.Get(), -1.0f);
    if (wingRight) Unfold(wingRight.Get(), 1.0f);
}

void WingSystem::Unfold(fe::Transform* wing, float side) {
    wing->gameObject()->SetActive(true);
    // With no width or depth the active wing stays unseen until the sequence opens it.
    wing->SetLocalScale({0.0f, 1.0f, 0.0f});
    const glm::vec3 folded{0.0f, side * initalRotation, 0.0f};
    wing->SetLocalEulerAngles(folded);
    // The right wing is the left one seen in a mirror.
    const glm::vec3 open{side < 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f};
    // With the default delay the wing opens from 2 to 3.2 s, flaps until 7.2 s and is folded again
    // at 10.2 s; the two loops end open, where the last turn begins.
    fe::TweenManager::Current()
        .CreateSequence()
        .SetTarget(wing)
        .AppendInterval(initialDelay)
        .Append(fe::TweenScale(wing, open, 1.2f).SetEase(fe::Ease::OutBack))
        .Join(fe::TweenLocalRotate(wing, glm::vec3(0.0f), 1.0f))
        // One flap: out to the folded yaw and back open.
        .Append(fe::TweenLocalRotate(wing, folded, 2.0f)
                    .SetEase(fe::Ease::OutQuad)
                    .SetLoops(2, fe::LoopType::Yoyo))
        .Append(fe::TweenLocalRotate(wing, folded, 3.0f));
}

} // namespace frostova
