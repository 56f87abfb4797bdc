// The wings: folded away until the pull-up on a wing level, open 3.2 s later, flapped by 7.2 and
// settled by 10.2, the right one mirrored; the music ducks before the reveal's sound starts.

#include "RevealFixture.h"

#include "game/content/decorating/WingSystemPart.h"
#include "game/content/services/AudioManagerPart.h"
#include "game/decorating/WingSystem.h"
#include "game/services/AudioManager.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"

#include <map>
#include <vector>

using namespace frostova;
using frostova::testing::RevealRig;

namespace {

// A single drum tier is all the wings need to be built against.
CakeLayout Drum() {
    return CakeLayout{{{TierShape::Drum, 1.0f, 0.6f, 0.0f}}, {{0, 0.0f}}, 1, false};
}

// Gives the turn about y as a signed angle: a wing at -20 degrees may read back as 340, which
// becomes -20 here, so left and right compare as mirror values.
float Yaw(const fe::Transform& t) {
    float y = t.LocalEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

struct WingRig : RevealRig {
    WingSystemPart::Built wings;

    void BuildWings(bool hasWings) {
        // Set before Build, whose first frame starts the wings up; that is when the flag decides
        // whether they subscribe to the pull-up.
        Level().hasWings = hasWings;
        // The content callback runs inside the build batch, so the wings start together with the
        // hub they subscribe to.
        Build([&](fe::Transform& holder) { wings = WingSystemPart::Build(world, holder, Drum()); });
    }
};

struct WingFixture : ::testing::Test, WingRig {};

TEST_F(WingFixture, FoldedThenOpenAtThreePointTwoFlappedBySevenPointTwoSettledByTenPointTwo) {
    BuildWings(true);
    fe::Transform& left = *wings.left;
    fe::Transform& right = *wings.right;
    EXPECT_FALSE(left.gameObject()->ActiveSelf());
    EXPECT_FALSE(right.gameObject()->ActiveSelf());
    // No pull-up has been made yet, so this counts from 0; pulling up at 1 s shows that the times
    // below run from the event and not from the scene's start.
    StepUntil(1.0);
    PullUp();
    EXPECT_TRUE(left.gameObject()->ActiveSelf());
    EXPECT_TRUE(wings.sparkle->IsPlaying());
    // The folded pose: no width or depth, and turned 20 degrees, the left wing to -20 and the
    // right to +20.
    for (auto [wing, side] : {std::pair{&left, -1.0f}, std::pair{&right, 1.0f}}) {
        EXPECT_EQ(wing->LocalScale(), glm::vec3(0.0f, 1.0f, 0.0f));
        EXPECT_NEAR(Yaw(*wing), side * 20.0f, 1e-3f);
    }
    // After a wait of 2 s the turn takes until 3.0 and the scale until 3.2, so at 3.0 the wings
    // face forward but are not at full size.
    StepUntil(2.0 - kFrame);
    EXPECT_EQ(left.LocalScale(), glm::vec3(0.0f, 1.0f, 0.0f)) << "still waiting";
    StepUntil(3.0 + kFrame);
    EXPECT_NEAR(Yaw(left), 0.0f, 1e-3f) << "turned open in a second";
    EXPECT_NEAR(Yaw(right), 0.0f, 1e-3f);
    EXPECT_NE(left.LocalScale(), glm::vec3(1.0f)) << "still opening";
    StepUntil(3.2 + kFrame);
    EXPECT_EQ(left.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(right.LocalScale(), glm::vec3(-1.0f, 1.0f, 1.0f)) << "the right wing is the left one mirrored";
    // The flap runs from 3.2 to 7.2, so its far end is halfway, at 5.2.
    StepUntil(5.2);
    EXPECT_NEAR(Yaw(left), -20.0f, 0.2f) << "the flap's far end";
    EXPECT_NEAR(Yaw(right), 20.0f, 0.2f);
    StepUntil(7.2 + kFrame);
    EXPECT_NEAR(Yaw(left), 0.0f, 0.3f) << "flapped back open";
    // Halfway through the settling from 7.2 to 10.2, so the angle must be strictly between open
    // (0) and rest (-20).
    StepUntil(8.7);
    EXPECT_LT(Yaw(left), -1.0f) << "settling";
    EXPECT_GT(Yaw(left), -19.0f);
    StepUntil(10.2 + kFrame);
    EXPECT_NEAR(Yaw(left), -20.0f, 1e-3f);
    EXPECT_NEAR(Yaw(right), 20.0f, 1e-3f);
    EXPECT_FALSE(world.Service<fe::TweenManager>().IsTweening(&left));
}

TEST_F(WingFixture, ALevelWithoutWingsNeitherSubscribesNorShowsThem) {
    BuildWings(false);
    EXPECT_EQ(hub->OnPullUpEvent.SubscriberCount(), 1u) << "only the hub's own step";
    PullUp();
    // Past 10.2 s, when wings that had reacted to the pull-up would have run their full course.
    StepUntil(11.0);
    EXPECT_FALSE(wings.left->gameObject()->ActiveSelf());
    EXPECT_FALSE(wings.right->gameObject()->ActiveSelf());
    EXPECT_FALSE(wings.sparkle->IsPlaying());
}

// The level has moved on by the time the scene unloads: destroying the wings removes the subscription
// they made, and only that one.
TEST(Wings, DestroyedWingsRemoveTheSubscriptionTheyMadeWhateverTheLevelIsBy) {
    for (bool wingsAtStart : {true, false}) {
        SCOPED_TRACE(wingsAtStart ? "subscribed" : "not subscribed");
        auto rig = std::make_unique<WingRig>();
        rig->BuildWings(wingsAtStart);
        int mine = 0;
        rig->hub->OnPullUpEvent.Subscribe([&mine] { ++mine; }); // someone else's, after the wings'
        std::size_t before = rig->hub->OnPullUpEvent.SubscriberCount();
        // The level now current says the opposite of the one the wings started on, so a clean-up
        // that read the flag again would choose wrongly in both cases.
        rig->master->LevelData[1].hasWings = !wingsAtStart;
        GameManager::instance->currentLevelIndex = 1;
        rig->world.Destroy(rig->wings.wings->gameObject());
        rig->Frame();
        // With wings there are three subscribers (the hub, the wings, the test) and two remain;
        // without them there are two and both stay.
        EXPECT_EQ(rig->hub->OnPullUpEvent.SubscriberCount(), before - (wingsAtStart ? 1u : 0u));
        rig->PullUp();
        // Shows that the subscription removed was the wings' own and not the one added after it.
        EXPECT_EQ(mine, 1);
    }
}

// An audio output that notes, for each clip started, whether the music was already being faded.
class WatchingBackend : public fe::AudioBackend {
public:
    // Asked at the moment a clip starts; while it is not set, the music counts as not fading.
    std::function<bool()> musicFading;
    // The clip's id, 0 for no clip, and the answer of musicFading, in the order the clips were
    // started.
    std::vector<std::pair<std::uint64_t, bool>> started;

    fe::VoiceId CreateVoice() override { return next_++; }
    void DestroyVoice(fe::VoiceId) override {}
    void SetGain(fe::VoiceId v, float gain) override { voices_[v].gain = gain; }
    void SetPitch(fe::VoiceId v, float pitch) override { voices_[v].pitch = pitch; }
    void SetLooping(fe::VoiceId v, bool looping) override { voices_[v].looping = looping; }
    void Play(fe::VoiceId v, const fe::AudioClipPtr& clip) override {
        voices_[v].playing = true;
        voices_[v].clipId = clip ? clip->Id() : 0;
        started.emplace_back(voices_[v].clipId, musicFading && musicFading());
    }
    void Stop(fe::VoiceId v) override { voices_[v].playing = false; }
    // A voice that has not been given any setting yet has no entry, and reads as a default state.
    fe::VoiceState Query(fe::VoiceId v) const override {
        auto it = voices_.find(v);
        return it == voices_.end() ? fe::VoiceState{} : it->second;
    }
    bool HasOutput() const override { return false; }

private:
    std::map<fe::VoiceId, fe::VoiceState> voices_;
    fe::VoiceId next_ = 1;
};

TEST_F(WingFixture, TheMusicDucksUnderTheRevealBeforeItsSoundStarts) {
    auto backend = std::make_unique<WatchingBackend>();
    // The device takes over the backend on the next line; this reference keeps it readable and
    // holds only while the device keeps that backend.
    WatchingBackend& output = *backend;
    world.Service<fe::AudioDevice>().UseBackend(std::move(backend));
    AudioManagerPart::Built audio =
        AudioManagerPart::Build(world, std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio");
    BuildWings(true);
    audio.music->SetVolume(0.2f);
    // A tween on the music source stands for the duck, so the order is tested without depending on
    // how far the volume has moved.
    output.musicFading = [&] { return world.Service<fe::TweenManager>().IsTweening(audio.music); };
    // Drops what was started during start-up, so the list holds only what the pull-up plays.
    output.started.clear();
    PullUp();
    ASSERT_EQ(output.started.size(), 1u);
    EXPECT_EQ(output.started[0].first, audio.manager->wingRevealClip->Id());
    EXPECT_TRUE(output.started[0].second) << "the duck comes first";
    EXPECT_FLOAT_EQ(audio.ui->Volume(), 0.1f);
    // The music goes from 0.2 to half of that within the first second and is back at its old
    // volume by 6 s.
    StepUntil(1.0 + kFrame);
    EXPECT_NEAR(audio.music->Volume(), 0.1f, 1e-4f);
    StepUntil(6.0 + kFrame);
    EXPECT_NEAR(audio.music->Volume(), 0.2f, 1e-4f);
}

} // namespace
