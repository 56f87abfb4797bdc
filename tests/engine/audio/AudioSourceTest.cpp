/*
 * Checks that what a sound source is told to do is what ends up sounding, and that the game keeps
 * running without a device. The loopback tests send a synthetic tone through a source, pull mixed
 * samples with Render and judge their level or IsPlaying. There, clip time passes with rendered
 * samples, while with the silent backend it passes with World::Step. The clip file tests write to
 * a scratch directory and load from it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace fe;

namespace {

constexpr int kRate = 22050;

// A sine tone of constant amplitude, so the mixed output level follows the source's gain.
AudioClipPtr Tone(const std::string& name, float seconds, float frequency = 441.0f, float amplitude = 0.5f) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kRate));
    // The phase comes from the index, so no error adds up over a long clip. At 441 Hz one cycle is
    // 22050 / 441 = 50 samples, and the default amplitude peaks near 16383.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] =
            static_cast<std::int16_t>(32767.0f * amplitude * std::sin(6.2831853f * frequency * i / kRate));
    return AudioClip::FromSamples(name, std::move(pcm), kRate);
}

// Root mean square: a sine of amplitude 0.5 gives about 0.35. Empty input returns 0 and skips the
// division by the size.
float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// A world whose audio goes to an OpenAL loopback device: the test decides when samples are mixed.
class LoopbackAudio : public ::testing::Test {
protected:
    void SetUp() override {
        std::string failure;
        auto backend = OpenAlBackend::OpenLoopback(kRate, failure);
        ASSERT_TRUE(backend) << failure;
        // The raw pointer is taken before the move, which leaves `backend` null. From then on
        // `mixer` is valid for as long as the device keeps the backend.
        mixer = backend.get();
        world.Service<AudioDevice>().UseBackend(std::move(backend));
        source = world.CreateObject("speaker")->AddComponent<AudioSource>();
    }
    // Mixes `seconds` of output.
    std::vector<float> Render(float seconds) { return mixer->Render(static_cast<int>(seconds * kRate)); }

    World world;
    OpenAlBackend* mixer = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(LoopbackAudio, VolumePitchAndLoopReachTheMixer) {
    source->SetClip(Tone("tone", 1.0f));
    source->SetVolume(0.3f);
    source->SetPitch(1.7f);
    source->SetLoop(true);
    source->Play();
    VoiceState state = source->MixerState();
    EXPECT_FLOAT_EQ(state.gain, 0.3f);
    EXPECT_FLOAT_EQ(state.pitch, 1.7f);
    EXPECT_TRUE(state.looping);
    EXPECT_TRUE(state.playing);
    EXPECT_EQ(state.clipId, source->Clip()->Id());

    // A fade sets the volume every frame while the clip plays.
    for (int frame = 1; frame <= 5; ++frame) {
        source->SetVolume(0.3f - 0.05f * frame);
        world.Step(0.02f);
        EXPECT_FLOAT_EQ(source->MixerState().gain, 0.3f - 0.05f * frame);
    }
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(LoopbackAudio, GainScalesWhatIsHeard) {
    // 0.2 + 0.05 + 0.2 = 0.45 s is rendered, well inside the 2 s clip, so a lower level comes from
    // the gain and not from the clip ending.
    source->SetClip(Tone("tone", 2.0f));
    source->Play();
    float full = Rms(Render(0.2f));
    source->SetVolume(0.25f);
    Render(0.05f); // let the mixer's gain ramp settle
    float quarter = Rms(Render(0.2f));
    ASSERT_GT(full, 0.05f);
    EXPECT_NEAR(quarter / full, 0.25f, 0.03f);
}

TEST_F(LoopbackAudio, PitchChangesHowLongAClipLasts) {
    source->SetClip(Tone("tone", 0.5f));
    source->SetPitch(2.0f);
    source->Play();
    Render(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    Render(0.1f); // 0.3 s at double speed is past the clip's 0.5 s
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(LoopbackAudio, PlayReplacesWhatTheSourceWasPlaying) {
    AudioClipPtr longClip = Tone("long", 3.0f, 441.0f);
    AudioClipPtr shortClip = Tone("short", 0.2f, 882.0f);
    source->SetClip(longClip);
    source->Play();
    Render(0.5f);
    source->SetClip(shortClip);
    EXPECT_EQ(source->MixerState().clipId, longClip->Id()) << "a new clip waits for the next Play";
    // The short clip ends within the 0.3 s rendered next, while the long one would have had over 2
    // s to go, so silence afterwards shows that Play stopped the old voice instead of adding a
    // second.
    source->Play();
    EXPECT_EQ(source->MixerState().clipId, shortClip->Id());
    Render(0.3f);
    // Only the short clip played: once it ended, nothing of the long one is left sounding.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Rms(Render(0.1f)), 1e-4f);

    // Playing the same clip again starts it from the beginning.
    source->SetClip(longClip);
    source->Play();
    Render(2.5f);
    // Without a restart the clip would be at 2.5 + 1.0 = 3.5 s, past its 3 s; from the beginning
    // it is at 1.0 s.
    source->Play();
    Render(1.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(LoopbackAudio, LoopFlagDecidesWhetherAClipEnds) {
    source->SetClip(Tone("blip", 0.1f));
    source->SetLoop(true);
    source->Play();
    Render(0.35f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Rms(Render(0.1f)), 0.05f);
    // Clearing the flag acts on the voice already playing: the pass under way finishes within 0.1
    // s, inside the 0.15 s rendered next.
    source->SetLoop(false);
    Render(0.15f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(LoopbackAudio, DeactivatingTheObjectSilencesItsSource) {
    source->SetClip(Tone("tone", 2.0f));
    source->SetLoop(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source does not play";
}

TEST_F(LoopbackAudio, TwoSourcesDoNotCutEachOtherOff) {
    AudioSource* other = world.CreateObject("other")->AddComponent<AudioSource>(Tone("b", 2.0f));
    source->SetClip(Tone("a", 2.0f));
    source->Play();
    other->Play();
    source->Play();
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioDevice, DefaultDeviceOrNoneTheGameStillPlays) {
    World world;
    AudioSource* source = world.CreateObject("speaker")->AddComponent<AudioSource>(Tone("tone", 0.1f), 0.5f);
    source->Play();
    for (int i = 0; i < 3; ++i)
        world.Step(0.02f);
    SUCCEED() << (world.Service<AudioDevice>().HasOutput() ? "device open" : "silent");
}

// Runs in a fresh process (OpenAL reads its driver list once per process): no driver, no device.
TEST(AudioDevice, WithoutAnyDeviceTheGameRunsSilentlyAndSaysSoOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so its result comes back as an exit code: 0 for success,
    // 2 when a device opened or the clip did not play and then end, 3 when the message was not
    // logged exactly once.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "nosuchdriver", 1);
            LogCapture log;
            for (int run = 0; run < 2; ++run) {
                // A new world is made for each run, yet the message may appear just once over
                // both.
                World world;
                AudioSource* source =
                    world.CreateObject("speaker")->AddComponent<AudioSource>(Tone("tone", 0.1f));
                source->Play();
                bool playing = source->IsPlaying();
                for (int i = 0; i < 10; ++i)
                    world.Step(0.02f);
                if (world.Service<AudioDevice>().HasOutput() || !playing || source->IsPlaying()) std::exit(2);
            }
            std::exit(log.Count("the game runs without sound") == 1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioDevice, SilentVoicesPlayForTheClipLengthInFrameTime) {
    World world;
    world.Service<AudioDevice>().UseBackend(std::make_unique<SilentBackend>());
    AudioSource* source = world.CreateObject("speaker")->AddComponent<AudioSource>(Tone("tone", 0.1f));
    source->SetPitch(0.5f); // 0.2 s
    source->Play();
    // Nine frames make 0.18 s, short of 0.2 s. Two more make 0.22 s, so the result does not depend
    // on how rounding falls at exactly 0.2 s.
    for (int i = 0; i < 9; ++i)
        world.Step(0.02f);
    EXPECT_TRUE(source->IsPlaying());
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->MixerState().pitch, 0.5f);
}

// --- clip files

class ClipFiles : public ::testing::Test {
protected:
    // The test's name keeps tests of this fixture out of each other's directory. It can be read
    // here because gtest constructs the fixture after making its test the current one.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("frostova-clip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ClipFiles, WavRoundTripKeepsSamplesRateAndChannels) {
    auto path = dir / "stereo.wav";
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Six interleaved values are three stereo frames, the unit sf_writef_short counts in. They
    // include both ends of the 16-bit range.
    std::vector<short> frames = {0, 100, -200, 300, 32767, -32768};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(file);
    sf_writef_short(file, frames.data(), 3);
    // Closing completes the file, so it must come before Load.
    sf_close(file);

    AudioClipPtr clip = AudioClip::Load(path);
    EXPECT_EQ(clip->Name(), "stereo");
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 3u);
    EXPECT_EQ(clip->Pcm(), std::vector<std::int16_t>(frames.begin(), frames.end()));
}

TEST_F(ClipFiles, BadFilesNameTheFileAndTheReason) {
    std::ofstream(dir / "noise.wav") << "this is not a wave file";
    struct Case {
        std::filesystem::path path;
        std::string reason;
    } cases[] = {{dir / "missing.wav", "file not found"},
                 {dir / "noise.wav", "cannot decode"},
                 {dir, "file not found"}};
    for (const auto& c : cases) {
        try {
            // Load must throw: the next line is reached if it returns, and an exception of another
            // type would pass the catch and fail the test too.
            AudioClip::Load(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const AudioClipError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

} // namespace
