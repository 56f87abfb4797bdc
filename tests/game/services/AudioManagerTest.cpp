/*
 * Runs the game's sounds through OpenAL in loopback mode, so no sound device has to play them:
 * sound time passes only when Mix renders it. The rig holds one manager and three sources, for
 * music, interface and gameplay, and the tests read back from the mixer which clip a source plays
 * and how. World time is separate and is stepped with StepFor for the music fades, which are
 * tweens. The last tests turn to the clip files, first in the real folder and then in one with a
 * missing and an unreadable file.
 */
#include "ServicesFixture.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unistd.h>

using namespace frostova;
using namespace frostova::testing;

namespace {

struct AudioFixture : ::testing::Test {
    // The fixed seed makes the random pop pitches the same in every run. The members are set up in
    // this order: the world, the loopback mixer, then the sources that play through it.
    fe::World world{fe::WorldSettings{{}, 20240611u}};
    fe::OpenAlBackend* mixer = UseLoopback(world);
    AudioRig audio = BuildAudio(world);

    // Cut down to whole sample frames at the mix rate. It renders sound only; the world's tweens
    // do not move.
    void Mix(float seconds) { mixer->Render(static_cast<int>(seconds * kMixRate)); }
    void StopAll() {
        for (fe::AudioSource* source : {audio.music, audio.ui, audio.gameplay})
            source->Stop();
    }
};

// Called through std::invoke: GCC 12's sanitizer build loses `this` after a direct `(p->*op)()` here.
using SoundOperation = void (AudioManager::*)();

TEST_F(AudioFixture, EachSoundPlaysItsClipOnItsSourceAtItsVolumeAndPitch) {
    struct Case {
        const char* name;
        SoundOperation play;
        // Pointers to members, so that the table can name a source of the rig and a clip of the
        // manager without holding the objects themselves.
        fe::AudioSource* AudioRig::*source;
        fe::AudioClipPtr AudioManager::*clip;
        float gain;
        float pitch; // 0: a random pitch in [1, 2]
    };
    const Case cases[] = {
        {"pop", &AudioManager::PlayPopSound, &AudioRig::ui, &AudioManager::popClip, 0.8f, 0.0f},
        {"like", &AudioManager::PlayLikeSound, &AudioRig::ui, &AudioManager::popClip, 0.3f, 0.0f},
        {"shutter", &AudioManager::PlayCameraShutterSound, &AudioRig::ui, &AudioManager::cameraShutterClip,
         1.0f, 1.0f},
        {"upgrade", &AudioManager::PlayUpgradeSound, &AudioRig::ui, &AudioManager::upgradeClip, 1.0f, 1.0f},
        {"negative", &AudioManager::PlayNegativeSound, &AudioRig::ui, &AudioManager::negativeClip, 0.3f,
         0.7f},
        {"wing reveal", &AudioManager::PlayWingRevealSound, &AudioRig::ui, &AudioManager::wingRevealClip,
         0.1f, 1.0f},
        {"glitter", &AudioManager::PlayGlitterSound, &AudioRig::gameplay, &AudioManager::glitterClip, 0.2f,
         0.7f},
        {"sticker", &AudioManager::PlayStickerAttachSound, &AudioRig::gameplay,
         &AudioManager::stickerAttachClip, 1.0f, 1.0f},
        {"cash", &AudioManager::PlayCashSound, &AudioRig::gameplay, &AudioManager::cashRegisterClip, 0.3f,
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Silences the source used by the case before, or the check on the other sources at the
        // end would find it playing.
        StopAll();
        std::invoke(c.play, audio.manager);
        fe::AudioSource* source = audio.*c.source;
        fe::VoiceState state = source->MixerState(); // read back from OpenAL
        const fe::AudioClipPtr& clip = audio.manager->*c.clip;
        ASSERT_TRUE(clip);
        EXPECT_TRUE(state.playing);
        EXPECT_EQ(state.clipId, clip->Id());
        EXPECT_FLOAT_EQ(state.gain, c.gain);
        if (c.pitch > 0.0f) {
            EXPECT_FLOAT_EQ(state.pitch, c.pitch);
        } else {
            EXPECT_GE(state.pitch, 1.0f);
            EXPECT_LE(state.pitch, 2.0f);
        }
        EXPECT_FALSE(state.looping);
        for (fe::AudioSource* other : {audio.music, audio.ui, audio.gameplay})
            if (other != source) {
                EXPECT_FALSE(other->IsPlaying()) << other->gameObject()->Name();
            }
    }
}

TEST_F(AudioFixture, PopPitchesSpreadOverOneToTwoAndReachTheMixerUnclamped) {
    // Started at the opposite ends so that the first pitch replaces both. If the pitches are
    // spread evenly, the chance that 600 of them all miss the lowest twentieth is 0.95 to the
    // power 600, or practically none.
    float lowest = 2.0f, highest = 1.0f;
    for (SoundOperation play : {&AudioManager::PlayPopSound, &AudioManager::PlayLikeSound})
        for (int i = 0; i < 300; ++i) {
            std::invoke(play, audio.manager);
            float pitch = audio.ui->MixerState().pitch;
            ASSERT_GE(pitch, 1.0f);
            ASSERT_LE(pitch, 2.0f);
            ASSERT_FLOAT_EQ(pitch, audio.ui->Pitch()) << "what the source was given is what OpenAL has";
            lowest = std::min(lowest, pitch);
            highest = std::max(highest, pitch);
        }
    EXPECT_LT(lowest, 1.05f);
    EXPECT_GT(highest, 1.95f);
    // The very top of the range: OpenAL keeps a pitch of 2 as it is.
    audio.ui->SetPitch(2.0f);
    EXPECT_FLOAT_EQ(audio.ui->MixerState().pitch, 2.0f);
}

// pop.wav lasts 0.14 s; at any pitch of at least 1 a first pop is over by then.
TEST_F(AudioFixture, APopCutsAPopButNotAGameplaySound) {
    audio.manager->PlayGlitterSound();
    audio.manager->PlayPopSound();
    // At pitch 1 the first pop still has 0.01 s to go after this. Another 0.03 s takes it past its
    // end at 0.14 s, while the second, even at pitch 2, lasts 0.07 s, so a pop that still plays
    // then must be the second.
    Mix(0.13f);
    audio.manager->PlayPopSound();
    Mix(0.03f);
    EXPECT_TRUE(audio.ui->IsPlaying()) << "the second pop started over on the one interface source";
    EXPECT_EQ(audio.ui->MixerState().clipId, audio.manager->popClip->Id());
    fe::VoiceState glitter = audio.gameplay->MixerState();
    EXPECT_TRUE(glitter.playing);
    EXPECT_EQ(glitter.clipId, audio.manager->glitterClip->Id());

    audio.manager->PlayCameraShutterSound();
    EXPECT_EQ(audio.ui->MixerState().clipId, audio.manager->cameraShutterClip->Id());
    EXPECT_TRUE(audio.gameplay->IsPlaying());
}

TEST_F(AudioFixture, MusicOfTheSceneLoops) {
    struct Case {
        bool inShop;
        fe::AudioClipPtr AudioManager::*clip;
        float gain;
    };
    for (const Case& c :
         {Case{true, &AudioManager::shopClip, 0.4f}, Case{false, &AudioManager::gameplayClip, 0.2f}}) {
        InShop(world, c.inShop);
        audio.manager->PlayMusic();
        fe::VoiceState state = audio.music->MixerState();
        EXPECT_TRUE(state.playing);
        EXPECT_TRUE(state.looping);
        EXPECT_EQ(state.clipId, (audio.manager->*c.clip)->Id());
        EXPECT_FLOAT_EQ(state.gain, c.gain);
        EXPECT_FLOAT_EQ(state.pitch, 1.0f);
        // Also leaves the source silent for the next round, so that round's music must come from
        // its own PlayMusic.
        audio.manager->ToggleMusic(false);
        EXPECT_FALSE(audio.music->IsPlaying());
    }
    InShop(world, false);
    audio.manager->ToggleMusic(true);
    EXPECT_EQ(audio.music->MixerState().clipId, audio.manager->gameplayClip->Id())
        << "no shop: gameplay music";
}

TEST_F(AudioFixture, WithSoundOffNothingPlaysAndTheFlagIsReadEveryTime) {
    // Set after the manager is built and set back below on the same manager, so a flag read just
    // once at start-up would fail one half of the test.
    fe::Prefs::Current().SetInt("Frostova_SFX", 0);
    const SoundOperation all[] = {
        &AudioManager::PlayPopSound,           &AudioManager::PlayLikeSound,
        &AudioManager::PlayCameraShutterSound, &AudioManager::PlayUpgradeSound,
        &AudioManager::PlayNegativeSound,      &AudioManager::PlayWingRevealSound,
        &AudioManager::PlayGlitterSound,       &AudioManager::PlayStickerAttachSound,
        &AudioManager::PlayCashSound,          &AudioManager::PlayMusic,
    };
    for (SoundOperation play : all)
        std::invoke(play, audio.manager);
    audio.manager->ToggleMusic(true);
    for (fe::AudioSource* source : {audio.music, audio.ui, audio.gameplay})
        EXPECT_FALSE(source->IsPlaying()) << source->gameObject()->Name();

    fe::Prefs::Current().SetInt("Frostova_SFX", 1);
    audio.manager->PlayPopSound();
    EXPECT_TRUE(audio.ui->IsPlaying());
}

TEST_F(AudioFixture, DuckingFadesDownInOneSecondAndBackAfterTheDuration) {
    struct Case {
        float volume, duration;
        std::vector<std::pair<float, float>> expected; // (seconds after the call, music volume)
    };
    // The way back begins when the duration is over and takes one second: 5 s gives the old volume
    // at 6 s, 2 s gives it at 3 s. With 0.5 s it begins while the fade down still has half a
    // second to run.
    const Case cases[] = {
        {0.1f, 5.0f, {{1.0f, 0.1f}, {3.0f, 0.1f}, {6.0f, 0.2f}}},
        {0.05f, 2.0f, {{1.0f, 0.05f}, {3.0f, 0.2f}}},
        {0.1f, 0.5f, {{1.5f, 0.2f}}}, // the fades overlap; the one back still ends on the former volume
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        audio.manager->PlayMusic(); // gameplay music at 0.2
        audio.manager->ReduceMusicVolue(c.volume, c.duration);
        float elapsed = 0.0f;
        for (auto [at, volume] : c.expected) {
            // The slack is counted into elapsed, so it is added once and does not grow: the checks
            // of the first case fall one frame after 1 s, 3 s and 6 s.
            StepFor(world, at - elapsed + kFrame); // one frame of slack for the frame the fades begin
            elapsed = at + kFrame;
            EXPECT_NEAR(audio.music->Volume(), volume, 1e-4f) << at << " s";
            // The source's volume and the mixer's gain are compared separately, since a fade that
            // stopped at the source would not be heard.
            EXPECT_NEAR(audio.music->MixerState().gain, volume, 1e-4f) << at << " s";
        }
        EXPECT_TRUE(audio.music->IsPlaying()) << "ducking never stops the music";
    }
}

TEST_F(AudioFixture, ANewDuckStopsTheFadesOfTheLastOne) {
    audio.manager->PlayMusic();
    audio.manager->ReduceMusicVolue(0.1f, 5.0f);
    EXPECT_TRUE(fe::TweenManager::Current().IsTweening(audio.music)) << "the fades target the music source";
    StepFor(world, 2.0f);
    // The music stands at 0.1 here, so that is the volume the second duck returns to. The first
    // duck's return was due from 5 s to 6 s after its start; the 8 s below run past that.
    audio.manager->ReduceMusicVolue(0.05f, 1.0f);
    // The first duck's fade back to 0.2 is gone: the second comes back to where it found the music.
    StepFor(world, 8.0f);
    EXPECT_NEAR(audio.music->Volume(), 0.1f, 1e-4f);
    EXPECT_FALSE(fe::TweenManager::Current().IsTweening(audio.music));
}

TEST_F(AudioFixture, ALaterAudioManagerDestroysItsOwnObject) {
    AudioRig second = BuildAudio(world);
    // A reference that empties when the object is destroyed; second.manager itself must not be
    // used after the step.
    fe::Ref<fe::GameObject> secondObject = second.manager->gameObject();
    world.Step(kFrame);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AudioManager::instance.Get(), audio.manager);
    audio.manager->PlayPopSound();
    EXPECT_TRUE(audio.ui->IsPlaying());
}

TEST(AudioClipFiles, EveryClipTheContentNamesExistsAndLoads) {
    fe::World world;
    AudioRig audio = BuildAudio(world);
    for (const AudioClipFile& entry : AudioClipFiles::Table()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kAudioFolder / entry.fileName)) << entry.fileName;
        EXPECT_TRUE(audio.manager->*entry.field) << entry.fileName;
    }
    // The loop above goes from table to field; this list goes the other way and catches a field
    // that no table entry fills.
    const fe::AudioClipPtr AudioManager::*fields[] = {
        &AudioManager::shopClip,          &AudioManager::gameplayClip,      &AudioManager::popClip,
        &AudioManager::cameraShutterClip, &AudioManager::upgradeClip,       &AudioManager::negativeClip,
        &AudioManager::glitterClip,       &AudioManager::stickerAttachClip, &AudioManager::wingRevealClip,
        &AudioManager::cashRegisterClip,
    };
    for (auto field : fields)
        EXPECT_TRUE(audio.manager->*field) << "a clip field without a file";
    EXPECT_EQ(audio.manager->popClip->Name(), "pop") << "the like sound is the pop, not like_tick";
}

