/*
 * Draws bounded random numbers, with static forwards to the current world's generator.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

#include <cmath>
#include <limits>

namespace fe {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without advancing the generator.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The distribution excludes its upper bound, so the next float up makes maxInclusive
    // reachable.
    float upper = std::nextafter(maxInclusive, std::numeric_limits<float>::infinity());
    float value = std::uniform_real_distribution<float>(minInclusive, upper)(engine_);
    return std::min(value, maxInclusive);
}

void Random::InitState(std::uint32_t seed) {
    World::Current().Rng().Seed(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return World::Current().Rng().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return World::Current().Rng().Range(minInclusive, maxInclusive);
}
float Random::Value() {
    return World::Current().Rng().Value();
}

} // namespace fe
