/*
 * Instruments each render one whole note into a buffer of their own, and LoopBuilder adds these
 * buffers into the loop at their beat positions. Phrase, Chords and Pattern expand compact tables
 * into Note lists timed in beats, and Play converts those to sample offsets and seconds for the
 * tempo at hand. Every note gets fresh oscillators, filters and noise, so notes share no state and
 * the order of Play calls matters only to float rounding. Finish comes after the last Play, since
 * it rescales and saturates the summed buffer.
 */
#pragma once
// The two music loops: a few bars of melody, chords, bass and light percussion rendered into a
// circular buffer, so every note's tail that runs past the end sounds at the start. The loop therefore
// joins without a seam however it is cut.

#include "tools/frostova-sounds/Effects.h"

#include <functional>
#include <string>
#include <vector>

namespace frostova::sounds {

struct Note {
    float beat;  // start, in beats from the loop's start
    float beats; // held for
    float pitch; // MIDI note number
    // Multiplies the gain given to Play; the instrument itself does not see it, so a softer note
    // keeps the same timbre.
    float velocity = 1.0f;
};

// One note's samples for a frequency and a held time.
using Instrument = std::function<Signal(float frequency, float held)>;

// Calls `sample` once per sample in rising order, which the instruments depend on: their lambdas
// advance oscillators and filters by one step per call. All calls are over before it returns, so
// capturing those locals by reference is enough.
inline Signal RenderVoice(float seconds, const std::function<float(float t, std::size_t i)>& sample) {
    Signal s(Samples(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = sample(static_cast<float>(i) / kSampleRate, i);
    return s;
}

// --- instruments

inline Signal Marimba(float f, float) {
    // The held time is ignored: a struck bar rings for a fixed 0.7 s, by which time the
    // fundamental has decayed to exp(-2.5), about 8%. The two upper partials fade much sooner and
    // give the knock. The highest one drops from 6f to 2f at 1500 Hz, which keeps it below 9000 Hz
    // up to that note and so under the 11025 Hz Nyquist limit.
    Oscillator a(Wave::Sine), b(Wave::Sine), c(Wave::Sine);
    return RenderVoice(0.7f, [&](float t, std::size_t) {
        float attack = std::min(1.0f, t / 0.002f);
        return attack * (std::exp(-t / 0.28f) * a.Next(f) + 0.35f * std::exp(-t / 0.05f) * b.Next(4.0f * f) +
                         0.08f * std::exp(-t / 0.03f) * c.Next(f < 1500.0f ? 6.0f * f : 2.0f * f));
    });
}

inline Signal ElectricPiano(float f, float held) {
    Envelope env(0.005f, 0.4f, 0.35f, 0.2f);
    Oscillator a(Wave::Sine), b(Wave::Sine), tine(Wave::Sine);
    return RenderVoice(env.Length(held), [&](float t, std::size_t) {
        // Sines have no alias correction, so the tine moves to a lower multiple once 7f reaches
        // 9000 Hz, at about 1286 Hz.
        float tineF = 7.0f * f < 9000.0f ? 7.0f * f : 3.0f * f;
        return env.At(t, held) * (a.Next(f) + 0.25f * std::exp(-t / 0.3f) * b.Next(2.0f * f) +
                                  0.1f * std::exp(-t / 0.02f) * tine.Next(tineF));
    });
}

inline Signal SoftLead(float f, float held) {
    Envelope env(0.01f, 0.15f, 0.6f, 0.08f);
    Oscillator sq(Wave::Square), tri(Wave::Triangle), vib(Wave::Sine);
    Filter soften(Filter::Kind::LowPass, 2500.0f);
    return RenderVoice(env.Length(held), [&](float t, std::size_t) {
        // Vibrato of 0.4% sets in after 0.15 s, so short notes stay straight. The vibrato
        // oscillator runs from the start all the same, and as the oscillators accumulate phase,
        // the change of pitch bends the wave without a jump in it.
        float depth = t > 0.15f ? 0.004f : 0.0f;
        float pitch = f * (1.0f + depth * vib.Next(5.5f));
        return env.At(t, held) * soften.Process(0.35f * sq.Next(pitch) + 0.65f * tri.Next(pitch));
    });
}

inline Signal Bass(float f, float held) {
    Envelope env(0.005f, 0.2f, 0.5f, 0.06f);
    Oscillator tri(Wave::Triangle), saw(Wave::Saw);
    Filter round(Filter::Kind::LowPass, 700.0f);
    return RenderVoice(env.Length(held), [&](float t, std::size_t) {
        return env.At(t, held) * round.Process(tri.Next(f) + 0.3f * saw.Next(f));
    });
}

inline Signal Kick(float, float) {
    // Pitch and held time are ignored. The frequency falls from 155 Hz towards 45 Hz, passing
    // about 85 Hz after 0.03 s; the 1 ms ramp in front takes the click off the start.
    Oscillator osc(Wave::Sine);
    return RenderVoice(0.3f, [&](float t, std::size_t) {
        return std::min(1.0f, t / 0.001f) * std::exp(-t / 0.12f) *
               osc.Next(45.0f + 110.0f * std::exp(-t / 0.03f));
    });
}

inline Instrument Clap(std::uint32_t seed) {
    // The seed is captured by value because the returned function outlives this call. Noise and
    // filter are built anew inside, so each hit of one clap is sample for sample the same.
    return [seed](float, float) {
        Noise noise(seed);
        Filter band(Filter::Kind::BandPass, 1400.0f, 0.8f);
        return RenderVoice(0.25f, [&](float t, std::size_t) {
            // Three quick slaps, then the room.
            float burst =
                t < 0.03f ? std::exp(-std::fmod(t, 0.01f) / 0.003f) : std::exp(-(t - 0.02f) / 0.07f);
            // The fmod restarts the burst at 0, 10 and 20 ms, and the tail takes over at 30 ms
            // with exp(-0.01 / 0.07), about 0.87. The ramp touches the first slap alone.
            return std::min(1.0f, t / 0.001f) * burst * band.Process(noise.Next());
        });
    };
}

inline Instrument Hat(std::uint32_t seed, float decay) {
    return [seed, decay](float, float) {
        Noise noise(seed);
        Filter high(Filter::Kind::HighPass, 7000.0f);
        // Five decay times leave exp(-5), under 1% of the level, so the cut at the end is not
        // heard. A decay of 0.025 s gives 0.125 s of sound.
        return RenderVoice(decay * 5.0f, [&](float t, std::size_t) {
            return std::min(1.0f, t / 0.001f) * std::exp(-t / decay) * high.Process(noise.Next());
        });
    };
}

// --- arranging

class LoopBuilder {
public:
    // Bars have four beats. At 126 bpm a beat is 10500 samples and eight bars are 336000; tempo
    // and bar count must be above zero, as Play takes offsets modulo the loop's size.
    LoopBuilder(float bpm, int bars)
        : samplesPerBeat_(kSampleRate * 60.0f / bpm), loop_(Samples(bars * 4 * 60.0f / bpm)) {}

    void Play(const Instrument& instrument, const std::vector<Note>& notes, float gain) {
        for (const Note& n : notes) {
            // Rounded from the absolute beat for each note, so rounding errors do not add up along
            // the loop.
            auto start = static_cast<std::size_t>(std::lround(n.beat * samplesPerBeat_));
            float held = n.beats * samplesPerBeat_ / kSampleRate;
            MixInto(loop_, instrument(MidiToHz(n.pitch), held), start % loop_.size(), gain * n.velocity,
                    true);
        }
    }

    Signal Finish(float peak = 0.8f) {
        // The offset goes first so that both halves of the wave meet the clip evenly. A peak of
        // 1.2 comes out of tanh at about 0.83. Saturating an uneven wave can bring an offset back,
        // hence the second removal, and the peak is set last because removing the mean shifts it.
        // Each step treats samples without regard to their neighbours, so the seam stays intact.
        RemoveMean(loop_);
        Normalise(loop_, 1.2f); // drive the soft clip a little for a warmer, fuller mix
        SoftClip(loop_);
        RemoveMean(loop_);
        Normalise(loop_, peak);
        return loop_;
    }

private:
    float samplesPerBeat_;
    Signal loop_;
};

// Melody notes from (pitch, beats) pairs played back to back; pitch 0 is a rest.
inline std::vector<Note> Phrase(const std::vector<std::pair<float, float>>& line, float startBeat = 0.0f) {
    std::vector<Note> notes;
    float beat = startBeat;
    for (auto [pitch, beats] : line) {
        // Sounding for 90% of the slot leaves a small gap, so repeated pitches are heard as
        // separate notes: half a beat is held for 0.45. Rests add no note but still move the beat
        // on.
        if (pitch > 0.0f) notes.push_back({beat, beats * 0.9f, pitch, 1.0f});
        beat += beats;
    }
    return notes;
}

// One chord per bar (pitches), struck on the given beats of every bar.
inline std::vector<Note> Chords(const std::vector<std::vector<float>>& bars, const std::vector<float>& beats,
                                float held, float velocity) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (float beat : beats)
            for (float pitch : bars[bar])
                notes.push_back({bar * 4.0f + beat, held, pitch, velocity});
    return notes;
}

// Meant for the percussion instruments, which ignore frequency and held time; the 0.1 and 60 just
// fill those fields.
inline std::vector<Note> Pattern(int bars, const std::vector<std::pair<float, float>>& beatAndVelocity) {
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar)
        for (auto [beat, velocity] : beatAndVelocity)
            notes.push_back({bar * 4.0f + beat, 0.1f, 60.0f, velocity});
    return notes;
}

// A relaxed, sunny shop tune in C major, 120 bpm, eight bars (16 s).
inline Signal ShopMusic() {
    LoopBuilder loop(120.0f, 8);
    const std::vector<std::vector<float>> chords = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
                                                    {60, 64, 67}, {57, 60, 64}, {57, 62, 65}, {55, 59, 62}};
    const float roots[] = {48, 45, 41, 43, 48, 45, 38, 43};
    loop.Play(ElectricPiano, Chords(chords, {0.0f, 2.5f}, 1.2f, 1.0f), 0.13f);
    std::vector<Note> bass;
    // Root, octave, root, fifth: bar 0 plays 48, 60, 48, 55. `roots` needs one entry per bar, in
    // step with `chords`.
    for (int bar = 0; bar < 8; ++bar) {
        float r = roots[bar], b = bar * 4.0f;
        bass.insert(bass.end(), {{b, 0.9f, r},
                                 {b + 1.5f, 0.4f, r + 12, 0.7f},
                                 {b + 2.0f, 0.9f, r},
                                 {b + 3.0f, 0.9f, r + 7, 0.8f}});
    }
    loop.Play(Bass, bass, 0.35f);
    // Phrase knows nothing of bars, so each row must add up to 4 beats or all later rows slide
    // against the chords.
    loop.Play(Marimba, Phrase({{76, .5f},  {79, .5f}, {84, 1},   {83, .5f}, {79, .5f}, {76, 1},    // C
                               {81, 1},    {79, .5f}, {76, .5f}, {72, 1},   {76, 1},               // Am
                               {77, .5f},  {81, .5f}, {84, 1},   {81, .5f}, {77, .5f}, {81, 1},    // F
                               {79, 1.5f}, {77, .5f}, {76, .5f}, {74, .5f}, {0, 1},                // G
                               {76, .5f},  {79, .5f}, {84, .5f}, {88, .5f}, {86, 1},   {84, 1},    // C
                               {84, .5f},  {81, .5f}, {76, 1},   {81, .5f}, {83, .5f}, {84, 1},    // Am
                               {86, 1},    {84, .5f}, {81, .5f}, {77, 1},   {81, 1},               // Dm
                               {79, 1},    {83, .5f}, {86, .5f}, {83, 1},   {79, .5f}, {0, .5f}}), // G
              0.33f);
    loop.Play(Kick, Pattern(8, {{0.0f, 1.0f}, {2.0f, 0.8f}}), 0.3f);
    loop.Play(Clap(81), Pattern(8, {{1.0f, 0.6f}, {3.0f, 0.6f}}), 0.3f);
    loop.Play(Hat(82, 0.025f), Pattern(8, {{0.5f, 1.0f}, {1.5f, 0.7f}, {2.5f, 1.0f}, {3.5f, 0.7f}}), 0.15f);
    return loop.Finish();
}

