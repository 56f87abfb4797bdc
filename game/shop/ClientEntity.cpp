/*
 * Walks a client through the queue and plays its gestures. MoveForward starts a routine that
 * waits, lowers queuePointIndex and tweens to that point; the end of the tween calls OnArrive,
 * which idles at a waiting spot or, at the counter, greets and raises the shop's order event.
 * Reaction stands apart from this path and needs no queue.
 */
#include "game/shop/ClientEntity.h"

#include "game/services/SettingsManager.h"
#include "game/shop/ClientQueueManager.h"
#include "game/shop/ShopManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

namespace frostova {

void ClientEntity::Awake() {
    if (thumbnailHolder) thumbnailHolder->gameObject()->SetActive(false);
    if (dialogHolder) dialogHolder->gameObject()->SetActive(false);
}

// Resets the world rotation each frame, which cancels whatever turn the holders inherit from the
// body. It starts with Reaction, which sets alignThumbnail.
void ClientEntity::LateUpdate() {
    if (!alignThumbnail) return;
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    if (thumbnailHolder) thumbnailHolder->SetRotation(upright);
    if (dialogHolder) dialogHolder->SetRotation(upright);
}

// The walk's completion callback captures this, so its tween must not outlive the client.
void ClientEntity::OnDestroy() {
    if (auto* tweens = gameObject()->OwnerWorld().FindService<fe::TweenManager>())
        tweens->KillTarget(transform());
}

// The list must not be empty; the callers check that first.
template <class T>
const T& ClientEntity::Pick(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(
        gameObject()->OwnerWorld().Rng().Range(0, static_cast<int>(list.size())))];
}

// --- animator

void ClientEntity::Idle() {
    if (anim) anim->SetTrigger("Idle");
}

void ClientEntity::Walk() {
    if (anim) anim->SetTrigger("Walk");
}

void ClientEntity::Greet() {
    // The upper bound is left out: a count of 3 draws from 1 to 3, giving Gesture_01 to
    // Gesture_03.
    int n = gameObject()->OwnerWorld().Rng().Range(1, greetAnimCount + 1);
    if (anim) anim->SetTrigger("Gesture_0" + std::to_string(n));
    if (_audioClips.empty() || !_audioSource) return;
    // Drawn even when muted, so a seeded run plays the same way with sound on or off.
    const fe::AudioClipPtr& clip = Pick(_audioClips);
    if (!SettingsManager::SFX()) return;
    _audioSource->SetClip(clip);
    _audioSource->Play();
}

void ClientEntity::Reaction(bool isHappy) {
    alignThumbnail = true;
    if (dialogHolder) dialogHolder->gameObject()->SetActive(true);
    const auto& clips = isHappy ? happyReactionClips : sadReactionClips;
    const auto& lines = isHappy ? happyReactions : sadReactions;
    if (anim && !clips.empty()) anim->Play(Pick(clips));
    if (reactionText && !lines.empty()) reactionText->SetText(Pick(lines));
}

// --- walking

void ClientEntity::MoveForward(float delay) {
    StartRoutine(_MoveForward(delay));
}

fe::Routine ClientEntity::_MoveForward(float delay) {
    co_await fe::Wait(delay);
    // Lowered only after the wait, and never below 0, the counter.
    if (queuePointIndex > 0) --queuePointIndex;
    ClientQueueManager* queue = ClientQueueManager::instance;
    if (!queue || queuePointIndex >= static_cast<int>(queue->points.size())) co_return;
    if (fe::Transform* point = queue->points[static_cast<std::size_t>(queuePointIndex)].Get())
        MoveToPoint(point->Position());
}

void ClientEntity::MoveToPoint(glm::vec3 targetPosition) {
    Walk();
    fe::Transform* t = transform();
    // Speed based, so moveSpeed stands where a duration would: 10 units at speed 5 take 2 seconds.
    fe::TweenMove(t, targetPosition, moveSpeed).SetSpeedBased().SetEase(fe::Ease::Linear).OnComplete([this] {
        OnArrive();
    });
    // Turned on the ground plane only: a client never leans into a slope.
    glm::vec3 way = targetPosition - t->Position();
    way.y = 0.0f;
    // A zero vector cannot be normalized; the client keeps its facing while the move tween still
    // runs to OnArrive.
    if (glm::length(way) < 1e-4f) return;
    lookTween_ = fe::TweenRotate(t, glm::quatLookAt(glm::normalize(way), glm::vec3(0.0f, 1.0f, 0.0f)), 0.3f);
}

void ClientEntity::OnArrive() {
    // On a short walk the turn may still be running and would fight the turn back to the point's
    // own facing.
    lookTween_.Kill();
    fe::TweenLocalRotate(transform(), glm::vec3(0.0f), 0.3f, fe::RotateMode::Shortest);
    if (queuePointIndex != 0) {
        Idle();
        return;
    }
    Greet();
    if (ShopManager::instance) ShopManager::instance->OnOrderPlacedEvent.Raise(this);
}

} // namespace frostova
