#pragma once
// Attack-decay-sustain-release amplitude shape of one note, evaluated at a time since the note began.

#include <algorithm>
#include <cmath>

namespace frostova::sounds {

class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release)
        : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}
    // A percussive shape: quick attack, exponential fall with the given time constant.
    static Envelope Pluck(float attack, float decay) { return Envelope(attack, decay, 0.0f, decay); }

    // `held`: seconds until the note is let go.
    float At(float t, float held) const {
        if (t < 0.0f) return 0.0f;
        if (t >= held) return Gate(held) * std::exp(-(t - held) / std::max(release_, 1e-4f) * 3.0f);
        return Gate(t);
    }
    // Time after which the note is inaudible.
    float Length(float held) const { return held + release_ * 3.0f; }

private:
    float Gate(float t) const {
        if (t < attack_) return t / attack_;
        float d = t - attack_;
        return sustain_ + (1.0f - sustain_) * std::exp(-d / std::max(decay_, 1e-4f));
    }

    float attack_, decay_, sustain_, release_;
};

} // namespace frostova::sounds
