#include "game/photo_mode/UIPhotoMode.h"

#include "game/core/GameFlowManager.h"
#include "game/services/AudioManager.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace frostova {

void UIPhotoMode::Start() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
        _canvasGroup->SetBlocksRaycasts(false);
    }
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeStartEvent.Subscribe(this, &UIPhotoMode::ShowPhotoModeUI);
}

void UIPhotoMode::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeStartEvent.Unsubscribe(this, &UIPhotoMode::ShowPhotoModeUI);
}

void UIPhotoMode::ShowPhotoModeUI() {
    if (cameraUIHolder) cameraUIHolder->SetActive(true);
    if (!_canvasGroup) return;
    _canvasGroup->SetBlocksRaycasts(true);
    fe::TweenAlpha(_canvasGroup.Get(), 1.0f, 0.3f);
}

void UIPhotoMode::OnClickCameraButton() {
    if (AudioManager::instance) AudioManager::instance->PlayCameraShutterSound();
    if (cameraUIHolder) cameraUIHolder->SetActive(false);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow) return;
    flow->SetTargetReference(std::nullopt);
    // No capture yet: photo mode ends as soon as the shutter is pressed.
    flow->OnPhotoModeEndEvent.Raise();
}

} // namespace frostova
