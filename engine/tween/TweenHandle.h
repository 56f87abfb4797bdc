#pragma once
// What tween and sequence handles share: a weak reference to the animator, its controls and queries.
// A handle only watches its tween, so every call is safe after the tween has ended and does nothing.
// Once a tween is inside a sequence the sequence drives it, and its own Kill/Pause/Play do nothing.

#include "engine/tween/TweenCore.h"

#include <memory>

namespace fe {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // With `complete` it first jumps to its end state (the end of the current loop when looping
    // forever) and runs the callbacks on the way.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Still running (possibly paused or waiting for its delay, or inside a running sequence).
    bool IsActive() const;
    bool IsPlaying() const;
    // One loop, or delay plus every loop (infinite when looping forever).
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;

    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

protected:
    // The animator while it is still running, else null.
    std::shared_ptr<TweenCore> Live() const;

    std::weak_ptr<TweenCore> core_;
};

} // namespace fe
