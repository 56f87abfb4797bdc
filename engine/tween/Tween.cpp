/*
 * Implements the chained options and controls on a weakly held core. Each setter changes the core
 * only while Live() finds it and returns the same handle either way, so a chain can go on after
 * the tween has ended. Settings the core relies on once running, such as the delay, are refused
 * after the start.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"

namespace fe {

// The strong pointer returned keeps the core alive for the caller's whole statement or block, even
// if a callback ends the tween.
std::shared_ptr<TweenCore> Tween::Live() const {
    auto core = core_.lock();
    return core && !core->killed ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Live()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The core subtracts the delay from its clock on every step, so changing it after the start
    // would make the value jump.
    if (auto c = Live(); c && !c->started) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto c = Live()) {
        // Any negative count becomes -1, meaning forever, and 0 becomes 1: -5 gives -1, 0 gives 1,
        // 3 stays 3.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Live()) c->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // `duration` is read as a speed only until the start, so switching later would have no
    // meaning.
    if (auto c = Live(); c && !c->started && c->SupportsSpeedBased()) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::From() {
    if (auto c = Live(); c && !c->started) c->MakeFrom();
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (auto c = Live()) {
        c->target = target;
        // The shared flag can still be read after the object is gone, which the raw pointer does
        // not allow. With a null target there is no flag, and the tween never counts as having a
        // dead target.
        c->targetAlive = target ? target->AliveFlag() : nullptr;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto c = Live()) c->id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Live()) c->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Live()) c->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = Live(); // kept alive while its completion callbacks run
    // A nested tween belongs to its sequence's timeline and cannot be ended from here.
    if (!c || c->nested) return;
    if (complete)
        c->Complete();
    else
        c->Abandon();
}

void Tween::Pause() {
    if (auto c = Live()) c->paused = true;
}

void Tween::Play() {
    if (auto c = Live()) c->paused = false;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    auto c = Live();
    return c && !c->paused;
}

float Tween::Duration(bool includeLoops) const {
    // Locks directly and skips Live(), so a killed tween still answers until its core is freed.
    auto c = core_.lock();
    if (!c) return 0.0f;
    return static_cast<float>(includeLoops ? c->TotalDuration() : c->duration);
}

float Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->elapsed) : 0.0f;
}

} // namespace fe
