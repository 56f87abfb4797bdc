#include "game/core/CommonStuff.h"

#include "game/core/EscapeKey.h"

#include "game/core/GameManager.h"
#include "game/core/RendererSwitches.h"
#include "game/core/Singleton.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace frostova {

fe::Ref<CommonStuff> CommonStuff::instance;

void CommonStuff::Awake() {
    // The losing copy still hides its own top bar, as the winner does.
    Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyDestroyed);
    ToggleTopHolder(false, true);
}

void CommonStuff::Update() {
    gameObject()->OwnerWorld().Service<EscapeKey>().Poll();
}

// With no GameManager yet, the shop is loaded and nothing is unloaded (-1). The renderer switches
// and the thumbnail holder are then put in their off state in either case.
void CommonStuff::Start() {
    // Opened first: nothing else is loaded yet, so bring in the shop.
    if (!GameManager::instance) LoadScene(ShopScene, -1);
    StartRoutine(_ToggleMetaballRendering(false, 0.0f));
    TogglePostProcessing(false);
    ShowThumbnailHolder(false);
}

// --- fade panel

void CommonStuff::FadeOut() {
    if (fadeCanvasGroup) fe::TweenAlpha(fadeCanvasGroup.Get(), 0.0f, 0.5f);
}

// OnComplete runs exactly when the screen counts as covered: after the tween, or inside this call
// when there is no panel. Callers must cope with both timings.
void CommonStuff::FadeIn(std::function<void()> OnComplete, float duration) {
    if (!fadeCanvasGroup) {
        // No panel to cover with: the screen counts as covered at once.
        if (OnComplete) OnComplete();
        return;
    }
    fe::Tween fade = fe::TweenAlpha(fadeCanvasGroup.Get(), 1.0f, duration);
    if (OnComplete) fade.OnComplete(std::move(OnComplete));
}

// --- scene switch

void CommonStuff::LoadScene(int SceneToLoad, int SceneToUnload) {
    FadeIn(
        [this, SceneToLoad, SceneToUnload] {
            // Only topHolder is switched on here; galleryButton keeps the state last given to
            // ToggleTopHolder.
            if (topHolder) topHolder->SetActive(true);
            StartRoutine(_LoadScene(SceneToLoad, SceneToUnload));
        },
        0.3f);
}

fe::Routine CommonStuff::_LoadScene(int SceneToLoad, int SceneToUnload) {
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    // The old scene is gone before the new one starts loading, so the two are not held together.
    // LoadScene(2, 1) unloads 1, then loads 2; a negative SceneToLoad ends after the unload.
    if (SceneToUnload >= 0) co_await scenes.UnloadSceneAsync(SceneToUnload);
    if (SceneToLoad < 0) co_return;
    co_await scenes.LoadSceneAsync(SceneToLoad, fe::LoadSceneMode::Additive);
    // Comes after the awaited load because the scene has to be loaded before it can be made
    // active.
    scenes.SetActiveScene(scenes.GetSceneByBuildIndex(SceneToLoad));
}

// --- order thumbnail

void CommonStuff::SetThumbnail(fe::RectTransform* holder, std::function<void()> OnComplete) {
    // Made transparent before the holder is shown, so the thumbnail fades in from nothing.
    if (thumbnailCG) thumbnailCG->SetAlpha(0.0f);
    ShowThumbnailHolder(true);
    thumbnailRect = holder;
    if (!holder) return;
    // Reparented before the tweens start, since they work in local space: the move to zero ends at
    // thumbnailHolder's own origin.
    if (thumbnailHolder) holder->SetParent(thumbnailHolder.Get(), true);
    if (thumbnailCG) fe::TweenAlpha(thumbnailCG.Get(), 1.0f, 0.3f);
    fe::TweenLocalMove(holder, glm::vec3(0.0f), 0.3f).SetEase(fe::Ease::OutQuad);
    fe::Tween grow = fe::TweenScale(holder, 3.0f, 0.6f).SetEase(fe::Ease::OutBack);
    // Completion hangs on the scale tween because it is the longest, 0.6 s against 0.3 s for the
    // fade and the move.
    if (OnComplete) grow.OnComplete(std::move(OnComplete));
}

void CommonStuff::DisableThumbnailHolder() {
    ShowThumbnailHolder(false);
}

void CommonStuff::ShowThumbnailHolder(bool show) {
    if (thumbnailHolder) thumbnailHolder->gameObject()->SetActive(show);
}

// --- renderer switches

void CommonStuff::ToggleMetaballRendering(bool state, float delay) {
    StartRoutine(_ToggleMetaballRendering(state, delay));
}

fe::Routine CommonStuff::_ToggleMetaballRendering(bool state, float delay) {
    co_await fe::Wait(delay);
    auto& switches = gameObject()->OwnerWorld().Service<RendererSwitches>();
    // The metaball feature and the depth texture are switched as a pair, after the delay.
    switches.SetFeatureActive(RendererSwitches::MetaballFeature, state);
    switches.SetDepthTexture(state);
}

void CommonStuff::TogglePostProcessing(bool state) {
    gameObject()->OwnerWorld().Service<RendererSwitches>().SetFeatureActive(
        RendererSwitches::PostProcessingFeature, state);
}

// --- top bar

void CommonStuff::ToggleTopHolder(bool state, bool showGallery) {
    if (topHolder) topHolder->SetActive(state);
    if (galleryButton) galleryButton->SetActive(showGallery);
}

void CommonStuff::OnMoveToPhotoMode() {
    ToggleTopHolder(false, true);
}

} // namespace frostova
