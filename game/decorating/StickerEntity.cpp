/*
 * Animates one topping and passes its selection to the cake. Two hub events drive it: the sticker
 * selection runs OnSelect, and the end of photo mode switches the object off. The bob moves the
 * holder while punch, shrink and lift move the object's own transform, so the two targets have to
 * be stopped separately.
 */
#include "game/decorating/StickerEntity.h"

#include "game/core/GameFlowManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

void StickerEntity::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnStickerSelectEvent.Subscribe(this, &StickerEntity::OnSelect);
        flow->OnPhotoModeEndEvent.Subscribe(this, &StickerEntity::OnPhotoModeComplete);
    }
}

void StickerEntity::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnStickerSelectEvent.Unsubscribe(this, &StickerEntity::OnSelect);
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &StickerEntity::OnPhotoModeComplete);
    }
    StopAnimations(holder.Get(), false);
    StopAnimations(transform(), false);
}

void StickerEntity::StopAnimations(fe::Transform* target, bool complete) {
    if (target) gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(target, complete);
}

void StickerEntity::ToggleVisual(bool state) {
    if (holder) holder->gameObject()->SetActive(state);
}

// Bobs without end between the height found at the call and 0.008 above it, so the holder has to
// be at rest when this is called.
void StickerEntity::Bob() {
    if (!holder) return;
    fe::TweenLocalMoveAxis(holder.Get(), fe::Axis::Y, holder->LocalPosition().y + 0.008f, 0.5f)
        .SetDelay(static_cast<float>(index) * 0.1f)
        .SetEase(fe::Ease::InOutSine)
        .SetLoops(-1, fe::LoopType::Yoyo);
}

void StickerEntity::OnSelect() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Selection);
    StopAnimations(holder.Get(), false);
    // A drop-in still running lands now; landing starts the bob, so stop the body again after it.
    StopAnimations(transform(), true);
    StopAnimations(holder.Get(), false);
    // Copied so that the callback needs nothing from this object; the hub and the cake are looked
    // up again when the punch ends.
    int number = index;
    fe::TweenPunchScale(transform(), glm::vec3(0.02f), 0.2f, 10, 1.0f).OnComplete([number] {
        GameFlowManager* flow = GameFlowManager::instance;
        if (flow && flow->CakeEntity) flow->CakeEntity->OnStickerSelect(number);
    });
}

void StickerEntity::Hide() {
    // The object stays active until its lift ends, so its collider goes off first.
    if (auto* collider = gameObject()->GetComponent<fe::SphereCollider>()) collider->SetEnabled(false);
    StopAnimations(holder.Get(), false);
    StopAnimations(transform(), false);
    fe::TweenScale(transform(), 0.7f, 0.2f);
    fe::Ref<fe::GameObject> self = gameObject();
    // The shrink starts at once but the lift is staggered: index 3 rises from 0.3 to 0.9 s.
    fe::TweenLocalMoveAxis(transform(), fe::Axis::Y, transform()->LocalPosition().y + 3.0f, 0.6f)
        .SetDelay(static_cast<float>(index) * 0.1f)
        .SetEase(fe::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

void StickerEntity::OnPhotoModeComplete() {
    gameObject()->SetActive(false);
}

} // namespace frostova
