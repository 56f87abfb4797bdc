/*
 * Runs the photo screen from the start event to the end event. ShowPhotoModeUI fades the controls
 * in and opens the first tab; the player then switches tabs and turns the cake until the shutter
 * is pressed. OnClickCameraButton clears the view and asks for a capture, whose callback leads to
 * OnCaptured, where the photo is handed to the results screen and the end is announced. Two flags
 * that are never reset let the shutter and the capture each act once.
 */
#include "game/photo_mode/UIPhotoMode.h"

#include "game/core/GameFlowManager.h"
#include "game/core/Utility.h"
#include "game/gameplay_ui/CameraManager.h"
#include "game/photo_mode/SpriteCrop.h"
#include "game/scoring/UIGameEnd.h"
#include "game/services/AudioManager.h"

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace frostova {

void UIPhotoMode::Start() {
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(false);
        _canvasGroup->SetAlpha(0.0f);
    }
    if (dragImage) dragImage->gameObject()->SetActive(false);
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeStartEvent.Subscribe(this, &UIPhotoMode::ShowPhotoModeUI);
}

void UIPhotoMode::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeStartEvent.Unsubscribe(this, &UIPhotoMode::ShowPhotoModeUI);
}

void UIPhotoMode::ShowPhotoModeUI() {
    if (buttonGlow) {
        buttonGlow->SetLocalScale(glm::vec3(1.5f));
        // Swings between 1.5 and 1.6 without end (-1) until the shutter kills it.
        glowTween_ = fe::TweenScale(buttonGlow.Get(), 1.6f, 0.5f).SetLoops(-1, fe::LoopType::Yoyo);
    }
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(true);
        fe::TweenAlpha(_canvasGroup.Get(), 1.0f, 0.3f);
    }
    if (dragImage) {
        fe::Transform* hint = dragImage->transform();
        dragImage->gameObject()->SetActive(true);
        hint->SetLocalScale(glm::vec3(0.0f));
        dragScaleTween_ = fe::TweenScale(hint, 1.0f, 0.3f);
        dragImage->SetColor({1.0f, 1.0f, 1.0f, 0.1f});
        // 20 half-swings of 0.5 s: after 10 s it rests at 0.1 again.
        dragColorTween_ = fe::TweenAlpha(dragImage.Get(), 0.8f, 0.5f).SetLoops(20, fe::LoopType::Yoyo);
    }
    OnClickPhotoOptions(0);
}

void UIPhotoMode::OnClickPhotoOptions(int index) {
    // Still false when ShowPhotoModeUI makes the first call, which is what skips the pop; the
    // haptic tap plays either way.
    if (isShown && AudioManager::instance) AudioManager::instance->PlayPopSound();
    isShown = true;
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Light);
    // One panel and its highlight are open at a time: index 1 opens the second pair and closes the
    // others.
    for (std::size_t i = 0; i < photoOptionContainer.size(); ++i) {
        bool open = static_cast<int>(i) == index;
        if (photoOptionContainer[i]) photoOptionContainer[i]->SetActive(open);
        if (i < photoOptionBG.size() && photoOptionBG[i]) photoOptionBG[i]->SetActive(open);
    }
}

void UIPhotoMode::OnFirstTap() {
    HideDragHint();
}

// Reached from both the first touch and the shutter, so it may run twice.
void UIPhotoMode::HideDragHint() {
    dragColorTween_.Kill();
    dragScaleTween_.Kill();
    if (dragImage) dragImage->gameObject()->SetActive(false);
}

void UIPhotoMode::OnClickCameraButton() {
    if (shutterPressed_) return;
    shutterPressed_ = true;
    if (AudioManager::instance) AudioManager::instance->PlayCameraShutterSound();
    if (Utility::instance) Utility::instance->HapticMultiple(2.0f, 0.6f, fe::HapticKind::Rigid);
    // The controls, the hint and the order picture are put away before the capture is requested,
    // to keep them out of the photo.
    if (cameraUIHolder) cameraUIHolder->SetActive(false);
    // A player who never dragged would see it pulse on behind the results.
    HideDragHint();
    // The order picture hides on this, so it is not in the photo.
    if (GameFlowManager* flow = GameFlowManager::instance) flow->SetTargetReference(std::nullopt);
    if (screenCapture) {
        screenCapture->SetCaptureMode(fe::ScreenCapture::CaptureMode::RenderOnUpdate);
        // The result comes through a callback, so it holds a Ref and checks that the screen still
        // exists before using it.
        fe::Ref<UIPhotoMode> self = this;
        screenCapture->CaptureScreenAsSprite([self](std::shared_ptr<fe::Sprite> sprite) {
            if (self) self->OnCaptured(std::move(sprite));
        });
    }
    glowTween_.Kill(); // the glow stays at the scale it reached
}

void UIPhotoMode::OnCaptured(std::shared_ptr<fe::Sprite> sprite) {
    if (photoTaken_) return;
    photoTaken_ = true;
    // With no sprite, or one that cannot be cut, the results screen is given null and photo mode
    // still ends.
    std::shared_ptr<fe::Sprite> photo = sprite ? SpriteCrop::Crop(*sprite) : nullptr;
    if (UIGameEnd::instance) UIGameEnd::instance->SetScreenShotImage(photo);
    if (flashImage) {
        flashImage->gameObject()->SetActive(true);
        flashImage->SetColor(glm::vec4(1.0f));
        // Full white for 0.2 s, then a 0.5 s fade: gone 0.7 s after the capture.
        fe::TweenAlpha(flashImage.Get(), 0.0f, 0.5f).SetDelay(0.2f);
    }
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    // Before any listener of the end: the orbit is over.
    if (CameraManager::instance) CameraManager::instance->onPhotoMode = false;
    // Raised last, so the listeners run with the photo already handed over and the controls no
    // longer taking the pointer.
    if (GameFlowManager* flow = GameFlowManager::instance) flow->OnPhotoModeEndEvent.Raise();
}

} // namespace frostova
