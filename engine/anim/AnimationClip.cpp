/*
 * Fills a clip with channels. Keyed and procedural motion both end up as a function of time, so
 * whoever plays the clip reads them the same way, and each builder passes its channel to Add
 * together with the length it needs.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace fe {

void AnimationClip::Add(AnimationChannel channel, float duration) {
    // Channels only ever lengthen the clip: adding a 3 s curve to a 2 s clip makes it 3 s.
    length_ = std::max(length_, duration);
    channels_.push_back(std::move(channel));
}

AnimationClip& AnimationClip::Curve(std::string path, TransformProperty property, AnimationCurve curve,
                                    bool additive) {
    // Read before the curve is moved into the lambda below.
    float duration = curve.Duration();
    Add({std::move(path), property, {}, [c = std::move(curve)](float t) { return c.Evaluate(t); }, additive},
        duration);
    return *this;
}

AnimationClip& AnimationClip::Procedural(std::string path, TransformProperty property,
                                         AnimationChannel::Source source, bool additive) {
    Add({std::move(path), property, {}, std::move(source), additive}, 0.0f);
    return *this;
}

AnimationClip& AnimationClip::FloatCurve(AnimationChannel::Setter setter, AnimationCurve curve) {
    float duration = curve.Duration();
    Add({{},
         std::nullopt,
         std::move(setter),
         [c = std::move(curve)](float t) { return c.Evaluate(t); },
         false},
        duration);
    return *this;
}

AnimationClip& AnimationClip::FloatProcedural(AnimationChannel::Setter setter,
                                              AnimationChannel::Source source) {
    Add({{}, std::nullopt, std::move(setter), std::move(source), false}, 0.0f);
    return *this;
}

} // namespace fe
