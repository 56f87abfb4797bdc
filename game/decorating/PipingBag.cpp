/*
 * Checks on every update whether the bag should show and whether its mould's stream is emitting,
 * compares both with the states last acted on, and animates only on a change. Wanted picks the bag
 * of the cake's current case; Flowing reads the mould's particle system. The creams-done event
 * only sets a flag, which the next update picks up.
 */
#include "game/decorating/PipingBag.h"

#include "game/core/GameFlowManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/decorating/Case.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

namespace {

constexpr float kPopIn = 0.3f;
constexpr float kShrink = 0.25f;
constexpr float kRunDry = 0.3f;

} // namespace

void PipingBag::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnCreamPourCompleteEvent.Subscribe(this, &PipingBag::OnCreamsDone);
    // Set at once: the mould is only now dropping in.
    shown_ = Wanted();
    if (bag) bag->SetLocalScale(glm::vec3(shown_ ? 1.0f : 0.0f));
    flowing_ = Flowing();
    if (streamFoot) streamFoot->SetLocalScale({1.0f, flowing_ ? 1.0f : 0.0f, 1.0f});
}

void PipingBag::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnCreamPourCompleteEvent.Unsubscribe(this, &PipingBag::OnCreamsDone);
    // The tweens target the bag and the stream foot, not this component, so they are stopped here
    // by target.
    auto& tweens = gameObject()->OwnerWorld().Service<fe::TweenManager>();
    if (bag) tweens.KillTarget(bag.Get());
    if (streamFoot) tweens.KillTarget(streamFoot.Get());
}

void PipingBag::Update() {
    if (bool wanted = Wanted(); wanted != shown_) Show(wanted);
    if (bool flowing = Flowing(); flowing != flowing_) Flow(flowing);
}

bool PipingBag::Wanted() const {
    CakeEntity* cake = CakeEntity::instance;
    if (!cake || !mould || creamsDone_) return false;
    int current = cake->currentCaseIndex;
    // The range check covers an index before the first or past the last case.
    return current >= 0 && current < static_cast<int>(cake->Cases.size()) &&
           cake->Cases[static_cast<std::size_t>(current)].Get() == mould.Get();
}

bool PipingBag::Flowing() const {
    return mould && mould->pourParticle && mould->pourParticle->IsEmitting();
}

void PipingBag::Show(bool state) {
    // Recorded before the null check, so a missing bag does not bring Update back here each frame.
    shown_ = state;
    if (!bag) return;
    gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(bag.Get());
    if (state)
        fe::TweenScale(bag.Get(), 1.0f, kPopIn).SetEase(fe::Ease::OutBack);
    else
        fe::TweenScale(bag.Get(), 0.0f, kShrink).SetEase(fe::Ease::InBack);
}

void PipingBag::Flow(bool state) {
    flowing_ = state;
    if (!streamFoot) return;
    // A run-dry tween still going would flatten the stream of a new pour.
    gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(streamFoot.Get());
    if (state)
        streamFoot->SetLocalScale(glm::vec3(1.0f)); // the blobs cover its start
    else
        fe::TweenScaleAxis(streamFoot.Get(), fe::Axis::Y, 0.0f, kRunDry).SetEase(fe::Ease::InQuad);
}

} // namespace frostova
