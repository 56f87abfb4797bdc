/*
 * Maps an absolute time to a loop number and an eased progress, which the subclass applies. MoveTo
 * goes Forward, which starts the tween, crosses loops and fires callbacks, or Backward, which only
 * sets values. Callbacks may end the tween, so Forward checks the flags again before going on.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fe {

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

int TweenCore::LoopsDoneAt(double pos, double slack) const {
    int limit = loops < 0 ? std::numeric_limits<int>::max() : loops;
    if (duration <= 0.0) {
        // Going backward (no slack), a zero-length tween at its start has no loops done; going
        // forward it is finished at once.
        if (slack == 0.0 && pos <= 0.0) return 0;
        return loops < 0 ? 1 : loops; // a zero-length loop forever just holds its end
    }
    double n = std::floor((pos + slack) / duration);
    if (n <= 0.0) return 0;
    // The limit is compared as a double before the cast, so the infinite time from Complete()
    // cannot overflow the int.
    return n >= limit ? limit : static_cast<int>(n);
}

void TweenCore::ApplyLoop(int loop, double u) {
    // Loops count from 0, so odd ones run back: progress 0.25 in loop 1 is eased as 0.75.
    bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(EaseValue(ease, static_cast<float>(backward ? 1.0 - u : u)));
}

void TweenCore::MoveTo(double t) {
    if (killed) return;
    double previous = elapsed;
    elapsed = t;
    if (t >= previous)
        Forward(t);
    else
        Backward(t);
}

void TweenCore::Forward(double t) {
    if (complete) return;
    if (!started) {
        // Start values are not captured until the delay has passed, so changes made while waiting
        // are picked up.
        if (!TimeReached(t, delay)) return;
        started = true;
        Startup();
        Fire(onStart);
        if (killed || complete) return; // killed or completed from its own start callback
    }
    double pos = std::max(0.0, t - delay);
    int target = LoopsDoneAt(pos, kTimeSlack);
    // A long step ends each crossed loop in turn. With duration 1, three loops and a position of
    // 2.5, loops 0 and 1 finish here, then loop 2 is set to 0.5.
    while (loopsDone < target) {
        int loop = loopsDone++;
        if (loops >= 0 && loopsDone >= loops) {
            Finish();
            return;
        }
        ApplyLoop(loop, 1.0);
        Fire(onStepComplete);
        if (killed || complete) return;
        if (loopType == LoopType::Restart) RestartLoop(loopsDone);
    }
    // Slack can count a loop slightly early, leaving a small negative remainder that the clamp
    // lifts to 0.
    double local = duration > 0.0 ? std::clamp((pos - loopsDone * duration) / duration, 0.0, 1.0) : 1.0;
    ApplyLoop(loopsDone, local);
    Fire(onUpdate);
}

void TweenCore::Finish() {
    complete = true;
    ApplyLoop(loops - 1, 1.0);
    if (!nested) killed = true; // after the last values are set: a sequence still lands its steps
    Fire(onUpdate);
    Fire(onStepComplete);
    Fire(onComplete);
}

void TweenCore::Backward(double t) {
    // Lets a finished nested tween play forward again.
    complete = false;
    if (!started) return;
    double pos = t - delay;
    if (pos <= 0.0) {
        loopsDone = 0;
        ApplyLoop(0, 0.0);
        return;
    }
    loopsDone = LoopsDoneAt(pos, 0.0);
    if (loops >= 0 && loopsDone >= loops) {
        loopsDone = loops;
        complete = true;
        ApplyLoop(loops - 1, 1.0);
        return;
    }
    double local = duration > 0.0 ? std::clamp((pos - loopsDone * duration) / duration, 0.0, 1.0) : 0.0;
    ApplyLoop(loopsDone, local);
}

void TweenCore::Rewind() {
    // `started` stays set, so a replay reuses the captured start values and does not fire onStart
    // again.
    ResetClock();
    if (started) ApplyLoop(0, 0.0);
}

void TweenCore::Complete() {
    if (killed) return;
    if (TargetDead()) {
        Abandon();
        return;
    }
    if (!complete) {
        // Makes the current loop the last: with 4 loops done the limit becomes 5, so the infinite
        // move can finish.
        if (loops < 0) loops = loopsDone + 1;
        paused = false;
        MoveTo(std::numeric_limits<double>::infinity());
    }
    killed = true;
}

void TweenCore::Abandon() {
    killed = true;
    silenced = true;
}

} // namespace fe
