#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace fe {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Tangent(std::size_t i) const {
    if (i == 0 || i + 1 >= keys_.size()) return 0.0f;
    // Flat at a peak, a dip or a plateau, so a held pose never overshoots.
    if ((keys_[i].value - keys_[i - 1].value) * (keys_[i + 1].value - keys_[i].value) <= 0.0f) return 0.0f;
    float span = keys_[i + 1].time - keys_[i - 1].time;
    return span > 0.0f ? (keys_[i + 1].value - keys_[i - 1].value) / span : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after `time`; the segment is [next - 1, next].
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    std::size_t i1 = static_cast<std::size_t>(next - keys_.begin());
    std::size_t i0 = i1 - 1;
    const Keyframe& a = keys_[i0];
    const Keyframe& b = keys_[i1];
    float length = b.time - a.time;
    float u = length > 0.0f ? (time - a.time) / length : 1.0f;
    switch (interpolation_) {
    case Interpolation::Step:
        return a.value;
    case Interpolation::Linear:
        return a.value + (b.value - a.value) * u;
    case Interpolation::Smooth:
        break;
    }
    // Cubic Hermite over the segment, tangents scaled from value-per-second to the segment's length.
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * length * Tangent(i0) + h01 * b.value + h11 * length * Tangent(i1);
}

} // namespace fe
