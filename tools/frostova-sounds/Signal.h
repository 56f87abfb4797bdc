#pragma once
// Mono sample buffers of the sound tool and the level checks every written sound must pass:
// peak below full scale, no DC offset, silent ends for one-shots.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace frostova::sounds {

constexpr int kSampleRate = 22050;
using Signal = std::vector<float>;

inline std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float Peak(const Signal& s) {
    float peak = 0.0f;
    for (float x : s)
        peak = std::max(peak, std::fabs(x));
    return peak;
}

inline float Mean(const Signal& s) {
    double sum = 0.0;
    for (float x : s)
        sum += x;
    return s.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(s.size()));
}

inline void Scale(Signal& s, float gain) {
    for (float& x : s)
        x *= gain;
}

inline void Normalise(Signal& s, float peak) {
    if (float p = Peak(s); p > 0.0f) Scale(s, peak / p);
}

// Short fades so a one-shot starts and ends on silence (no click at either end).
inline void FadeEdges(Signal& s, float inSeconds, float outSeconds) {
    std::size_t in = std::min(Samples(inSeconds), s.size()), out = std::min(Samples(outSeconds), s.size());
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

inline void RemoveMean(Signal& s) {
    float mean = Mean(s);
    for (float& x : s)
        x -= mean;
}

// Adds `source` at `offset`; with `wrap` the part past the end continues at the start (loops).
inline void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain = 1.0f,
                    bool wrap = false) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::size_t at = offset + i;
        if (at >= target.size()) {
            if (!wrap) break;
            at %= target.size();
        }
        target[at] += source[i] * gain;
    }
}

// Gentle saturation for mixes: unity gain for small values, approaches ±1 smoothly.
inline void SoftClip(Signal& s) {
    for (float& x : s)
        x = std::tanh(x);
}

inline std::vector<std::int16_t> ToPcm16(const Signal& s) {
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

} // namespace frostova::sounds
