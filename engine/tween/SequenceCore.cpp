/*
 * Keeps the steps sorted by start time and turns the sequence's eased progress into a timeline
 * position, from which each step gets its local time. Placing steps fills the list and grows the
 * duration. DriveTo compares the new position with the last one to choose between playing forwards
 * and backwards. Restarting a loop and rewinding both go through RewindSteps, which also returns
 * the position to zero.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace fe {

namespace {

// A step's callbacks and values only; it must not fire on its own or reach the manager again.
class CallbackStep final : public TweenCore {
public:
    explicit CallbackStep(Callback callback) : TweenCore(0.0f, Ease::Linear) {
        // The callback rides on a zero-length tween, so it is placed and driven like any other
        // step.
        onComplete = std::move(callback);
    }

protected:
    void Apply(float) override {}
};

} // namespace

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> step) {
    if (!step) return false;
    if (step.get() == this || step->nested || step->started || step->killed) {
        Log::Error("a tween can join a sequence only once and before it has started");
        return false;
    }
    // The step's total length must be settled now, because Place sizes the timeline from it.
    if (step->loops < 0 || step->speedBased) {
        Log::Error("a tween in a sequence needs a known length: no endless loops, no speed-based duration");
        return false;
    }
    // The mark makes a second insertion of the same tween fail the check above.
    step->nested = true;
    step->paused = false;
    Place(at, std::move(step));
    return true;
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    auto step = std::make_shared<CallbackStep>(std::move(callback));
    step->nested = true;
    Place(at, std::move(step));
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> step) {
    at = std::max(0.0, at);
    // A 2 s step at 3 makes the timeline at least 5 s long. This must come before the step is
    // moved from below.
    Extend(at + step->TotalDuration());
    // Lands after steps with an equal start, so two callbacks at the same time keep the order they
    // were added in.
    auto pos = std::upper_bound(steps_.begin(), steps_.end(), at,
                                [](double t, const Step& s) { return t < s.start; });
    steps_.insert(pos, Step{at, std::move(step)});
    lastStart_ = at;
}

void SequenceCore::Prepend(double seconds) {
    if (seconds <= 0.0) return;
    for (auto& s : steps_)
        s.start += seconds;
    duration += seconds;
    // Moves along with the steps, so a later Join still meets the last one.
    lastStart_ += seconds;
}

void SequenceCore::Apply(float e) {
    // An overshooting ease such as OutBack leaves [0, 1], and the clamp keeps the timeline within
    // its ends.
    DriveTo(std::clamp(static_cast<double>(e), 0.0, 1.0) * duration);
}

void SequenceCore::DriveTo(double s) {
    // Progress comes in as a float, so s can fall a hair short of a step's start; the step is then
    // driven at local time 0.
    constexpr double kSlack = 1e-5;
    bool forward = s >= inner_;
    inner_ = s;
    if (forward) {
        // A step's callback can kill this sequence, so the flag is checked before each step.
        for (std::size_t i = 0; i < steps_.size() && !killed; ++i) {
            Step& step = steps_[i];
            if (step.start > s + kSlack) break;
            TweenCore& t = *step.tween;
            if (t.killed) continue;
            if (t.TargetDead()) {
                t.Abandon();
                continue;
            }
            // Steps already passed are driven too, so a long frame cannot skip one: a 2 s step at
            // 1 gets local time 2 when s is 5.
            t.MoveTo(std::clamp(s - step.start, 0.0, t.TotalDuration()));
        }
        return;
    }
    // Going back, the latest steps are undone first, so overlapping changes unwind in reverse
    // order.
    for (std::size_t i = steps_.size(); i-- > 0 && !killed;) {
        Step& step = steps_[i];
        TweenCore& t = *step.tween;
        if (t.killed) continue;
        if (t.TargetDead()) {
            t.Abandon();
            continue;
        }
        if (s <= step.start)
            t.Rewind();
        else
            t.MoveTo(std::min(s - step.start, t.TotalDuration()));
    }
}

void SequenceCore::RestartLoop(int) {
    RewindSteps();
}

void SequenceCore::Rewind() {
    RewindSteps();
    ResetClock();
}

void SequenceCore::RewindSteps() {
    // Latest steps first, so each one restores the value the one before it had found.
    for (std::size_t i = steps_.size(); i-- > 0;) {
        TweenCore& t = *steps_[i].tween;
        // A step whose target died is abandoned, as rewinding it would write to the dead object.
        if (t.TargetDead())
            t.Abandon();
        else if (!t.killed)
            t.Rewind();
    }
    // From zero the next drive counts as forward.
    inner_ = 0.0;
}

} // namespace fe
