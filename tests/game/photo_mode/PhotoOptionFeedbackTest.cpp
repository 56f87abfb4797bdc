// The answer of a photo option button, background colours, filters and effects alike: the pop sound,
// a light tap, the choice itself, and only then the analytics event of that button.

#include "PhotoWorld.h"

#include "game/content/services/AudioManagerPart.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/services/EventKeyData.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingFacebookSdk.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace frostova;
using namespace frostova::testing;

namespace {

// What had happened when the choice was made.
struct Moment {
    bool popPlaying = false;
    std::size_t pulses = 0;
    // Counts the design events of the GameAnalytics recorder alone.
    std::size_t reports = 0;
};

// The base is constructed first, so world exists when the member initialisers install the
// recorders. The services take ownership and the rig keeps references, which hold only while the
// installed recorders live.
struct FeedbackRig : PhotoWorld {
    fe::RecordingHaptics& haptics =
        world.Service<fe::Haptics>().Install(std::make_unique<fe::RecordingHaptics>());
    fe::RecordingGameAnalytics& gameAnalytics =
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingGameAnalytics>());
    AudioManagerPart::Built audio;
    PhotoParts parts;

    FeedbackRig() {
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingFirebaseAnalytics>());
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingFacebookSdk>());
        world.Service<fe::AudioDevice>().UseBackend(std::make_unique<fe::SilentBackend>());
        audio = AudioManagerPart::Build(world, std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio");
        world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        // Built last, once the recorders, the audio and the analytics manager are in place for the
        // buttons to reach.
        parts = Build();
    }
    // Copies the counts by value, so a Moment keeps what was true when it was taken although the
    // recorders go on filling.
    Moment Now() const {
        return {audio.ui->IsPlaying(), haptics.pulses.size(), gameAnalytics.designs.size()};
    }
};

// The order is proved from two readings: a snapshot taken inside the choice itself, through a hook
// set by watch, and the recorders' state once the press has returned. No frame is stepped in
// between, so the whole answer has to happen within the click.
TEST(PhotoOptionFeedback, PopThenALightTapThenTheChoiceThenTheReport) {
    struct Row {
        const char* name;
        std::string_view key;
        // Calls back at the moment the choice is made.
        std::function<void(FeedbackRig&, std::function<void()>)> watch;
        std::function<void(FeedbackRig&)> press;
    };
    // A filter choice is noticed by the feature's rebuild, which "no filter" causes too; effects
    // and backgrounds announce theirs through a select event.
    const Row rows[] = {
        {"filter", EventKeyData::PhotoModeFilterKey,
         [](FeedbackRig& rig, std::function<void()> at) { rig.feature->onRebuild = std::move(at); },
         [](FeedbackRig& rig) { rig.parts.PressFilter(3); }},
        {"no filter", EventKeyData::PhotoModeFilterKey,
         [](FeedbackRig& rig, std::function<void()> at) { rig.feature->onRebuild = std::move(at); },
         [](FeedbackRig& rig) { rig.parts.PressFilter(0); }},
        {"effect", EventKeyData::PhotoModeEffectKey,
         [](FeedbackRig& rig, std::function<void()> at) {
             // The callback is captured by copy because the subscription outlives this call, and
             // with it the parameter.
             rig.parts.EffectManager()->OnEffectSelectEvent.Subscribe([at](int) { at(); });
         },
         [](FeedbackRig& rig) { rig.parts.PressEffect(2); }},
        {"background", EventKeyData::PhotoModeBackgroundKey,
         [](FeedbackRig& rig, std::function<void()> at) {
             rig.parts.background.manager->OnBGColorSelectEvent.Subscribe([at](int) { at(); });
         },
         [](FeedbackRig& rig) { rig.parts.PressBackground(4); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FeedbackRig rig;
        // Silence beforehand means that a sound playing at the choice was started by the press.
        ASSERT_FALSE(rig.audio.ui->IsPlaying());
        std::optional<Moment> atChoice;
        // Stays empty if the hook never runs, which the assertion after the press turns into a
        // failure before the snapshot is read.
        row.watch(rig, [&] { atChoice = rig.Now(); });
        row.press(rig);
        ASSERT_TRUE(atChoice) << "the choice was made";
        EXPECT_TRUE(atChoice->popPlaying) << "the pop first";
        // Playing alone would accept any sound on this source, so the clip is compared as well.
        EXPECT_EQ(rig.audio.ui->Clip(), rig.audio.manager->popClip);
        ASSERT_EQ(atChoice->pulses, 1u) << "one tap before the choice";
        EXPECT_EQ(rig.haptics.pulses[0].kind, fe::HapticKind::Light);
        EXPECT_EQ(atChoice->reports, 0u) << "no report before the choice";
        // With 0 reports at the choice and 1 now, the report must have come after the choice. The
        // assertion also guards the read of the first entry below.
        ASSERT_EQ(rig.gameAnalytics.designs.size(), 1u);
        // The key is a string_view, which has to become a string before it can be joined to the
        // prefix.
        EXPECT_EQ(rig.gameAnalytics.designs[0].eventId, "button_click:" + std::string(row.key));
    }
}

} // namespace
