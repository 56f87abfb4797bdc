/*
 * Runs the cream flow and the falling glitter on the finished cake. Start hides the flow holders
 * and subscribes: the end of the glitter pour shows them, and the pull-up starts two independent
 * routines. One triggers the flow animators in turn; the other drives two tweened values, pan and
 * damping, which WritePan and WriteDamping copy to the materials and collision modules as the
 * tweens update. Both tweens are killed on destruction because their callbacks use this object.
 */
#include "game/decorating/CreamFlowSystem.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/decorating/CakeEntity.h"
#include "game/decorating/Case.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

void CreamFlowSystem::Start() {
    // A null glitter entry still gets a default module, so module i keeps matching glitter system
    // i.
    for (auto& glitter : glitterParticle)
        _collisionModule.push_back(glitter ? glitter->CollisionModule() : fe::ParticleCollisionModule());
    for (auto& holder : creamHolders)
        if (holder) holder->SetActive(false);
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnGlitterPourCompleteEvent.Subscribe(this, &CreamFlowSystem::OnGlitterPourComplete);
        flow->OnPullUpEvent.Subscribe(this, &CreamFlowSystem::SetupFlowShaderAndParticle);
    }
    if (CakeEntity::instance) CakeEntity::instance->creamLayerCount = static_cast<int>(creamMeshRends.size());
}

void CreamFlowSystem::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnGlitterPourCompleteEvent.Unsubscribe(this, &CreamFlowSystem::OnGlitterPourComplete);
        flow->OnPullUpEvent.Unsubscribe(this, &CreamFlowSystem::SetupFlowShaderAndParticle);
    }
    Utility::KillTween(texturePanTween, false);
    Utility::KillTween(particleDampTween, false);
}

void CreamFlowSystem::SetCreamMaterial(int index, std::shared_ptr<fe::Material> refMat) {
    auto& flow = creamMeshRends.at(static_cast<std::size_t>(index));
    if (flow) flow->SetSharedMaterial(std::move(refMat));
}

void CreamFlowSystem::OnGlitterPourComplete() {
    for (auto& holder : creamHolders)
        if (holder) holder->SetActive(true);
}

void CreamFlowSystem::SetupFlowShaderAndParticle() {
    StartRoutine(_FlowAnimation());
    StartRoutine(_ShaderAndParticle());
}

// Animator i starts once the delays of the moulds before it have passed: with delays of 0.2 and
// 0.4 the first three start at 0, 0.2 and 0.6 s. Every animator needs a case at its index, since
// Cases.at throws past the end.
fe::Routine CreamFlowSystem::_FlowAnimation() {
    fe::RandomGenerator& rng = gameObject()->OwnerWorld().Rng();
    for (std::size_t i = 0; i < creamAnimator.size(); ++i) {
        int key = rng.Range(0, static_cast<int>(creamAnimKeys.size()));
        if (creamAnimator[i]) creamAnimator[i]->SetTrigger(creamAnimKeys.at(static_cast<std::size_t>(key)));
        co_await fe::Wait(CakeEntity::instance->Cases.at(i)->caseSetDelay);
    }
}

fe::Routine CreamFlowSystem::_ShaderAndParticle() {
    bool glitter = GameManager::instance && GameManager::GetCurrentLevelData().hasGlitters;
    if (glitter)
        for (auto& particles : glitterParticle)
            if (particles) particles->Clear();

    _panTime = 0.0f;
    Utility::KillTween(texturePanTween, false);
    texturePanTween =
        fe::TweenValue<float>(
            this, [this] { return _panTime; }, [this](float v) { _panTime = v; }, 0.3f, particleFlowDuration)
            .OnUpdate([this] { WritePan(); });
    Utility::KillTween(particleDampTween, false);

    co_await fe::Wait(0.4f);
    if (glitter) {
        // Only the first system is played, though all were cleared; a level with glitter needs at
        // least one entry, as at(0) throws on an empty list.
        if (glitterParticle.at(0)) glitterParticle[0]->Play();
        if (hasBodyParticle && bodyGlitterParticle) bodyGlitterParticle->Play();
    }
    _dampTime = initialDamping;
    // Written once by hand, since the tween writes only on its updates and the modules would keep
    // an older value until then.
    WriteDamping();
    particleDampTween = fe::TweenValue<float>(
                            this, [this] { return _dampTime; }, [this](float v) { _dampTime = v; }, 1.0f,
                            particleFlowDuration)
                            .SetEase(fe::Ease::OutQuad)
                            .OnUpdate([this] { WriteDamping(); });
    if (!glitter) co_return;

    // With the default 20 s tween the pause falls at 90% of it: OutQuad gives 0.99 there, so
    // damping has gone from 0.1 to about 0.991.
    co_await fe::Wait(18.0f);
    if (glitterParticle.at(0)) glitterParticle[0]->Pause();
    if (hasBodyParticle && bodyGlitterParticle) bodyGlitterParticle->Pause();
}

void CreamFlowSystem::WritePan() {
    // Each flow mesh pans its own copy: the catalogue's cream stays as it is.
    for (auto& flow : creamMeshRends)
        if (flow)
            if (fe::Material* own = flow->GetMaterial()) own->SetFloat("_PanTime", _panTime);
}

void CreamFlowSystem::WriteDamping() {
    for (auto& module : _collisionModule)
        module.SetDampen(_dampTime);
}

} // namespace frostova
