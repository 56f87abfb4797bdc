#pragma once
// A phase-accumulating oscillator. Square and saw get a polyBLEP correction at their jumps, so high
// notes do not alias into harsh noise at our modest sample rate.

#include "tools/frostova-sounds/Signal.h"

#include <cmath>

namespace frostova::sounds {

enum class Wave { Sine, Triangle, Square, Saw };

class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

    float Next(float frequency) {
        double dt = frequency / kSampleRate;
        double p = phase_;
        phase_ += dt;
        phase_ -= std::floor(phase_);
        switch (wave_) {
        case Wave::Sine:
            return static_cast<float>(std::sin(6.283185307179586 * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Square: {
            double v = p < 0.5 ? 1.0 : -1.0;
            v += Blep(p, dt);
            v -= Blep(std::fmod(p + 0.5, 1.0), dt);
            return static_cast<float>(v);
        }
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0 - Blep(p, dt));
        }
        return 0.0f;
    }

private:
    // Smooths the step at phase 0 over one sample on each side.
    static double Blep(double t, double dt) {
        if (dt <= 0.0) return 0.0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Wave wave_;
    double phase_;
};

} // namespace frostova::sounds