// A bouncier gameplay tune in F major, 126 bpm, eight bars (about 15 s).
inline Signal GameplayMusic() {
    LoopBuilder loop(126.0f, 8);
    const std::vector<std::vector<float>> chords = {{65, 69, 72}, {64, 67, 72}, {62, 65, 69}, {62, 65, 70},
                                                    {65, 69, 72}, {64, 67, 72}, {62, 65, 70}, {64, 67, 70}};
    const float roots[] = {41, 48, 50, 46, 41, 48, 46, 48};
    loop.Play(ElectricPiano, Chords(chords, {0.5f, 1.5f, 2.5f, 3.5f}, 0.3f, 1.0f), 0.1f);
    std::vector<Note> bass;
    for (int bar = 0; bar < 8; ++bar) {
        float r = roots[bar], b = bar * 4.0f;
        // The root falls on each beat and its octave, softer, on the half beat after it.
        for (int beat = 0; beat < 4; ++beat) {
            bass.push_back({b + beat, 0.45f, r, 1.0f});
            bass.push_back({b + beat + 0.5f, 0.35f, r + 12, 0.6f});
        }
    }
    loop.Play(Bass, bass, 0.3f);
    loop.Play(SoftLead,
              Phrase({{69, .5f},  {72, .5f}, {77, .5f}, {81, .5f}, {79, 1},   {77, 1},              // F
                      {76, .5f},  {79, .5f}, {72, .5f}, {76, .5f}, {74, 1},   {72, 1},              // C
                      {74, .5f},  {77, .5f}, {81, 1},   {79, .5f}, {77, .5f}, {76, .5f}, {74, .5f}, // Dm
                      {77, 1.5f}, {74, .5f}, {70, 1},   {0, 1},                                     // Bb
                      {81, .5f},  {81, .5f}, {84, 1},   {81, .5f}, {77, .5f}, {81, 1},              // F
                      {79, .5f},  {79, .5f}, {76, 1},   {72, .5f}, {76, .5f}, {79, 1},              // C
                      {77, .5f},  {74, .5f}, {70, .5f}, {74, .5f}, {77, 1},   {79, 1},              // Bb
                      {76, 1},    {79, .5f}, {76, .5f}, {72, 1},   {0, 1}}),                        // C
              0.3f);
    loop.Play(Kick, Pattern(8, {{0.0f, 1.0f}, {1.0f, 0.75f}, {2.0f, 0.9f}, {3.0f, 0.75f}}), 0.3f);
    loop.Play(Clap(91), Pattern(8, {{1.0f, 0.7f}, {3.0f, 0.7f}}), 0.35f);
    loop.Play(Hat(92, 0.02f),
              Pattern(8, {{0.0f, 0.5f},
                          {0.5f, 1.0f},
                          {1.0f, 0.5f},
                          {1.5f, 1.0f},
                          {2.0f, 0.5f},
                          {2.5f, 1.0f},
                          {3.0f, 0.5f},
                          {3.5f, 1.0f}}),
              0.15f);
    // A longer hat closing each bar. In the last bar it starts at sample 330750 and lasts 11025,
    // so its final 5775 samples land on the loop's start. Its own seed keeps its noise different
    // from that of the short hat on the same beat.
    loop.Play(Hat(93, 0.1f), Pattern(8, {{3.5f, 0.5f}}), 0.12f);
    return loop.Finish();
}

} // namespace frostova::sounds
