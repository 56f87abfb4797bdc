#pragma once
// The chainable options shared by Tween and Sequence; each setter returns the handle's own type, so
// `TweenScale(t, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(...)` and
// `CreateSequence().SetLoops(3, LoopType::Yoyo).Append(...)` both read naturally.
// Configure a tween before its first frame, and before adding it to a sequence.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string>

namespace fe {

class Object;

template <class Self>
class BasicTween : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease);
    // Waits this long before the first loop only.
    Self& SetDelay(float seconds);
    // `count` loops in all; -1 loops forever. Yoyo plays every second loop backwards.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the value found when the tween starts.
    Self& SetRelative(bool relative = true);
    // The duration given was a speed (units, or degrees, per second); the real one follows from the distance.
    Self& SetSpeedBased(bool speedBased = true);
    // Runs from the given end value to the current one; sets the given value at once. Call it last.
    Self& From();
    // The tween ends silently when this object dies; KillTarget finds it by this object.
    Self& SetTarget(const Object* target);
    Self& SetId(std::string id);

    Self& OnStart(std::function<void()> callback);        // once, when the delay is over
    Self& OnUpdate(std::function<void()> callback);       // every frame it moves
    Self& OnStepComplete(std::function<void()> callback); // every finished loop
    Self& OnComplete(std::function<void()> callback);     // after the last loop

private:
    Self& This() { return static_cast<Self&>(*this); }
};

class Tween;
class Sequence;
extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

} // namespace fe
