/*
 * Checks the settings drop-down and its sound and haptics switches, from the button press to what
 * a player would see, hear or have stored. Most tests share one world whose sound goes to a
 * loopback mixer and whose analytics go to a recorder, so pops, music and reported presses can be
 * read back as data. A test calls Build first, which makes the panel and runs one frame of
 * start-up, then presses through the manager and steps the world by hand. The last two tests make
 * worlds of their own, because they are about flags that are already stored when the manager
 * starts.
 */
#include "ServicesFixture.h"

#include "game/services/AnalyticsManager.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace frostova;
using namespace frostova::testing;

namespace {

constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Members are initialised in the order they are declared, so the world has to stay first: the
// others are built in it. The settings rig holds null pointers until Build has run, and Alpha, Y
// and Scale must not be called before that.
struct SettingsFixture : ::testing::Test {
    fe::World world;
    fe::OpenAlBackend* mixer = UseLoopback(world);
    fe::RecordingGameAnalytics& gameAnalytics =
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingGameAnalytics>());
    AudioRig audio = BuildAudio(world);
    AnalyticsManager* analytics = world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    SettingsRig settings;

    // May be called again within a test. It then points the rig at new objects, while the old ones
    // stay in the world unless the test destroys them.
    void Build(int optionCount = 2) {
        settings = BuildSettings(world, optionCount);
        world.Step(kFrame); // start-up
    }
    float Alpha() const { return settings.group->Alpha(); }
    float Y() const { return settings.panel->AnchoredPosition().y; }
    float Scale(int option) const { return settings.options[option]->LocalScale().x; }
    // Counts from the start of the test, across repeated calls of Build, so a test that loops has
    // to compare with an earlier count.
    int SettingEvents() const {
        int count = 0;
        for (const auto& design : gameAnalytics.designs)
            count += design.eventId == "button_click:setting";
        return count;
    }
};

// --- drop-down

TEST_F(SettingsFixture, ClosedAtStartUp) {
    Build();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(settings.group->BlocksRaycasts());
    EXPECT_FALSE(settings.manager->isShown);
}

TEST_F(SettingsFixture, OpeningDropsByOneSlotPerOptionAndClosingLiftsItBack) {
    struct Case {
        int options;
        float width;
        float drop;
    };
    // The drop is the option count times the slot width, downwards: 2 x 100 gives -200 and 3 x 80
    // gives -240.
    for (const Case& c : {Case{2, 100.0f, -200.0f}, Case{3, 80.0f, -240.0f}}) {
        SCOPED_TRACE(c.options);
        Build(c.options);
        // Set after the start-up frame, so the drop has to come from the width at the time of the
        // press.
        settings.manager->width = c.width;
        int eventsBefore = SettingEvents();

        settings.manager->ToggleSettingsView();
        EXPECT_TRUE(settings.manager->isShown);
        EXPECT_TRUE(settings.group->BlocksRaycasts() && settings.group->Interactable())
            << "takes input at once";
        EXPECT_EQ(audio.ui->MixerState().clipId, audio.manager->popClip->Id()) << "the button pops";
        EXPECT_EQ(SettingEvents(), eventsBefore + 1);
        StepFor(world, 0.6f);
        EXPECT_NEAR(Y(), c.drop, 1e-3f);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        for (int i = 0; i < c.options; ++i)
            EXPECT_FLOAT_EQ(Scale(i), 1.0f) << "option " << i;

        settings.manager->ToggleSettingsView();
        EXPECT_FALSE(settings.manager->isShown);
        EXPECT_FALSE(settings.group->BlocksRaycasts() || settings.group->Interactable());
        EXPECT_EQ(SettingEvents(), eventsBefore + 2) << "closing reports the button too";
        // Six frames, one more than the fade needs. The panel must still be over a tenth of the
        // way down, below -20 in the first case, which shows that fade and lift run for different
        // times.
        StepFor(world, 0.12f);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the fade out takes 0.1 s";
        EXPECT_LT(Y(), c.drop * 0.1f) << "the lift takes 0.6 s";
        // Makes 31 frames since the press, or 0.62 s, just past the end of the lift.
        StepFor(world, 0.5f);
        EXPECT_NEAR(Y(), 0.0f, 1e-3f);
        fe::Destroy(settings.manager->gameObject());
        fe::Destroy(settings.panel->gameObject());
    }
}

TEST_F(SettingsFixture, EachOptionGrowsATenthOfASecondAfterTheOneBefore) {
    Build(3);
    settings.manager->ToggleSettingsView();
    // A negative time means the option has not been seen growing yet, so only its first visible
    // frame is recorded.
    float started[3] = {-1.0f, -1.0f, -1.0f};
    for (int frame = 1; frame <= 30; ++frame) {
        world.Step(kFrame);
        for (int i = 0; i < 3; ++i)
            if (started[i] < 0.0f && Scale(i) > 0.0f) started[i] = frame * kFrame;
    }
    EXPECT_NEAR(started[0], kFrame, 1e-4f) << "the first option grows from the first frame";
    // A start can only be seen on a whole frame, hence the tolerance of one frame around the 0.1 s
    // gap.
    EXPECT_NEAR(started[1] - started[0], 0.1f, kFrame + 1e-4f);
    EXPECT_NEAR(started[2] - started[1], 0.1f, kFrame + 1e-4f);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f) << "the last one is done 0.2 + 0.3 s after the press";
}

