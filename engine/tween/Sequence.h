#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, played and looped as one tween.
// Append places a step after everything so far; Join runs a step alongside the one added last (the next
// Append waits for the longer of the two); Insert places a step at a time from the sequence's start.
// Build a sequence before its first frame; its steps must not loop forever or be speed-based.

#include "engine/tween/BasicTween.h"
#include "engine/tween/SequenceCore.h"

#include <functional>
#include <memory>

namespace fe {

class Sequence final : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceCore> core) : BasicTween(std::move(core)) {}

    // Steps are tweens or other sequences.
    Sequence& Append(const TweenHandle& step);
    Sequence& Join(const TweenHandle& step);
    Sequence& Insert(float at, const TweenHandle& step);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    // The sequence while it can still be built, else null (with an error logged once it ran).
    std::shared_ptr<SequenceCore> Building() const;
};

} // namespace fe
