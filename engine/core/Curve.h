#pragma once
// A value over time made of keys with tangents, evaluated as cubic Hermite segments (the classic
// animation curve). Particle size over lifetime is one; times outside the keys hold the end values.

#include <vector>

namespace fe {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key
    float outTangent = 0.0f; // slope leaving the key
};

class Curve {
public:
    // Constant 1.
    Curve() : Curve(Constant(1.0f)) {}
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: a smooth start and stop.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    // Keys through the given points with Catmull-Rom tangents (flat at the ends).
    static Curve Smooth(std::vector<CurveKey> points);

    const std::vector<CurveKey>& Keys() const { return keys_; }
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> keys_;
};

} // namespace fe
