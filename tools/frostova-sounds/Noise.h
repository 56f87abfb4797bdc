#pragma once
// Seeded white noise (xorshift32): the same seed always gives the same sound, so generated files are
// reproducible from the tool's source.

#include <cstdint>

namespace frostova::sounds {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1].
    float Next() { return static_cast<float>(NextBits() >> 8) / 8388608.0f - 1.0f; }
    // Uniform in [lo, hi].
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

} // namespace frostova::sounds
