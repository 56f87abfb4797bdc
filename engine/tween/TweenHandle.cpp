/*
 * Controls and queries a core through a weak reference. Controls go through Live() and so ignore
 * killed tweens, while Duration and Elapsed only need the core to exist.
 */
#include "engine/tween/TweenHandle.h"

namespace fe {

std::shared_ptr<TweenCore> TweenHandle::Live() const {
    auto core = core_.lock();
    return core && !core->killed ? core : nullptr;
}

void TweenHandle::Kill(bool complete) {
    auto c = Live(); // kept alive while its completion callbacks run
    if (!c || c->nested) return;
    if (complete)
        c->Complete();
    else
        c->Abandon();
}

void TweenHandle::Pause() {
    if (auto c = Live()) c->paused = true;
}

void TweenHandle::Play() {
    if (auto c = Live()) c->paused = false;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto c = Live();
    return c && !c->paused;
}

float TweenHandle::Duration(bool includeLoops) const {
    // A killed core can still be read here until its last owner lets go; after that the result is
    // 0.
    auto c = core_.lock();
    if (!c) return 0.0f;
    return static_cast<float>(includeLoops ? c->TotalDuration() : c->duration);
}

float TweenHandle::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->elapsed) : 0.0f;
}

} // namespace fe
