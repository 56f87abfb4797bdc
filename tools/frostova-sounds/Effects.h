#pragma once
// The game's sound effects and client voice blips, each built from oscillators, envelopes, noise and
// filters. Every recipe is deterministic (fixed noise seeds) and ends with Finish: no DC, silent ends,
// a fixed peak below full scale.

#include "tools/frostova-sounds/Envelope.h"
#include "tools/frostova-sounds/Filter.h"
#include "tools/frostova-sounds/Noise.h"
#include "tools/frostova-sounds/Oscillator.h"
#include "tools/frostova-sounds/Signal.h"

#include <array>
#include <cmath>
#include <vector>

namespace frostova::sounds {

// Equal temperament with note 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 Hz and
// 72 about 523 Hz.
inline float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Works in place, and the order matters: the high-pass can leave the ends away from zero, so the
// fades follow it, and both change the peak, so the level is set last. Because of that final
// scaling, gains inside a recipe only set the balance between its layers.
inline void Finish(Signal& s, float peak = 0.89f) {
    Filter dcBlock(Filter::Kind::HighPass, 25.0f);
    dcBlock.Apply(s);
    FadeEdges(s, 0.002f, 0.02f);
    Normalise(s, peak);
}

// A struck bell or glass: a few partials at given ratios, each decaying at its own rate.
inline Signal Bell(float frequency, float seconds, const std::vector<std::array<float, 3>>& partials) {
    Signal s(Samples(seconds));
    // One oscillator per partial, because each must keep its own phase.
    std::vector<Oscillator> osc(partials.size(), Oscillator(Wave::Sine));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // A 2 ms ramp from zero, so the strike doesn't begin with a jump.
        float attack = std::min(1.0f, t / 0.002f);
        for (std::size_t p = 0; p < partials.size(); ++p) {
            // The third number is a time constant in seconds: the partial falls to about 37% after
            // that long.
            auto [ratio, gain, decay] = partials[p];
            float f = frequency * ratio;
            // Partials close to or above half the sample rate are left out, since they would fold
            // back as false lower tones.
            if (f < kSampleRate * 0.45f) s[i] += attack * gain * std::exp(-t / decay) * osc[p].Next(f);
        }
    }
    return s;
}

// A noise burst through a band-pass: clicks, snaps and rattles.
inline Signal Click(std::uint32_t seed, float centre, float q, float decay, float seconds) {
    Noise noise(seed);
    Filter band(Filter::Kind::BandPass, centre, q);
    Signal s(Samples(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // There is no attack ramp, so the burst is loudest at once. Callers give a length of
        // several decays: in Pop, 0.01 s at a 0.002 s decay ends near e^-5, under 1%.
        s[i] = band.Process(noise.Next()) * std::exp(-t / decay);
    }
    return s;
}

// --- interface sounds

// A bubbly pop: a sine that bends upwards and dies fast.
inline Signal Pop() {
    Signal s(Samples(0.14f));
    Oscillator osc(Wave::Sine), body(Wave::Triangle);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Climbs from 380 Hz towards 1280 Hz, fast at first: after 25 ms it has covered 63% of the
        // way, about 949 Hz. The triangle below runs an octave lower to give the pop some body.
        float f = 380.0f + 900.0f * (1.0f - std::exp(-t / 0.025f));
        float env = std::min(1.0f, t / 0.002f) * std::exp(-t / 0.035f);
        s[i] = env * (osc.Next(f) + 0.25f * body.Next(f * 0.5f));
    }
    MixInto(s, Click(11, 3000.0f, 1.0f, 0.002f, 0.01f), 0, 0.3f);
    Finish(s);
    return s;
}

inline Signal LikeTick() {
    Signal s(Samples(0.07f));
    Oscillator osc(Wave::Sine), overtone(Wave::Sine);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Rises evenly from 1600 to 2000 Hz over the buffer; the 0.07 here must match the length
        // in Samples above.
        float f = 1600.0f + 400.0f * t / 0.07f;
        float env = std::min(1.0f, t / 0.001f) * std::exp(-t / 0.012f);
        s[i] = env * (osc.Next(f) + 0.2f * overtone.Next(2.0f * f));
    }
    Finish(s, 0.8f);
    return s;
}

