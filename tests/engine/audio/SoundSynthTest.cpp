/*
 * Checks the sound synthesiser from its parts up to its finished output. Oscillators, filters,
 * noise and envelopes are measured on short signals, mostly through level and zero crossings. The
 * complete sound set is then built once and shared by the tests that check levels and loop seams
 * and compare the synthesised samples with the stored audio files.
 */
#include "engine/audio/AudioClip.h"
#include "tools/frostova-sounds/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace frostova::sounds;

namespace {

// The caller keeps the window inside the signal and `count` above 0.
float Rms(const Signal& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / count));
}

Signal Render(Oscillator osc, float frequency, float seconds) {
    Signal s(Samples(seconds));
    for (float& x : s)
        x = osc.Next(frequency);
    return s;
}

// Zero counts as positive, so -1, 0, 1 is one crossing, not two. A tone gives two per cycle: 441
// Hz over 1 s makes 882.
int ZeroCrossings(const Signal& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n;
}

TEST(SynthParts, OscillatorsHoldPitchAndRange) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        Signal s = Render(Oscillator(wave, 0.1), 441.0f, 1.0f);
        EXPECT_NEAR(ZeroCrossings(s), 882, 2) << int(wave);
        EXPECT_LT(Peak(s), 1.15f) << int(wave);
        EXPECT_NEAR(Mean(s), 0.0f, 0.01f) << int(wave);
    }
}

TEST(SynthParts, FiltersPassAndStopWhereTheyShould) {
    struct Case {
        Filter::Kind kind;
        float cutoff, tone, minGain, maxGain;
    } cases[] = {
        {Filter::Kind::LowPass, 500.0f, 100.0f, 0.95f, 1.05f},
        {Filter::Kind::LowPass, 500.0f, 5000.0f, 0.0f, 0.02f},
        {Filter::Kind::HighPass, 2000.0f, 8000.0f, 0.9f, 1.1f},
        {Filter::Kind::HighPass, 2000.0f, 100.0f, 0.0f, 0.01f},
        {Filter::Kind::BandPass, 1000.0f, 1000.0f, 0.9f, 1.1f},
        {Filter::Kind::BandPass, 1000.0f, 6000.0f, 0.0f, 0.2f},
    };
    for (const Case& c : cases) {
        Signal s = Render(Oscillator(Wave::Sine), c.tone, 0.5f);
        // The second half is measured, once the filter's response to the sudden start has died
        // away. `before` has to be taken first, as Apply overwrites the signal.
        float before = Rms(s, s.size() / 2, s.size() / 2);
        Filter(c.kind, c.cutoff).Apply(s);
        float gain = Rms(s, s.size() / 2, s.size() / 2) / before;
        EXPECT_GE(gain, c.minGain) << int(c.kind) << " at " << c.tone;
        EXPECT_LE(gain, c.maxGain) << int(c.kind) << " at " << c.tone;
    }
}

