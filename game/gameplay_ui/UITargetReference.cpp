/*
 * Shows the picture of the order and lets the player zoom it. The first SetReference runs SetupUI,
 * which flies the frame held by CommonStuff into the slot; OnFlightLanded then swaps in the real
 * picture and opens the panel to input. From there three buttons feed the Zoom toggle, and isZoom
 * picks the direction. ClipPicture keeps the picture masked in its slot and frees it while zoomed.
 */
#include "game/gameplay_ui/UITargetReference.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/gallery/PhotoGalleryManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

#include <exception>

namespace frostova {

namespace {

constexpr glm::vec2 kSlotSize{150.0f, 150.0f}; // the flown frame's size once it has landed

// A picture the library cannot load is a data fault: reported, and the slot keeps what it shows.
std::shared_ptr<fe::Sprite> OrderPicture(fe::World& world, const std::string& name) {
    try {
        return world.Service<fe::SpriteLibrary>().Get(name);
    } catch (const std::exception& error) {
        fe::Log::Error("order picture {} is not shown: {}", name, error.what());
        return nullptr;
    }
}

} // namespace

void UITargetReference::Start() {
    if (m_Background) m_Background->gameObject()->SetActive(false);
    // The picture, the close button and the backdrop button share one handler, so a press on any
    // of them reverses the current state.
    for (fe::Button* button : {m_ImageButton.Get(), m_CloseButton.Get(), m_bgButton.Get()})
        if (button) button->onClick.Subscribe(this, &UITargetReference::Zoom);
    if (m_ReferenceCanvasGroup) m_ReferenceCanvasGroup->SetAlpha(0.0f);
    // The buttons must not react before the picture is in its slot; OnFlightLanded or the no-frame
    // path of SetupUI turns input on.
    TakeInput(false);
    if (GameFlowManager* flow = GameFlowManager::instance)
        targetReference_ = flow->OnTargetReferenceEvent.Subscribe(this, &UITargetReference::SetReference);
    if (PhotoGalleryManager* store = PhotoGalleryManager::Instance)
        galleryActive_ = store->OnPhotoGalleryActive.Subscribe(this, &UITargetReference::PhotoGalleryActive);
}

void UITargetReference::OnDestroy() {
    // Unsubscribes with the tokens kept from Start; a manager that is already gone is skipped.
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnTargetReferenceEvent.Unsubscribe(targetReference_);
    if (PhotoGalleryManager* store = PhotoGalleryManager::Instance)
        store->OnPhotoGalleryActive.Unsubscribe(galleryActive_);
}

void UITargetReference::TakeInput(bool takes) {
    if (!m_ReferenceCanvasGroup) return;
    m_ReferenceCanvasGroup->SetInteractable(takes);
    m_ReferenceCanvasGroup->SetBlocksRaycasts(takes);
}

// --- the picture

void UITargetReference::SetReference(std::optional<std::string> sprite) {
    // Runs on every call but acts only on the first, even when there is no picture to show.
    SetupUI();
    if (!sprite) {
        gameObject()->SetActive(false); // the backdrop is inside, so a zoomed picture goes with it
        return;
    }
    if (m_Background) m_Background->gameObject()->SetActive(false);
    if (m_ReferenceBackground) m_ReferenceBackground->gameObject()->SetActive(true);
    if (m_ReferenceCanvasGroup) m_ReferenceCanvasGroup->SetAlpha(1.0f);
    if (m_ReferenceImage)
        if (auto picture = OrderPicture(gameObject()->OwnerWorld(), *sprite))
            m_ReferenceImage->SetSprite(picture);
    if (m_Background) m_Background->SetAlpha(0.0f); // at once
}

void UITargetReference::SetupUI() {
    if (isSetup) return;
    isSetup = true;
    // The slot's picture stays hidden while the flown frame travels, so the two are not seen
    // together.
    if (m_ReferenceImage) m_ReferenceImage->gameObject()->SetActive(false);
    CommonStuff* common = CommonStuff::instance;
    if (common) common->DisableThumbnailHolder();
    fe::RectTransform* frame = common ? common->thumbnailRect.Get() : nullptr;
    fe::Ref<UITargetReference> self = this;
    // Both paths below share this ending; the Ref is tested because the panel may be destroyed
    // before the animation is over.
    auto landed = [self] {
        if (self) self->OnFlightLanded();
    };
    if (!frame) {
        // The scene was opened on its own: no order came from the shop, so there is nothing to fly.
        if (m_ReferenceImage) m_ReferenceImage->gameObject()->SetActive(true);
        // Input still waits for the fade when there is a group to fade.
        if (m_ReferenceCanvasGroup)
            fe::TweenAlpha(m_ReferenceCanvasGroup.Get(), 1.0f, 0.3f).OnComplete(landed);
        else
            TakeInput(true);
        return;
    }
    frame->gameObject()->SetActive(true);
    frame->SetParent(transform(), true);
    // Remembered so that OnFlightLanded can hide the frame; it stays empty when nothing flew.
    flownFrame_ = frame;
    // With no picture to aim at, the target is the frame's own position, so it changes size and
    // turns without travelling.
    glm::vec3 slot = m_ReferenceImage ? m_ReferenceImage->transform()->Position() : frame->Position();
    flight_ = gameObject()->OwnerWorld().Service<fe::TweenManager>().CreateSequence();
    // All parts start at 0 and run side by side. The ending hangs on the 0.3 s fade, not on the
    // 0.4 s move.
    flight_.Insert(0.0f, fe::TweenMove(frame, slot, 0.4f))
        .Insert(0.0f, fe::TweenScale(frame, 1.0f, 0.3f))
        .Insert(0.0f, fe::TweenPunchRotation(frame, {0.0f, 0.0f, -5.0f}, 0.3f, 1, 1.0f))
        .Insert(0.0f, fe::TweenSize(frame, kSlotSize, 0.3f));
    if (m_ReferenceCanvasGroup)
        flight_.Insert(0.0f, fe::TweenAlpha(m_ReferenceCanvasGroup.Get(), 1.0f, 0.3f).OnComplete(landed));
    else
        flight_.InsertCallback(0.3f, landed);
}

void UITargetReference::OnFlightLanded() {
    // The picture comes on and the frame goes off in the same call, so the slot is not left empty
    // between them.
    if (m_ReferenceImage) m_ReferenceImage->gameObject()->SetActive(true);
    if (flownFrame_) flownFrame_->gameObject()->SetActive(false);
    TakeInput(true);
}

void UITargetReference::PhotoGalleryActive(bool isActive) {
    if (m_ReferenceCanvasGroup) m_ReferenceCanvasGroup->SetAlpha(isActive ? 0.0f : 1.0f);
}

// --- zoom

void UITargetReference::Zoom() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    // A toggle made while the last one still moves must not have that one finish on top of it.
    auto& tweens = gameObject()->OwnerWorld().Service<fe::TweenManager>();
    // ZoomOut leaves callbacks that hide the backdrop and clip the picture again; arriving after a
    // new ZoomIn, they would spoil the zoomed view.
    if (m_ReferenceImage) tweens.KillTarget(m_ReferenceImage->transform());
    if (m_Background) tweens.KillTarget(m_Background.Get());
    if (m_CloseButton) tweens.KillTarget(m_CloseButton->transform());
    if (isZoom)
        ZoomOut();
    else
        ZoomIn();
}