// Two mechanical snaps with a soft thump: the mirror flipping up and the shutter closing.
inline Signal CameraShutter() {
    Signal s(Samples(0.3f));
    MixInto(s, Click(21, 2500.0f, 1.2f, 0.004f, 0.05f), 0);
    MixInto(s, Click(22, 1800.0f, 0.9f, 0.025f, 0.12f), Samples(0.01f), 0.25f);
    // The second snap comes 90 ms after the first, and the thump is mixed in again at the same
    // offset below, so the two have to move together.
    MixInto(s, Click(23, 3500.0f, 1.4f, 0.005f, 0.06f), Samples(0.09f), 0.9f);
    Signal thump(Samples(0.1f));
    Oscillator osc(Wave::Sine);
    for (std::size_t i = 0; i < thump.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // The pitch sinks from 140 to 110 Hz over the 0.1 s buffer.
        thump[i] = std::exp(-t / 0.02f) * osc.Next(140.0f - 300.0f * t);
    }
    MixInto(s, thump, 0, 0.5f);
    MixInto(s, thump, Samples(0.09f), 0.35f);
    Finish(s);
    return s;
}

// A quick rising major arpeggio of bells with a sparkle on top.
inline Signal Upgrade() {
    Signal s(Samples(0.95f));
    const float notes[] = {72, 76, 79, 84};
    for (int n = 0; n < 4; ++n)
        MixInto(
            s,
            Bell(MidiToHz(notes[n]), 0.7f, {{1.0f, 1.0f, 0.25f}, {2.0f, 0.4f, 0.08f}, {3.01f, 0.2f, 0.05f}}),
            Samples(0.07f * n), n == 3 ? 1.0f : 0.8f);
    Noise rng(31);
    for (int i = 0; i < 10; ++i) {
        // Drawn one by one: the order of a call's arguments is the compiler's choice. This is the
        // order the shipped files were made in.
        float gain = rng.Range(0.08f, 0.2f);
        float when = rng.Range(0.25f, 0.6f);
        float pitch = rng.Range(2500.0f, 5000.0f);
        MixInto(s, Bell(pitch, 0.2f, {{1.0f, 1.0f, 0.04f}}), Samples(when), gain);
    }
    Finish(s, 0.85f);
    return s;
}

// "Uh-uh": two falling, muffled square tones.
inline Signal Negative() {
    Signal s(Samples(0.45f));
    struct Tone {
        float start, held, note;
    } tones[] = {{0.0f, 0.13f, 64.0f}, {0.18f, 0.2f, 60.0f}};
    for (const Tone& tone : tones) {
        Envelope env(0.005f, 0.1f, 0.7f, 0.03f);
        Oscillator osc(Wave::Square);
        Filter soften(Filter::Kind::LowPass, 900.0f);
        // Envelope::Length adds three release times: the first tone lasts 0.13 + 0.09 = 0.22 s, by
        // which point the release has fallen to e^-9, so the note stops without a click.
        Signal note(Samples(env.Length(tone.held)));
        for (std::size_t i = 0; i < note.size(); ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            note[i] =
                env.At(t, tone.held) * soften.Process(osc.Next(MidiToHz(tone.note) * (1.0f - 0.03f * t)));
        }
        MixInto(s, note, Samples(tone.start));
    }
    Finish(s, 0.8f);
    return s;
}

// --- gameplay sounds

// Many tiny glassy pings over a soft high hiss, thinning out.
inline Signal Glitter() {
    Signal s(Samples(1.4f));
    Noise rng(7);
    for (int i = 0; i < 44; ++i) {
        float when = 1.1f * std::pow(rng.Range(0.0f, 1.0f), 1.6f);
        float decay = rng.Range(0.04f, 0.12f);
        float gain = rng.Range(0.25f, 1.0f); // drawn before the pitch, as the shipped file was
        float pitch = rng.Range(2500.0f, 6500.0f);
        MixInto(s, Bell(pitch, 0.3f, {{1.0f, 1.0f, decay}, {2.32f, 0.3f, decay * 0.5f}}), Samples(when),
                gain);
    }
    Noise hiss(8);
    Filter air(Filter::Kind::HighPass, 5000.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        s[i] += 0.12f * air.Process(hiss.Next()) * std::min(1.0f, t / 0.05f) * std::exp(-t / 0.4f);
    }
    Finish(s, 0.85f);
    return s;
}

