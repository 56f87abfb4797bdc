#pragma once
// A float value over time given by keyframes: held before the first key and after the last, and
// between keys either stepped, straight or smooth (a cubic whose slopes follow the neighbouring keys,
// flat at the ends and at peaks, so it never overshoots a held value).

#include <vector>

namespace fe {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

enum class Interpolation { Step, Linear, Smooth };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at the same time keep their order (a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Smooth);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0.0f, value}}); }
    static AnimationCurve Line(float fromTime, float fromValue, float toTime, float toValue) {
        return AnimationCurve({{fromTime, fromValue}, {toTime, toValue}}, Interpolation::Linear);
    }

    float Evaluate(float time) const;
    float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    Interpolation InterpolationMode() const { return interpolation_; }

private:
    // Slope at key i for the smooth mode.
    float Tangent(std::size_t i) const;

    std::vector<Keyframe> keys_;
    Interpolation interpolation_ = Interpolation::Smooth;
};

} // namespace fe
