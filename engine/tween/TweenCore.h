#pragma once
// The animator behind every tween handle: timing (delay, loops, yoyo, ease), callbacks and the target
// whose death ends it. Subclasses only say how to capture their start and how to apply eased progress;
// the TweenManager steps top-level ones and a sequence steps the ones nested in it.

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace fe {

class Object;

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(float duration, Ease ease = kDefaultEase) : duration(duration), ease(ease) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Moves to time `t` (seconds since creation, delay included). Forward moves run the callbacks of
    // everything they cross; backward moves (a yoyo sequence playing back) only set values.
    void MoveTo(double t);
    // Back to time 0 with the start values applied (a restarting sequence replays its steps).
    virtual void Rewind();
    // Jumps to the end state of the last loop (of the current loop when looping forever), running the
    // callbacks on the way, then ends.
    void Complete();
    // Ends without touching the value or running callbacks.
    void Abandon();

    // Delay plus every loop; infinite when looping forever.
    double TotalDuration() const;
    bool TargetDead() const { return targetAlive && !*targetAlive; }
    bool HasTarget(const Object* object) const { return target && target == object && !TargetDead(); }

    // Swaps start and end so the value runs from the given end back to where it is now.
    virtual void MakeFrom() {}
    // Only plain value tweens know their distance before they start.
    virtual bool SupportsSpeedBased() const { return false; }

    // --- settings
    double delay = 0.0;
    double duration;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease;
    bool relative = false;
    bool speedBased = false; // `duration` holds a speed until the tween starts
    const Object* target = nullptr;
    std::shared_ptr<bool> targetAlive;
    std::string id;
    Callback onStart, onUpdate, onStepComplete, onComplete;

    // --- state
    double elapsed = 0.0;
    int loopsDone = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;   // no more updates
    bool silenced = false; // no more callbacks
    bool paused = false;
    bool nested = false; // driven by a sequence

protected:
    // Captures start values when the tween first starts (after its delay).
    virtual void Startup() {}
    // Sets the value for eased progress `e` (0 start, 1 end; may overshoot).
    virtual void Apply(float e) = 0;
    // Called between two restart loops; plain tweens just go back to the start value.
    virtual void RestartLoop(int nextLoop) { ApplyLoop(nextLoop, 0.0); }
    void ApplyLoop(int loop, double u);
    void ResetClock() {
        elapsed = 0.0;
        loopsDone = 0;
        complete = false;
    }

private:
    void Forward(double t);
    void Backward(double t);
    // Loops completed at `pos` seconds after the delay; `slack` absorbs float sums of frame times.
    int LoopsDoneAt(double pos, double slack) const;
    void Finish();
    void Fire(const Callback& callback) {
        if (callback && !silenced) callback();
    }
};

} // namespace fe