// A short swish onto the cake and a soft tap.
inline Signal StickerAttach() {
    Signal s(Samples(0.26f));
    Noise noise(41);
    Filter band(Filter::Kind::BandPass, 800.0f, 1.5f);
    for (std::size_t i = 0; i < Samples(0.08f); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Retuned before every sample, sweeping the band from 800 to 3000 Hz while the level
        // swells with it.
        band.Tune(800.0f + 2200.0f * t / 0.08f, 1.5f);
        s[i] = band.Process(noise.Next()) * (t / 0.08f) * 0.8f;
    }
    Signal tap(Samples(0.18f));
    Oscillator osc(Wave::Sine);
    for (std::size_t i = 0; i < tap.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        tap[i] = std::exp(-t / 0.04f) * osc.Next(520.0f - 700.0f * t);
    }
    // The tap lands at 75 ms, overlapping the last 5 ms of the swish so no gap opens between them.
    MixInto(s, tap, Samples(0.075f));
    MixInto(s, Click(42, 2000.0f, 1.0f, 0.003f, 0.02f), Samples(0.075f), 0.5f);
    Finish(s);
    return s;
}

// An airy whoosh under a rising harp glissando.
inline Signal WingReveal() {
    Signal s(Samples(1.9f));
    Noise noise(51);
    Filter band(Filter::Kind::BandPass, 400.0f, 2.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // A quarter sine opens the band from 400 to 2600 Hz, quickly at first, about 1956 Hz at
        // 0.6 s, then holds it from 1.2 s on. The level follows a half sine, peaking midway
        // through the sound.
        band.Tune(400.0f + 2200.0f * std::sin(std::min(t / 1.2f, 1.0f) * 1.5707963f), 2.0f);
        float env = std::sin(std::min(t / 1.9f, 1.0f) * 3.1415926f);
        s[i] = 0.5f * env * band.Process(noise.Next());
    }
    const float pentatonic[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96, 98};
    for (int n = 0; n < 12; ++n) {
        Envelope env = Envelope::Pluck(0.003f, 0.3f);
        Signal note(Samples(0.8f));
        Oscillator tri(Wave::Triangle), sine(Wave::Sine);
        float f = MidiToHz(pentatonic[n]);
        for (std::size_t i = 0; i < note.size(); ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            note[i] = env.At(t, 0.0f) * (0.5f * tri.Next(f) + sine.Next(f));
        }
        MixInto(s, note, Samples(0.2f + 0.075f * n), 0.35f);
    }
    Finish(s, 0.85f);
    return s;
}

// "Ka-ching": drawer clicks and rattle, then two bright inharmonic bells.
inline Signal CashRegister() {
    Signal s(Samples(1.1f));
    MixInto(s, Click(61, 2000.0f, 1.2f, 0.005f, 0.04f), 0, 0.7f);
    MixInto(s, Click(62, 2400.0f, 1.2f, 0.005f, 0.04f), Samples(0.05f), 0.7f);
    MixInto(s, Click(63, 1200.0f, 0.6f, 0.05f, 0.2f), Samples(0.07f), 0.25f);
    // The ratios are not whole numbers, which gives the metallic ring, and higher partials die
    // sooner. The second bell is five semitones above the first and starts 60 ms later.
    const std::vector<std::array<float, 3>> partials = {
        {1.0f, 1.0f, 0.5f}, {2.76f, 0.5f, 0.25f}, {5.4f, 0.2f, 0.1f}};
    MixInto(s, Bell(MidiToHz(88), 0.95f, partials), Samples(0.1f), 0.8f);
    MixInto(s, Bell(MidiToHz(93), 0.9f, partials), Samples(0.16f), 0.9f);
    Finish(s, 0.85f);
    return s;
}

// --- client voices: chirpy vowel blips, a glottal buzz through three formant filters

enum class Vowel { A, E, I, O, U };

// One blip of a voice line; its pitch moves in a straight line between the two ends.
struct Syllable {
    Vowel vowel;
    float seconds;
    float pitchFrom, pitchTo; // Hz
};

