/*
 * Builds sorted key lists and reads values between the keys by cubic interpolation. The factories
 * differ mainly in the tangents they give the keys, and Evaluate relies on the order the
 * constructor sets up.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace fe {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Constant(float value) {
    return Curve({{0.0f, value, 0.0f, 0.0f}});
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope; 0 avoids the division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

Curve Curve::Smooth(std::vector<CurveKey> points) {
    Curve curve(std::move(points));
    auto& k = curve.keys_;
    for (std::size_t i = 1; i + 1 < k.size(); ++i) {
        // Points (0, 0), (1, 3) and (2, 4) give the middle key the slope (4 - 0) / (2 - 0) = 2.
        float span = k[i + 1].time - k[i - 1].time;
        float slope = span > 0.0f ? (k[i + 1].value - k[i - 1].value) / span : 0.0f;
        k[i].inTangent = k[i].outTangent = slope;
    }
    if (!k.empty()) {
        k.front().inTangent = k.front().outTangent = 0.0f;
        k.back().inTangent = k.back().outTangent = 0.0f;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The range checks above leave a key on each side of time, so next - 1 and next both exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. EaseInOut(0,
    // 0, 2, 10) at time 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace fe
