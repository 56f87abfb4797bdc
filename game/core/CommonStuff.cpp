#include "game/core/CommonStuff.h"

#include "game/core/GameManager.h"
#include "game/core/RendererSwitches.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace frostova {

fe::Ref<CommonStuff> CommonStuff::instance;

void CommonStuff::Awake() {
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        fe::Destroy(gameObject());
    ToggleTopHolder(false, true);
}

void CommonStuff::Start() {
    // Opened first: nothing else is loaded yet, so bring in the shop.
    if (!GameManager::instance) LoadScene(ShopScene, -1);
    StartRoutine(_ToggleMetaballRendering(false, 0.0f));
    TogglePostProcessing(false);
    if (thumbnailHolder) thumbnailHolder->SetActive(false);
}

// --- fade panel

void CommonStuff::FadeOut() {
    FadeTo(0.0f, 0.5f);
}

void CommonStuff::FadeIn(std::function<void()> OnComplete, float duration) {
    FadeTo(1.0f, duration, std::move(OnComplete));
}

void CommonStuff::FadeTo(float alpha, float duration, std::function<void()> OnComplete) {
    StartRoutine(_Fade(alpha, duration, std::move(OnComplete)));
}

fe::Routine CommonStuff::_Fade(float to, float duration, std::function<void()> OnComplete) {
    // Linear for now; the panel's canvas-group animation replaces this with the UI.
    float from = fadeAlpha_;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await fe::NextFrame();
        elapsed += fe::Time::DeltaTime();
        fadeAlpha_ = from + (to - from) * std::min(1.0f, elapsed / duration);
    }
    fadeAlpha_ = to;
    if (OnComplete) OnComplete();
}

// --- scene switch

void CommonStuff::LoadScene(int SceneToLoad, int SceneToUnload) {
    FadeIn(
        [this, SceneToLoad, SceneToUnload] {
            if (topHolder) topHolder->SetActive(true);
            StartRoutine(_LoadScene(SceneToLoad, SceneToUnload));
        },
        0.3f);
}

fe::Routine CommonStuff::_LoadScene(int SceneToLoad, int SceneToUnload) {
    fe::SceneManager& scenes = gameObject()->GetWorld().Scenes();
    if (SceneToUnload >= 0) {
        fe::AsyncOperation unload = scenes.UnloadSceneAsync(SceneToUnload);
        while (!unload.IsDone())
            co_await fe::NextFrame();
    }
    if (SceneToLoad < 0) co_return;
    fe::AsyncOperation load = scenes.LoadSceneAsync(SceneToLoad, fe::LoadSceneMode::Additive);
    while (!load.IsDone())
        co_await fe::NextFrame();
    scenes.SetActiveScene(scenes.GetSceneByBuildIndex(SceneToLoad));
}

// --- order thumbnail

void CommonStuff::SetThumbnail(fe::Transform* holder, std::function<void()> OnComplete) {
    if (thumbnailHolder) thumbnailHolder->SetActive(true);
    thumbnailRect = holder;
    if (holder && thumbnailHolder) holder->SetParent(thumbnailHolder->transform(), true);
    StartRoutine(_SetThumbnail(holder, std::move(OnComplete)));
}

fe::Routine CommonStuff::_SetThumbnail(fe::Ref<fe::Transform> holder, std::function<void()> OnComplete) {
    // The flight's animation joins with the UI; its timing and end state are kept here.
    co_await fe::Wait(0.6f);
    if (holder) {
        holder->SetLocalPosition(glm::vec3(0.0f));
        holder->SetLocalScale(glm::vec3(3.0f));
    }
    if (OnComplete) OnComplete();
}

void CommonStuff::DisableThumbnailHolder() {
    if (thumbnailHolder) thumbnailHolder->SetActive(false);
}

// --- renderer switches

void CommonStuff::ToggleMetaballRendering(bool state, float delay) {
    StartRoutine(_ToggleMetaballRendering(state, delay));
}

fe::Routine CommonStuff::_ToggleMetaballRendering(bool state, float delay) {
    co_await fe::Wait(delay);
    auto& switches = gameObject()->GetWorld().Service<RendererSwitches>();
    switches.SetFeatureActive(RendererSwitches::MetaballFeature, state);
    switches.SetDepthTexture(state);
}

void CommonStuff::TogglePostProcessing(bool state) {
    gameObject()->GetWorld().Service<RendererSwitches>().SetFeatureActive(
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