// Centres in Hz of the three resonances that make a vowel recognisable, lowest first, before
// brightness is applied.
inline std::array<float, 3> Formants(Vowel v) {
    switch (v) {
    case Vowel::A:
        return {800.0f, 1200.0f, 2500.0f};
    case Vowel::E:
        return {500.0f, 1900.0f, 2600.0f};
    case Vowel::I:
        return {320.0f, 2400.0f, 3000.0f};
    case Vowel::O:
        return {500.0f, 850.0f, 2400.0f};
    case Vowel::U:
        return {350.0f, 750.0f, 2400.0f};
    }
    // Reached only by a value outside the enumerators.
    return {500.0f, 1500.0f, 2500.0f};
}

// `brightness` scales the formants (above 1: a smaller, higher voice).
inline Signal VoiceLine(const std::vector<Syllable>& syllables, float brightness, std::uint32_t seed) {
    float total = 0.0f;
    for (auto& syl : syllables)
        total += syl.seconds;
    // The extra 0.08 s leaves a tail after the last syllable, so the closing fade in Finish
    // doesn't cut into speech.
    Signal s(Samples(total + 0.08f));
    Oscillator buzz(Wave::Saw), vibrato(Wave::Sine);
    Noise breath(seed);
    std::array<Filter, 3> formant = {Filter(Filter::Kind::BandPass, 500.0f),
                                     Filter(Filter::Kind::BandPass, 1500.0f),
                                     Filter(Filter::Kind::BandPass, 2500.0f)};
    const float gains[] = {1.0f, 0.7f, 0.3f};
    std::array<float, 3> current = Formants(syllables.front().vowel);
    std::size_t i = 0;
    for (const Syllable& syl : syllables) {
        std::array<float, 3> goal = Formants(syl.vowel);
        std::size_t n = Samples(syl.seconds);
        // Each syllable's length is converted to samples on its own, so the sum may differ
        // slightly from the buffer; the second test keeps writes inside it.
        for (std::size_t k = 0; k < n && i < s.size(); ++k, ++i) {
            float u = static_cast<float>(k) / static_cast<float>(n);
            float t = static_cast<float>(k) / kSampleRate;
            // Each blip swells and dips, so syllables read as separate sounds.
            float env = std::min(1.0f, t / 0.015f) * std::min(1.0f, (syl.seconds - t) / 0.03f);
            float pitch =
                (syl.pitchFrom + (syl.pitchTo - syl.pitchFrom) * u) * (1.0f + 0.012f * vibrato.Next(6.0f));
            float source = buzz.Next(pitch) + 0.05f * breath.Next();
            float out = 0.0f;
            for (int f = 0; f < 3; ++f) {
                // Each sample closes 0.4% of the remaining gap, so about 37% of it is left after
                // 250 samples.
                current[f] += (goal[f] * brightness - current[f]) * 0.004f; // glide between vowels
                // Dividing the centre by a width keeps the bands about 60, 80 and 100 Hz wide
                // wherever the formants move: at 800 Hz the first gets a q of about 13.
                formant[f].Tune(current[f], current[f] / (60.0f + 20.0f * f));
                out += gains[f] * formant[f].Process(source);
            }
            // Rounding the sample count up can put the last sample just past the syllable's end,
            // where the envelope would turn negative.
            s[i] = std::max(env, 0.0f) * out;
        }
    }
    Finish(s, 0.8f);
    return s;
}

// Four lines that differ in vowels, pitch range, brightness and seed. The first lasts 0.43 s of
// syllables plus the tail, 0.51 s in all.
inline std::vector<Signal> VoiceLines() {
    using V = Vowel;
    return {
        VoiceLine({{V::E, 0.11f, 260, 280}, {V::O, 0.12f, 290, 310}, {V::O, 0.2f, 320, 250}}, 1.15f, 71),
        VoiceLine({{V::A, 0.1f, 150, 175}, {V::I, 0.09f, 180, 185}, {V::A, 0.24f, 190, 145}}, 0.95f, 72),
        VoiceLine({{V::U, 0.16f, 210, 240}, {V::A, 0.1f, 270, 270}, {V::A, 0.2f, 260, 300}}, 1.1f, 73),
        VoiceLine({{V::U, 0.15f, 185, 175}, {V::E, 0.22f, 195, 270}}, 1.0f, 74),
    };
}

} // namespace frostova::sounds
