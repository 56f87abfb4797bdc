/*
 * Holds pending calls in one list that Tick goes through. Cancelling only sets a flag, and flagged
 * entries leave the list at the end of Tick, so a running call may cancel or schedule others.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace fe {

void DelayedCalls::Schedule(const Object* owner, Key key, std::function<void()> call, float seconds) {
    // Without an owner the flag stays empty and Tick skips the alive check.
    calls_.push_back({owner, owner ? owner->AliveFlag() : std::shared_ptr<bool>(), std::move(key),
                      std::move(call), clock_.time + seconds, clock_.frameCount});
}

void DelayedCalls::Cancel(const Object* owner, const Key& key) {
    for (auto& c : calls_)
        if (c.owner == owner && c.key == key) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Object* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Object* owner, const Key& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.key == key; });
}

void DelayedCalls::Tick() {
    // Calls scheduled while ticking are appended and checked next frame at the earliest.
    std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // c may dangle once call() has made the vector grow, so nothing reads it afterwards.
        Call& c = calls_[i];
        if (c.cancelled) continue;
        auto alive = c.ownerAlive.lock();
        if (c.owner && (!alive || !*alive)) {
            c.cancelled = true;
            continue;
        }
        // Even a delay of 0 waits for a later frame than the one it was scheduled in.
        if (clock_.frameCount > c.scheduledFrame && TimeReached(clock_.time, c.dueAt)) {
            // Marked first, so IsPending no longer counts this entry inside the call, and a call
            // that schedules itself again gets a fresh one.
            c.cancelled = true;
            auto call = std::move(c.call); // the list may grow while it runs
            call();
        }
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
                 calls_.end());
}

} // namespace fe
