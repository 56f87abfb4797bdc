// The topping: its drop-in beside the cake, the start tap that punches it and has the cake carry it
// on, and what is left running when it goes; and the cake's holder after the photo.

#include "DecoratingFixture.h"

#include "game/services/ServicesFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SphereCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace frostova;
using frostova::testing::DecoratingRig;
using frostova::testing::Tiered;

namespace {

constexpr float kFrame = DecoratingRig::kFrame;

// Kept apart from the gtest class, so a test that loops over cases can make a new rig for each.
struct StickerRig : DecoratingRig {
    frostova::testing::AudioRig audio;
    float spawnY = 0.0f;

    void BuildScene() {
        audio = frostova::testing::BuildAudio(world);
        Build(Tiered(1, 1));
        Start(); // the cake spawns and drops its sticker in
        // By now the sticker has been lifted by 1 for its drop, so the height it was spawned at is
        // one less.
        spawnY = Sticker().transform()->LocalPosition().y - 1.0f;
    }
    StickerEntity& Sticker() { return *Cake()._stickerEntity; }
    bool Shown() { return Sticker().holder->gameObject()->ActiveSelf(); }
    fe::TweenManager& Tweens() { return world.Service<fe::TweenManager>(); }
};

struct StickerFixture : ::testing::Test, StickerRig {
    void SetUp() override { BuildScene(); }
};

TEST_F(StickerFixture, TheStickerShowsFromTheStartOfItsDropAndLandsWhereItWasSpawned) {
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Sticker().transform()->LocalPosition().y, spawnY + 1.0f) << "raised for the drop";
    // The drop begins at 0.7 s. The two waits stop two frames before that and one frame after it,
    // and the 0.4 s that follows covers the fall.
    StepFor(0.7f - 2 * kFrame);
    EXPECT_FALSE(Shown()) << "not before the drop";
    StepFor(3 * kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_GT(Sticker().transform()->LocalPosition().y, spawnY + 0.5f) << "only just falling";
    StepFor(0.4f);
    EXPECT_FLOAT_EQ(Sticker().transform()->LocalPosition().y, spawnY);
    // The bob runs on the holder while the drop moves the sticker's own transform, so the two can
    // be checked separately.
    EXPECT_TRUE(Tweens().IsTweening(Sticker().holder.Get())) << "bobbing";
    ASSERT_TRUE(Sticker().gameObject()->GetComponent<fe::SphereCollider>());
}

TEST(Sticker, AStartTapDuringTheDropInLandsItPunchesAndTheCakeCarriesItOnWithTheAttachSound) {
    // Before the fall has begun (its start then runs on the tap), and while falling.
    for (float tapAt : {0.4f, 0.9f}) {
        SCOPED_TRACE("tap at " + std::to_string(tapAt) + " s");
        auto rig = std::make_unique<StickerRig>();
        rig->BuildScene();
        StickerEntity& sticker = rig->Sticker();
        rig->StepFor(tapAt);
        // Counts the completions, so that a carry reported twice fails as well as one that is not
        // reported.
        int placed = 0;
        rig->hub->OnStickerPlaceCompleteEvent.Subscribe([&] { ++placed; });
        rig->hub->OnStickerSelectEvent.Raise();
        EXPECT_FLOAT_EQ(sticker.transform()->LocalPosition().y, rig->spawnY) << "the drop-in lands at once";
        EXPECT_TRUE(rig->Shown()) << "landing ran the drop's start";
        EXPECT_FALSE(rig->Tweens().IsTweening(sticker.holder.Get())) << "no bob survives the tap";
        // The punch takes 0.2 s: this stops one frame before its end, and the next wait goes one
        // frame past it, where the attach sound marks the start of the carry.
        rig->StepFor(0.2f - kFrame);
        EXPECT_NE(rig->audio.gameplay->Clip(), rig->audio.manager->stickerAttachClip)
            << "not during the punch";
        rig->StepFor(2 * kFrame);
        EXPECT_EQ(rig->audio.gameplay->Clip(), rig->audio.manager->stickerAttachClip)
            << "when the carry starts";
        EXPECT_FALSE(rig->Tweens().IsTweening(sticker.holder.Get()));
        rig->StepFor(0.4f);
        EXPECT_EQ(placed, 1);
        // Compared in world space, because the sticker is moved onto the cake without being made a
        // child of the spot it lands on.
        glm::vec3 on = rig->cake.stickerOn->Position(), at = sticker.transform()->Position();
        EXPECT_NEAR(glm::length(on - at), 0.0f, 1e-4f);
        EXPECT_EQ(sticker.transform()->Parent(), rig->cake.stickerWait) << "it keeps its parent";
    }
}

TEST_F(StickerFixture, NothingRunsOnTheStickerOnceItIsDestroyed) {
    // Past the drop, which is over by about 1.1 s, so the endless bob is what is running when the
    // sticker is destroyed.
    StepFor(1.5f);
    fe::Ref<fe::Transform> body = Sticker().holder;
    ASSERT_TRUE(Tweens().IsTweening(body.Get()));
    world.Destroy(Sticker().gameObject());
    // The destruction is looked at after a frame, once it has taken effect and the tweens have
    // been stepped without their target.
    Frame();
    EXPECT_FALSE(body);
    // Only the HUD's start button pulse and hint blink are left.
    int hud = static_cast<int>(Tweens().IsTweening(ui->startButtonRect.Get())) +
              static_cast<int>(Tweens().IsTweening(ui->tapToStartText.Get()));
    // Each HUD tween adds 1 if it is running, so a tween left over from the sticker would make the
    // total too high.
    EXPECT_EQ(Tweens().ActiveCount(), hud);
}

TEST_F(StickerFixture, TheHolderIsGoneHalfASecondAfterThePhotoAndTheStickerAndMouldsAreOff) {
    PlaceSticker();
    hub->OnPhotoModeEndEvent.Raise();
    EXPECT_FALSE(Sticker().gameObject()->ActiveSelf());
    EXPECT_FALSE(Mould(0).gameObject()->ActiveSelf());
    // The sticker and moulds go at once, but the holder stays on for half a second; the checks sit
    // one frame either side of that.
    StepFor(0.5f - kFrame);
    EXPECT_TRUE(cake.holder->ActiveSelf());
    StepFor(2 * kFrame);
    EXPECT_FALSE(cake.holder->ActiveSelf());
    // The holder is switched off at half its size, so whatever shows it again has to restore the
    // scale.
    EXPECT_FLOAT_EQ(cake.holder->transform()->LocalScale().x, 0.5f);
}

} // namespace
