#pragma once
// A handle to a running tween or sequence. Setters chain (`TweenScale(t, 1, 0.5f).SetEase(Ease::OutBack)`)
// and every call is safe after the tween has ended: the handle only watches it, so calls on an ended
// tween do nothing. Configure a tween before its first frame, and before adding it to a sequence;
// once in a sequence it is driven by the sequence and its own Kill/Pause/Play do nothing.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string>

namespace fe {

class Object;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // Waits this long before the first loop only.
    Tween& SetDelay(float seconds);
    // `count` loops in all; -1 loops forever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the value found when the tween starts.
    Tween& SetRelative(bool relative = true);
    // The duration given was a speed (units, or degrees, per second); the real one follows from the distance.
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs from the given end value to the current one; sets the given value at once. Call it last.
    Tween& From();
    // The tween ends silently when this object dies; KillTarget finds it by this object.
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id);

    Tween& OnStart(std::function<void()> callback);        // once, when the delay is over
    Tween& OnUpdate(std::function<void()> callback);       // every frame it moves
    Tween& OnStepComplete(std::function<void()> callback); // every finished loop
    Tween& OnComplete(std::function<void()> callback);     // after the last loop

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
