#pragma once
// The game's one random generator. Integer ranges exclude the upper bound; float ranges include both ends.

#include <cstdint>
#include <random>

namespace fe {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

// Static access to the current world's generator.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
};

} // namespace fe
