#pragma once
// Second-order filters after the well-known audio-cookbook formulas: low-pass, high-pass and band-pass
// (the band-pass shapes vowel formants and clicks). Cutoffs may move per sample for sweeps.

#include "tools/frostova-sounds/Signal.h"

#include <cmath>

namespace frostova::sounds {

class Filter {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Filter(Kind kind, float frequency, float q = 0.7071f) : kind_(kind) { Tune(frequency, q); }

    void Tune(float frequency, float q) {
        float f = std::clamp(frequency, 10.0f, kSampleRate * 0.45f);
        double w = 6.283185307179586 * f / kSampleRate;
        double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
        double b0, b1, b2;
        switch (kind_) {
        case Kind::LowPass:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
            break;
        case Kind::HighPass:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
            break;
        default: // constant peak gain of 1 at the centre
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
        }
        double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
        a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }

    float Process(float x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x;
        y2_ = y1_, y1_ = y;
        return static_cast<float>(y);
    }

    void Apply(Signal& s) {
        for (float& x : s)
            x = Process(x);
    }

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace frostova::sounds
