/*
 * Moves one mould through its life: hidden at start, dropped in once the sticker is placed, filled
 * layer by layer, sprinkled, then raised off the cake. CakeEntity asks for each pour; a routine
 * waits, starts a timer tween, and runs the nozzle swing, the surface growth and the haptics
 * beside it. The timer's completion stops the pour, steps to the next layer and reports to
 * CakeEntity. The timer handle also tells a fresh pour from one to be resumed, so it has to be
 * cleared after each completed layer.
 */
#include "game/decorating/Case.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/decorating/CakeEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace frostova {

namespace {

fe::TweenManager& Tweens(fe::Component& c) {
    return c.gameObject()->OwnerWorld().Service<fe::TweenManager>();
}

} // namespace

void Case::Start() {
    // Must be read before SetupCone lifts the mould, because the drop tween lands on this height.
    bottomYPos = transform()->LocalPosition().y;
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnStickerPlaceCompleteEvent.Subscribe(this, &Case::OnStickerPlaceComplete);
        flow->OnPullUpEvent.Subscribe(this, &Case::OnPullUp);
        flow->OnPhotoModeEndEvent.Subscribe(this, &Case::OnPhotoModeComplete);
    }
    for (auto& layer : surfaceCreamHolders) {
        if (!layer) continue;
        layer->gameObject()->SetActive(false);
        // A z scale of 0 leaves the layer flat, ready for ScaleUpCream to grow it to 1.
        layer->SetLocalScale({1.0f, 1.0f, 0.0f});
    }
    if (pourCreamTransform) pourCreamTransform->gameObject()->SetActive(false);
    // The subscriptions above outlast this: OnStickerPlaceComplete has to reach the inactive
    // object to switch it on again.
    gameObject()->SetActive(false); // hidden until the drop-in
}

void Case::OnDisable() {
    for (auto& layer : surfaceCreamHolders)
        if (layer) layer->gameObject()->SetActive(false);
}

void Case::OnDestroy() {
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow) return;
    flow->OnStickerPlaceCompleteEvent.Unsubscribe(this, &Case::OnStickerPlaceComplete);
    flow->OnPullUpEvent.Unsubscribe(this, &Case::OnPullUp);
    flow->OnPhotoModeEndEvent.Unsubscribe(this, &Case::OnPhotoModeComplete);
}

// --- drop-in

void Case::OnStickerPlaceComplete() {
    SetupCone(nullptr);
}

void Case::SetupCone(std::function<void()> OnSetupComplete) {
    gameObject()->SetActive(true);
    if (drippingCreamHolder) drippingCreamHolder->gameObject()->SetActive(false);
    fe::Transform* t = transform();
    // Lifts the mould 5 units above its place; the tween then brings it back to the remembered
    // local height. A caseSetDelay of 0.2 starts the fall after 0.5 seconds, and it lasts 0.8.
    t->SetPosition(t->Position() + glm::vec3(0.0f, 5.0f, 0.0f));
    fe::TweenLocalMoveAxis(t, fe::Axis::Y, bottomYPos, 0.8f)
        .SetEase(fe::Ease::OutCubic)
        .SetDelay(caseSetDelay + 0.3f)
        .OnComplete([done = std::move(OnSetupComplete)] {
            // OnStickerPlaceComplete passes nullptr, and calling an empty std::function would
            // throw.
            if (done) done();
        });
}

// --- pouring

void Case::PourCreamStart(std::function<void(float)> OnUpdate) {
    // The handle is kept so that PourCreamStop can end the routine.
    creamPourRoutine = StartRoutine(_PourCreamStart(std::move(OnUpdate)));
}

fe::Routine Case::_PourCreamStart(std::function<void(float)> OnUpdate) {
    pourCompleteRatio = 0.0f;
    if (pourCreamTransform) {
        // Ends tweens still acting on the stream before it is shown again.
        Tweens(*this).KillTarget(pourCreamTransform.Get());
        pourCreamTransform->gameObject()->SetActive(true);
    }
    if (pourParticleHolder) pourParticleHolder->SetEulerAngles(glm::vec3(0.0f));
    if (pourParticle) pourParticle->Play();

    if (HasPourTimer()) { // this mould's pour was started before and has not completed
        co_await fe::Wait(0.6f);
        creamPourTween.Play();
        co_return;
    }
    co_await fe::Wait(1.0f);
    StartSwing();
    CakeEntity* cake = CakeEntity::instance;
    // Each layer gets an equal share: 3 seconds over 2 layers is 1.5 each.
    float D = cake->creamPourDuration / static_cast<float>(cake->creamLayerCount);
    creamPourTween =
        fe::TweenValue<float>(
            this, [this] { return pourCompleteRatio; }, [this](float v) { pourCompleteRatio = v; }, 1.0f, D)
            .SetEase(fe::Ease::OutQuad)
            .OnComplete([this] { OnCreamPourComplete(); });
    // The callback holds its own copy of the handle, since PourCreamStop later empties the member.
    // It reports elapsed time, which runs evenly, while pourCompleteRatio follows the ease: 1.5
    // seconds into a 3 second pour it passes 0.5.
    fe::Tween timer = creamPourTween;
    creamPourTween.OnUpdate([timer, D, OnUpdate] {
        if (OnUpdate) OnUpdate(std::clamp(timer.Elapsed() / D, 0.0f, 1.0f));
    });
    // Given the same duration as the timer, so the surface is full just as the pour ends.
    ScaleUpCream(D);
    if (Utility::instance) Utility::instance->HapticMultiple(15.0f, 5.0f, fe::HapticKind::Light);
}

