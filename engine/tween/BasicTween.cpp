/*
 * Each setter asks Live() for the animator behind the handle, writes its option there and returns
 * the handle so calls can be chained. When Live() gives null, the call changes nothing and the
 * chain goes on. Delay, speed and From are also ignored once the tween has started.
 */
#include "engine/tween/BasicTween.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace fe {

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
    if (auto c = Live()) c->ease = ease;
    return This();
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
    if (auto c = Live(); c && !c->started) c->delay = std::max(0.0f, seconds);
    return This();
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int count, LoopType type) {
    if (auto c = Live()) {
        // Any negative count becomes -1, the mark for endless, and 0 is raised to one loop.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return This();
}

template <class Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
    if (auto c = Live()) c->relative = relative;
    return This();
}

template <class Self>
Self& BasicTween<Self>::SetSpeedBased(bool speedBased) {
    // An animator that does not support speeds keeps its duration as given.
    if (auto c = Live(); c && !c->started && c->SupportsSpeedBased()) c->speedBased = speedBased;
    return This();
}

template <class Self>
Self& BasicTween<Self>::From() {
    if (auto c = Live(); c && !c->started) c->MakeFrom();
    return This();
}

template <class Self>
Self& BasicTween<Self>::SetTarget(const Object* target) {
    if (auto c = Live()) {
        c->target = target;
        // Flag and pointer are replaced together so they describe the same object; a null target
        // clears both.
        c->targetAlive = target ? target->AliveFlag() : nullptr;
    }
    return This();
}

template <class Self>
Self& BasicTween<Self>::SetId(std::string id) {
    if (auto c = Live()) c->id = std::move(id);
    return This();
}

template <class Self>
Self& BasicTween<Self>::OnStart(std::function<void()> callback) {
    if (auto c = Live()) c->onStart = std::move(callback);
    return This();
}

template <class Self>
Self& BasicTween<Self>::OnUpdate(std::function<void()> callback) {
    if (auto c = Live()) c->onUpdate = std::move(callback);
    return This();
}

template <class Self>
Self& BasicTween<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onStepComplete = std::move(callback);
    return This();
}

template <class Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onComplete = std::move(callback);
    return This();
}

// The header declares these two instances extern, so the definitions above must be instantiated
// here. Another handle type needs its own line in both places.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

} // namespace fe