TEST(AudioClipFiles, AClipThatDoesNotLoadIsLoggedAndOnlyItsSoundIsSilent) {
    auto dir = std::filesystem::temp_directory_path() / ("frostova-clips-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Two ways to fail: cash_register.wav is left out altogether, and glitter.wav is there but
    // holds plain text.
    for (const AudioClipFile& entry : AudioClipFiles::Table())
        if (std::string(entry.fileName) != "cash_register.wav" &&
            std::string(entry.fileName) != "glitter.wav")
            std::filesystem::copy_file(kAudioFolder / entry.fileName, dir / entry.fileName);
    std::ofstream(dir / "glitter.wav") << "not a sound";

    fe::LogCapture log;
    fe::World world;
    AudioRig audio = BuildAudio(world, dir);
    // The folder can go now: the clips are loaded in BuildAudio, and the sticker sound below still
    // plays without its file.
    std::filesystem::remove_all(dir);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == fe::LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find((dir / "glitter.wav").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find((dir / "cash_register.wav").string()), std::string::npos) << errors[1];

    audio.manager->PlayCashSound();
    EXPECT_FALSE(audio.gameplay->IsPlaying());
    audio.manager->PlayStickerAttachSound();
    EXPECT_TRUE(audio.gameplay->IsPlaying());
    // The sticker sound was playing on this source. A call with no clip still stops it and starts
    // nothing in its place.
    audio.manager->PlayGlitterSound();
    EXPECT_FALSE(audio.gameplay->IsPlaying()) << "a silent sound still takes its source";
}

} // namespace