void UITargetReference::ClipPicture(bool clipped) {
    if (m_ReferenceBackground) m_ReferenceBackground->SetEnabled(clipped);
    if (!m_ReferenceMask) return;
    // The mask's image and the Mask component on the same object are switched together, so neither
    // the shape nor the clipping stays behind alone.
    m_ReferenceMask->SetEnabled(clipped);
    if (auto* mask = m_ReferenceMask->gameObject()->GetComponent<fe::Mask>()) mask->SetEnabled(clipped);
}

void UITargetReference::ZoomIn() {
    isZoom = true;
    if (m_Background) m_Background->gameObject()->SetActive(true);
    // Clipping ends before the picture moves, or the mask would cut it off as it leaves the slot.
    ClipPicture(false);
    if (m_CloseButton) {
        m_CloseButton->transform()->SetLocalScale(glm::vec3(0.0f));
        fe::TweenScale(m_CloseButton->transform(), 1.0f, 0.2f);
    }
    if (m_Background) fe::TweenAlpha(m_Background.Get(), 0.5f, 0.2f);
    if (m_ReferenceImage) {
        fe::Transform* picture = m_ReferenceImage->transform();
        // Without a zoom point the picture simply grows where it is.
        if (m_ZoomTransform)
            fe::TweenMove(picture, m_ZoomTransform->Position(), 0.2f).SetEase(fe::Ease::OutQuad);
        fe::TweenScale(picture, zoomScale, 0.3f).SetEase(fe::Ease::OutQuad);
    }
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ButtonEvent(ButtonName::PHOTO_ZOOM_REFERENCE);
}

void UITargetReference::ZoomOut() {
    isZoom = false;
    fe::Ref<UITargetReference> self = this;
    if (m_CloseButton) {
        // A zoom-in cut short may have left the button half grown, so it is set to full size
        // before shrinking.
        m_CloseButton->transform()->SetLocalScale(glm::vec3(1.0f));
        fe::TweenScale(m_CloseButton->transform(), 0.0f, 0.2f);
    }
    if (m_Background) {
        fe::Ref<fe::GameObject> backdrop = m_Background->gameObject();
        // The backdrop is switched off only after it has faded, at 0.1 s; ZoomIn switches it on
        // again before fading it in.
        fe::TweenAlpha(m_Background.Get(), 0.0f, 0.1f).OnComplete([backdrop] {
            if (backdrop) backdrop->SetActive(false);
        });
    }
    if (m_ReferenceImage) {
        fe::Transform* picture = m_ReferenceImage->transform();
        fe::TweenScale(picture, 1.0f, 0.3f).SetEase(fe::Ease::OutBack);
        // Local zero is the picture's resting place in its slot. Clipping returns only when the
        // move ends at 0.3 s, since masking earlier would cut the picture while it is still
        // outside.
        fe::TweenLocalMove(picture, glm::vec3(0.0f), 0.3f).OnComplete([self] {
            if (self) self->ClipPicture(true);
        });
    }
}

} // namespace frostova
