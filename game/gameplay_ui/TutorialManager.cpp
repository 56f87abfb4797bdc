/*
 * Drives one hand through a chain in which the end of a step starts the next: HideBGTabHand calls
 * ShowEffectTabHand, and HideEffectTabHand calls ShowCaptureHand. Both moves go through MoveHandTo
 * and share moveTween_, so a later move replaces an earlier one. The last move ends by revealing
 * the capture button that Start hid on level 0.
 */
#include "game/gameplay_ui/TutorialManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace frostova {

namespace {
constexpr float kMoveTime = 0.6f;
} // namespace

void TutorialManager::Start() {
    shouldShowTutorial = GameManager::instance && GameManager::GetCurrentLevel() == 0;
    if (!shouldShowTutorial) return;
    if (captureButton) captureButton->SetActive(false);
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeStartEvent.Subscribe(this, &TutorialManager::ShowBGTabHand);
}

void TutorialManager::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeStartEvent.Unsubscribe(this, &TutorialManager::ShowBGTabHand);
    // The pulse loops without end, so it has to be stopped here.
    if (bgTabHand) gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(bgTabHand.Get());
}

void TutorialManager::ShowBGTabHand() {
    if (bgShown) return;
    bgShown = true;
    if (!bgTabHand) return;
    fe::Transform* hand = bgTabHand.Get();
    hand->gameObject()->SetActive(true);
    hand->SetLocalScale(glm::vec3(3.0f));
    // Shrinks from 3 to 1 between 0.2 s and 0.7 s, then pulses between 1 and 1.1.
    fe::TweenScale(hand, 1.0f, 0.5f).SetDelay(0.2f).OnComplete([hand = bgTabHand] {
        if (hand) fe::TweenScale(hand.Get(), 1.1f, 0.3f).SetLoops(-1, fe::LoopType::Yoyo);
    });
}

void TutorialManager::HideBGTabHand() {
    ShowEffectTabHand();
}

void TutorialManager::ShowEffectTabHand() {
    if (effectShown) return;
    effectShown = true;
    MoveHandTo(effectTabHand.Get(), false);
}

void TutorialManager::HideEffectTabHand() {
    ShowCaptureHand();
}

void TutorialManager::ShowCaptureHand() {
    MoveHandTo(captureHand.Get(), true);
}

void TutorialManager::MoveHandTo(const fe::Transform* marker, bool thenShowCapture) {
    // Without a hand or a marker there is no move to wait for, so the capture button appears at
    // once instead of staying hidden.
    if (!bgTabHand || !marker) {
        if (thenShowCapture) ShowCaptureButton();
        return;
    }
    // A newer move takes over from wherever the hand is; the pulse on its scale runs on.
    moveTween_.Kill();
    moveTween_ = fe::TweenMove(bgTabHand.Get(), marker->Position(), kMoveTime);
    if (!thenShowCapture) return;
    fe::Ref<TutorialManager> self = this;
    moveTween_.OnComplete([self] {
        if (self) self->ShowCaptureButton();
    });
}

void TutorialManager::ShowCaptureButton() {
    // ShowCaptureHand has no once-only flag and can lead here repeatedly; a button already active
    // is left alone, or it would shrink to zero and pop in again.
    if (!captureButton || captureButton->ActiveSelf()) return;
    captureButton->SetActive(true);
    // It pops in under the fingertip rather than blinking in.
    fe::Transform* button = captureButton->transform();
    button->SetLocalScale(glm::vec3(0.0f));
    fe::TweenScale(button, 1.0f, 0.3f).SetEase(fe::Ease::OutBack);
}

} // namespace frostova