// A press during an animation stops it where it is (not completed) and runs the opposite from there.
TEST_F(SettingsFixture, APressMidAnimationReversesFromWhereThePanelIs) {
    Build(2);
    settings.manager->ToggleSettingsView();
    StepFor(world, 0.06f);
    float alpha = Alpha(), y = Y();
    // These four guard the test itself: unless both fade and drop are well under way, the
    // comparisons after the next press would prove nothing.
    ASSERT_GT(alpha, 0.1f);
    ASSERT_LT(alpha, 0.9f);
    ASSERT_LT(y, -20.0f);
    ASSERT_GT(y, -190.0f);

    settings.manager->ToggleSettingsView(); // close
    EXPECT_FLOAT_EQ(Alpha(), alpha) << "nothing jumps at the press";
    EXPECT_FLOAT_EQ(Y(), y);
    world.Step(kFrame);
    EXPECT_LT(Alpha(), alpha);
    EXPECT_GT(Alpha(), alpha * 0.3f) << "the fade out starts from the current alpha";
    EXPECT_GT(Y(), y);
    // Y is negative, so this is an upper limit on the movement: from -100 the panel must be
    // between -100 and -80 after one frame.
    EXPECT_LT(Y(), y * 0.8f) << "the lift starts from the current position";
    world.Step(kFrame);
    float closingAlpha = Alpha();
    ASSERT_GT(closingAlpha, 0.0f);

    settings.manager->ToggleSettingsView(); // open again
    // Position and alpha differ here: the panel jumps back to the top before dropping, while the
    // fade carries on from the alpha it had.
    EXPECT_EQ(settings.panel->AnchoredPosition(), glm::vec2(0.0f, 0.0f)) << "an opening starts at the top";
    world.Step(kFrame);
    EXPECT_GT(Alpha(), closingAlpha) << "fades in from the current alpha";
    // One frame may cover less than half of what is left: from 0.4 the alpha must stay under 0.7.
    EXPECT_LT(Alpha(), closingAlpha + 0.5f * (1.0f - closingAlpha));
    StepFor(world, 0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_NEAR(Y(), -200.0f, 1e-3f);
    EXPECT_EQ(SettingEvents(), 3);
}

// --- toggles

TEST_F(SettingsFixture, SoundOffStopsTheMusicWithoutAPopAndSilencesEverything) {
    Build();
    audio.manager->PlayMusic();
    ASSERT_TRUE(audio.music->IsPlaying());

    settings.manager->OnClickSFX();
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(fe::Prefs::Current().GetInt("Frostova_SFX", -1), 0);
    EXPECT_FALSE(SettingsManager::SFX());
    EXPECT_FALSE(audio.music->IsPlaying());
    EXPECT_FALSE(audio.ui->IsPlaying()) << "no pop when switching sound off";
    EXPECT_EQ(settings.sfxIcon->Color(), kBlack);

    // With sound on, the two presses would pop and the two calls after them would start a sound,
    // so together they try all three sources.
    settings.manager->ToggleSettingsView();
    settings.manager->OnClickHaptic();
    audio.manager->PlayGlitterSound();
    audio.manager->PlayMusic();
    for (fe::AudioSource* source : {audio.music, audio.ui, audio.gameplay})
        EXPECT_FALSE(source->IsPlaying()) << source->gameObject()->Name();
}

TEST_F(SettingsFixture, SoundOnPopsAndStartsTheMusicOfTheScene) {
    struct Case {
        bool inShop;
        // A pointer to member, so that the table can name a clip before the test reads it from the
        // manager.
        fe::AudioClipPtr AudioManager::*clip;
        float gain;
    };
    for (const Case& c :
         {Case{true, &AudioManager::shopClip, 0.4f}, Case{false, &AudioManager::gameplayClip, 0.2f}}) {
        // Has to come before Build, as start-up reads the flag. The first round also leaves it at
        // 1, and without this reset the second click would switch sound off.
        fe::Prefs::Current().SetInt("Frostova_SFX", 0);
        Build();
        // In the second round this clears the shop manager registered by the first, so the
        // gameplay clip is expected.
        InShop(world, c.inShop);
        EXPECT_EQ(settings.sfxIcon->Color(), kBlack);

        settings.manager->OnClickSFX();
        EXPECT_EQ(fe::Prefs::Current().GetInt("Frostova_SFX", -1), 1);
        EXPECT_EQ(settings.sfxIcon->Color(), kIconColor);
        EXPECT_EQ(audio.ui->MixerState().clipId, audio.manager->popClip->Id());
        EXPECT_TRUE(audio.ui->IsPlaying());
        fe::VoiceState music = audio.music->MixerState();
        EXPECT_TRUE(music.playing && music.looping);
        EXPECT_EQ(music.clipId, (audio.manager->*c.clip)->Id());
        EXPECT_FLOAT_EQ(music.gain, c.gain);
        fe::Destroy(settings.manager->gameObject());
    }
}

TEST_F(SettingsFixture, TheHapticsToggleSwitchesTheWholeHapticsLayer) {
    auto& pulses = world.Service<fe::Haptics>().Install(std::make_unique<fe::RecordingHaptics>());
    Build();
    auto& haptics = world.Service<fe::Haptics>();

    settings.manager->OnClickHaptic();
    EXPECT_EQ(fe::Prefs::Current().GetInt("Frostova_HAPTIC", -1), 0);
    EXPECT_FALSE(SettingsManager::HAPTIC());
    EXPECT_FALSE(haptics.IsEnabled());
    EXPECT_EQ(settings.hapticIcon->Color(), kBlack);
    EXPECT_EQ(settings.sfxIcon->Color(), kIconColor);
    EXPECT_TRUE(audio.ui->IsPlaying()) << "the toggle pops";
    // Goes through the service and not the recorder, since the switch being tested sits between
    // the two.
    haptics.Play(fe::HapticKind::Selection);
    EXPECT_TRUE(pulses.pulses.empty());

    settings.manager->OnClickHaptic();
    EXPECT_EQ(fe::Prefs::Current().GetInt("Frostova_HAPTIC", -1), 1);
    EXPECT_TRUE(haptics.IsEnabled());
    EXPECT_EQ(settings.hapticIcon->Color(), kIconColor);
    haptics.Play(fe::HapticKind::Selection);
    // Exactly one pulse: the one played while haptics were off was dropped, not kept for later.
    EXPECT_EQ(pulses.pulses.size(), 1u);
}

// --- stored flags across runs

struct DataFolder {
    // The process id and test name keep runs side by side out of each other's folder. It is
    // emptied before use as well, in case an earlier run left files under the same name.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("frostova-settings-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DataFolder() { std::filesystem::remove_all(path); }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

TEST(SettingsStore, FlagsSurviveANewWorldOnTheSameDataFolder) {
    // Declared before the worlds, so it is destroyed after them and the folder is not removed
    // while a world still uses it.
    DataFolder folder;
    {
        // The inner scope ends this world before the second one opens the folder, so only what
        // reached the disk can carry over.
        fe::World world(fe::WorldSettings{folder.path, {}});
        SettingsRig settings = BuildSettings(world);
        world.Step(kFrame);
        EXPECT_TRUE(settings.manager->sfx && settings.manager->haptic) << "a fresh install has both on";
        EXPECT_TRUE(world.Service<fe::Haptics>().IsEnabled());
        EXPECT_EQ(settings.sfxIcon->Color(), kIconColor);
        EXPECT_EQ(settings.hapticIcon->Color(), kIconColor);
        settings.manager->OnClickSFX();
        settings.manager->OnClickHaptic();
    }
    fe::World world(fe::WorldSettings{folder.path, {}});
    EXPECT_FALSE(SettingsManager::SFX());
    EXPECT_FALSE(SettingsManager::HAPTIC());
    // A new world starts with haptics on whatever is stored. Without this check, the later false
    // would not prove that the manager's start-up switched them off.
    ASSERT_TRUE(world.Service<fe::Haptics>().IsEnabled());
    SettingsRig settings = BuildSettings(world);
    world.Step(kFrame);
    EXPECT_FALSE(settings.manager->sfx);
    EXPECT_FALSE(settings.manager->haptic);
    EXPECT_FALSE(world.Service<fe::Haptics>().IsEnabled()) << "the stored switch is applied at start-up";
    EXPECT_EQ(settings.sfxIcon->Color(), kBlack);
    EXPECT_EQ(settings.hapticIcon->Color(), kBlack);
    // The colour has to be read from the icon before start-up paints it black, or switching back
    // on would restore black.
    EXPECT_EQ(settings.manager->iconDefaultColor, kIconColor) << "the on colour still comes from the icon";
}

TEST(SettingsStore, AStoredZeroTurnsOnlyItsOwnSwitchOff) {
    struct Case {
        int sfx, haptic;
    };
    // The two flags are always opposite, so mixing up the keys, the icons or the haptics switch
    // would fail in both rounds.
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        fe::World world;
        fe::Prefs::Current().SetInt("Frostova_SFX", c.sfx);
        fe::Prefs::Current().SetInt("Frostova_HAPTIC", c.haptic);
        SettingsRig settings = BuildSettings(world);
        world.Step(kFrame);
        EXPECT_EQ(world.Service<fe::Haptics>().IsEnabled(), c.haptic == 1);
        EXPECT_EQ(settings.sfxIcon->Color(), c.sfx ? kIconColor : kBlack);
        EXPECT_EQ(settings.hapticIcon->Color(), c.haptic ? kIconColor : kBlack);
    }
}

} // namespace
