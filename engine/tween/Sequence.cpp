/*
 * Passes each building call on to the SequenceCore, once Building() has found it live and not yet
 * started. Otherwise the step is dropped and the chain still returns the handle.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

namespace fe {

std::shared_ptr<SequenceCore> Sequence::Building() const {
    auto core = std::static_pointer_cast<SequenceCore>(Live());
    if (core && core->started) {
        Log::Error("a sequence cannot take new steps once it has started");
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Append(const TweenHandle& step) {
    // The duration so far is the end of the timeline, trailing intervals included.
    if (auto s = Building()) s->Insert(s->duration, step.Core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& step) {
    // Uses the step placed last, not the latest in time: after appending 2 s and then 1 s, a
    // joined step starts at 2.
    if (auto s = Building()) s->Insert(s->LastStart(), step.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& step) {
    if (auto s = Building()) s->Insert(at, step.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval only lengthens the timeline and is no step, so a Join after it still lines up
    // with the last step.
    if (auto s = Building()) s->Extend(s->duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = Building()) s->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Building()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto s = Building()) s->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace fe