void Case::StartSwing() {
    if (creamRotateSequence.IsActive()) creamRotateSequence.Kill(false);
    if (!pourParticleHolder) return;
    fe::RandomGenerator& rng = gameObject()->OwnerWorld().Rng();
    float angle = rng.Range(10.0f, 20.0f);
    // Flips the sign about half the time, so the first swing may go to either side. With an angle
    // of 15 the holder turns to 15 and then to -15.
    if (rng.Value() <= 0.5f) angle = -angle;
    fe::Transform* holder = pourParticleHolder.Get();
    creamRotateSequence = fe::TweenManager::Current().CreateSequence();
    // One pass takes 1.4 seconds and three take 4.2, so a shorter pour ends the swing early
    // through PourCreamStop.
    creamRotateSequence
        .Append(fe::TweenRotate(holder, glm::vec3(0.0f, angle, 0.0f), 0.7f).SetEase(fe::Ease::InOutQuad))
        .Append(fe::TweenRotate(holder, glm::vec3(0.0f, -angle, 0.0f), 0.7f).SetEase(fe::Ease::InOutQuad))
        .SetLoops(3, fe::LoopType::Yoyo)
        .SetTarget(holder);
}

void Case::ScaleUpCream(float duration) {
    // The index starts the search at a bounds-checked at(), so a mould that pours needs at least
    // one surface layer.
    auto& layer = surfaceCreamHolders.at(static_cast<std::size_t>(_currentLayerIndex));
    if (!layer) return;
    layer->gameObject()->SetActive(true);
    fe::TweenScaleAxis(layer.Get(), fe::Axis::Z, 1.0f, duration);
}

void Case::OnCreamPourComplete() {
    PourCreamStop();
    // The index moves on before CakeEntity is told, because that call may offer the creams again
    // and the next choice paints the layer at this index. It stays on the last layer once there.
    if (_currentLayerIndex < static_cast<int>(surfaceCreamHolders.size()) - 1) ++_currentLayerIndex;
    if (CakeEntity::instance) CakeEntity::instance->OnCreamPourComplete();
}

void Case::PourCreamStop() {
    Utility::KillTween(creamRotateSequence, false);
    if (pourParticle) pourParticle->Stop();
    fe::TweenManager& tweens = Tweens(*this);
    if (pourParticleHolder) tweens.KillTarget(pourParticleHolder.Get());
    if (pourCreamTransform) tweens.KillTarget(pourCreamTransform.Get());
    creamPourTween.Pause();
    StopRoutine(creamPourRoutine);
    // An empty handle marks the layer as done. If the old one stayed, the next _PourCreamStart
    // could take the resume path instead of building a new timer.
    creamPourTween = fe::Tween();
}

void Case::OnCreamSelect(int index) {
    const auto& entry = GameManager::GetMasterData().CreamOptions.at(static_cast<std::size_t>(index));
    auto cream = gameObject()->OwnerWorld().Service<fe::MaterialLibrary>().Get(entry.creamMaterial);
    // Uses the same index as surfaceCreamHolders, so the two lists must be in the same layer
    // order.
    auto& layer = creamMeshRends.at(static_cast<std::size_t>(_currentLayerIndex));
    if (layer) layer->SetSharedMaterial(cream);
    if (dripMeshRend) dripMeshRend->SetSharedMaterial(cream);
}

// --- glitter

float Case::OnGlitterSelect(int /*index*/) {
    if (!surfaceParticle) return 0.0f;
    surfaceParticle->Play();
    // The glitter is paused 8 seconds after it starts, or earlier if the pull-up comes first.
    Invoke(&Case::PauseSurfaceParticle, 8.0f);
    return surfaceParticle->Duration() - 0.5f;
}

void Case::PauseSurfaceParticle() {
    if (surfaceParticle) surfaceParticle->Pause();
}

// --- pull-up and the end

void Case::OnPullUp() {
    PauseSurfaceParticle();
    if (drippingCreamHolder) {
        // Hidden since the drop-in, the drips appear now and stretch to a z scale of 0.1 over 3
        // seconds as the mould leaves.
        drippingCreamHolder->gameObject()->SetActive(true);
        fe::TweenScaleAxis(drippingCreamHolder.Get(), fe::Axis::Z, 0.1f, 3.0f);
    }
    fe::Transform* t = transform();
    fe::Sequence rise = fe::TweenManager::Current().CreateSequence();
    rise.AppendInterval(caseSetDelay);
    // With a surface, Join starts the 10 second rise together with the 4 second sinking, and the
    // surface is destroyed when it reaches creamBottomPos. Appending the rise instead would hold
    // the mould still for those 4 seconds.
    if (surface) {
        fe::Ref<fe::Transform> sinking = surface;
        fe::World& world = gameObject()->OwnerWorld();
        rise.Append(fe::TweenLocalMoveAxis(surface.Get(), fe::Axis::Y, creamBottomPos, 4.0f)
                        .OnComplete([sinking, &world] {
                            if (sinking) world.Destroy(sinking->gameObject());
                        }));
        rise.Join(fe::TweenMoveAxis(t, fe::Axis::Y, 3.0f, 10.0f).SetRelative().SetEase(fe::Ease::OutQuad));
    } else {
        // With nothing to sink, the rise itself follows the delay.
        rise.Append(fe::TweenMoveAxis(t, fe::Axis::Y, 3.0f, 10.0f).SetRelative().SetEase(fe::Ease::OutQuad));
    }
    rise.SetTarget(t);
}

void Case::OnPhotoModeComplete() {
    gameObject()->SetActive(false);
}

} // namespace frostova
