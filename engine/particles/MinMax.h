#pragma once
// A start value of a particle: one constant, or a fresh random pick between two bounds for each
// particle. Drawn from the emitting system's own generator, so a seeded run repeats exactly.

#include "engine/core/Random.h"

namespace fe {

struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float low, float high) : min(low), max(high) {}

    bool IsConstant() const { return min == max; }
    float Sample(RandomGenerator& rng) const { return IsConstant() ? min : rng.Range(min, max); }
    // The largest value it can take (how long a particle may live, at most).
    float Max() const { return max > min ? max : min; }
};

} // namespace fe
