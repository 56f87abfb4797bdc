#pragma once
// The animator behind a Sequence: nested tweens and callbacks placed on a timeline, driven from the
// sequence's own (eased, looping) time. A step starts when the timeline reaches it, so it picks up the
// value the steps before it left.

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace fe {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0f, Ease::Linear) {}

    // Places a step at `at` seconds; returns false (and logs) for a step that cannot be nested.
    bool Insert(double at, std::shared_ptr<TweenCore> step);
    void InsertCallback(double at, Callback callback);
    // Shifts every step later.
    void Prepend(double seconds);
    // Makes the timeline at least this long (trailing intervals).
    void Extend(double seconds) { duration = std::max(duration, seconds); }
    double LastStart() const { return lastStart_; }

    void Rewind() override;

protected:
    void Apply(float e) override;
    void RestartLoop(int nextLoop) override;

private:
    struct Step {
        double start;
        std::shared_ptr<TweenCore> tween;
    };
    void DriveTo(double s);
    void RewindSteps();
    void Place(double at, std::shared_ptr<TweenCore> step);

    std::vector<Step> steps_; // ordered by start time, insertion order among equals
    double inner_ = 0.0;      // timeline position last driven to
    double lastStart_ = 0.0;
};

} // namespace fe