TEST(SynthParts, NoiseIsSeededAndEnvelopesShapeNotes) {
    Noise a(5), b(5), c(6);
    float sum = 0.0f;
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        float x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
        sum += x;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 10000.0f, 0.0f, 0.03f);

    // As checked here, the level climbs to 1 over the first 0.1 s, so 0.05 s gives 0.5, and it has
    // settled at 0.5 late in a 1 s note. Before the note it is exactly 0; at Length it is merely
    // close to 0.
    Envelope env(0.1f, 0.2f, 0.5f, 0.3f);
    EXPECT_FLOAT_EQ(env.At(0.05f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(env.At(0.1f, 1.0f), 1.0f);
    EXPECT_NEAR(env.At(0.95f, 1.0f), 0.5f, 0.01f);
    EXPECT_LT(env.At(env.Length(1.0f), 1.0f), 0.06f);
    EXPECT_EQ(env.At(-0.1f, 1.0f), 0.0f);
}

TEST(SynthParts, NotesPastTheLoopsEndRingOnAtItsStart) {
    LoopBuilder loop(120.0f, 1); // 2 s
    // At 120 beats a minute a beat is 0.5 s, so beat 3.9 falls at 1.95 s and nearly all of the
    // ringing lies beyond the 2 s loop.
    loop.Play(Marimba, {{3.9f, 0.1f, 72.0f}}, 1.0f);
    Signal s = loop.Finish();
    EXPECT_GT(Rms(s, 0, Samples(0.1f)), 0.1f) << "the tail wrapped round to the start";
    EXPECT_LT(Rms(s, Samples(0.8f), Samples(0.2f)), 0.01f);
}

// --- every shipped sound

class ShippedSounds : public ::testing::Test {
protected:
    // Synthesised once for the suite, not per test, so tests must leave the list unchanged.
    static void SetUpTestSuite() { sounds = new std::vector<Sound>(AllSounds()); }
    static void TearDownTestSuite() {
        delete sounds;
        sounds = nullptr;
    }
    static std::vector<Sound>* sounds;
};
std::vector<Sound>* ShippedSounds::sounds = nullptr;

TEST_F(ShippedSounds, LevelsAreCleanAndLoopsJoin) {
    for (const Sound& sound : *sounds) {
        SCOPED_TRACE(sound.file);
        const Signal& s = sound.samples;
        // Fatal, as the checks below index the first two and last two samples.
        ASSERT_GT(s.size(), 100u);
        EXPECT_LE(Peak(s), 0.9f) << "headroom below full scale";
        EXPECT_GE(Peak(s), 0.5f) << "loud enough to hear";
        EXPECT_NEAR(Mean(s), 0.0f, 0.002f) << "no DC offset";
        float seconds = static_cast<float>(s.size()) / kSampleRate;
        if (sound.loop) {
            EXPECT_GE(seconds, 8.0f);
            EXPECT_LE(seconds, 16.5f);
            // Across the seam the wave steps no further than it does right beside it.
            float seam = std::fabs(s.front() - s.back());
            // With steps of 0.02 beside the seam, a jump of up to 2 * 0.02 + 0.01 = 0.05 passes;
            // the constant leaves room where the wave is almost flat.
            float beside = std::max(std::fabs(s[1] - s[0]), std::fabs(s[s.size() - 1] - s[s.size() - 2]));
            EXPECT_LE(seam, 2.0f * beside + 0.01f);
            float head = Rms(s, 0, Samples(0.5f)), tail = Rms(s, s.size() - Samples(0.5f), Samples(0.5f));
            EXPECT_LT(std::max(head, tail) / std::min(head, tail), 3.0f) << "no fade at either end";
        } else {
            EXPECT_LE(seconds, 2.5f);
            EXPECT_LT(std::fabs(s.front()), 1e-3f) << "starts on silence";
            EXPECT_LT(std::fabs(s.back()), 1e-3f) << "ends on silence";
        }
    }
}

TEST_F(ShippedSounds, CommittedFilesAreWhatTheSynthesiserMakes) {
    const std::filesystem::path dir = std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio";
    for (const Sound& sound : *sounds) {
        SCOPED_TRACE(sound.file);
        fe::AudioClipPtr clip = fe::AudioClip::Load(dir / sound.file);
        EXPECT_EQ(clip->SampleRate(), kSampleRate);
        EXPECT_EQ(clip->Channels(), 1);
        std::vector<std::int16_t> expected = ToPcm16(sound.samples);
        // Equal sizes make the indexing below valid, so a mismatch ends the test and leaves later
        // sounds uncompared.
        ASSERT_EQ(clip->Pcm().size(), expected.size()) << "regenerate with frostova-sounds";
        int worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, std::abs(clip->Pcm()[i] - expected[i]));
        // One step of 16-bit PCM is allowed for rounding differences.
        EXPECT_LE(worst, 1) << "regenerate with frostova-sounds";
    }
}

} // namespace
