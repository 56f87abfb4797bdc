// Glitter and the pull-up: how long the glitter stage lasts, when the sparkle freezes, and what the
// moulds, the cream surfaces and the cream flow do after the cake is pulled up.

#include "DecoratingFixture.h"

#include "game/content/models/creams/FlowSheet.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"

#include <vector>

using namespace frostova;
using frostova::testing::DecoratingFixture;
using frostova::testing::DecoratingRig;
using frostova::testing::Tiered;

namespace {

// The rig's step length; the time checks below give their slack in whole frames of it, since an
// event can only land on a step.
constexpr float kFrame = DecoratingRig::kFrame;

// Poured, every layer in its own cream; returns when the cream stage is over.
void PourAll(DecoratingRig& rig) {
    rig.PlaceSticker();
    const IngredientType creams[] = {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow};
    // One pour per layer or per mould, whichever is more, so a layout with two of each takes two
    // pours: Pink, then Blue.
    int pours = std::max(rig.layout.layers, static_cast<int>(rig.layout.moulds.size()));
    for (int p = 0; p < pours; ++p) {
        // The three creams repeat from the fourth pour on: p = 3 takes Pink again.
        rig.Pour(creams[p % 3]);
        // The wait covers the pour itself with slack on both sides, so the next cream is not
        // chosen while this one still runs.
        rig.StepFor(1.0f + rig.PourSeconds() + 0.2f);
    }
}

TEST_F(DecoratingFixture, TheGlitterStageLastsTheSparklesDurationAndTakesTheGlittersColours) {
    Build(Tiered(1, 1));
    Start();
    PourAll(*this);
    // Set before the glitter is chosen; the 2.0 expected at the end of the test is this value and
    // not a fixed stage length.
    Mould(0).surfaceParticle->main.duration = 2.0f;
    double chosen = -1.0, done = -1.0;
    // The handler runs within a step, so one frame is added to count up to that step's end.
    hub->OnGlitterPourCompleteEvent.Subscribe([&] { done = Seconds() + kFrame; });
    chosen = Seconds();
    hub->OnGlitterSelectEvent.Raise(static_cast<int>(IngredientType::Purple));
    const fe::Gradient& purple =
        master->GlitterOptions[static_cast<std::size_t>(IngredientType::Purple)].color;
    // Each particle system must draw from the chosen option's gradient; the two gradients are
    // compared at one sample point, 0.3.
    for (auto& particles : Cake().glitterParticles) {
        ASSERT_TRUE(particles);
        EXPECT_EQ(particles->main.startColor.Mode(), fe::ColorMode::RandomColor)
            << particles->gameObject()->Name();
        EXPECT_EQ(particles->main.startColor.ColorGradient().Evaluate(0.3f), purple.Evaluate(0.3f));
    }
    EXPECT_TRUE(Mould(0).surfaceParticle->IsPlaying());
    StepFor(3.0f);
    // If the event never came, done would still be -1 and the difference negative, so this check
    // also catches a stage that does not end.
    EXPECT_NEAR(done - chosen, 2.0, 1.5 * kFrame);
}

TEST(Glitter, TheSparklePausesEightSecondsLaterOrAtThePullUp) {
    for (float pullUpAt : {-1.0f, 3.0f}) { // -1: no pull-up
        SCOPED_TRACE(pullUpAt < 0.0f ? "left alone" : "pulled up at 3 s");
        // A new rig for each case, so a sparkle paused in one cannot carry over into the other.
        auto rig = std::make_unique<DecoratingRig>();
        rig->Build(Tiered(1, 1));
        rig->Start();
        PourAll(*rig);
        fe::ParticleSystem& sparkle = *rig->Mould(0).surfaceParticle;
        rig->hub->OnGlitterSelectEvent.Raise(static_cast<int>(IngredientType::Pink));
        if (pullUpAt > 0.0f) {
            rig->StepFor(pullUpAt);
            EXPECT_FALSE(sparkle.IsPaused());
            rig->hub->OnPullUpEvent.Raise();
            EXPECT_TRUE(sparkle.IsPaused()) << "at once";
            // The pull-up has already frozen the sparkle, so the eight-second wait below is only
            // for the case left alone.
            continue;
        }
        // Two frames short of 8 s, then three more: the pause is pinned to the frames around 8 s
        // from both sides.
        rig->StepFor(8.0f - 2.0f * kFrame);
        EXPECT_FALSE(sparkle.IsPaused());
        rig->StepFor(3.0f * kFrame);
        EXPECT_TRUE(sparkle.IsPaused());
    }
}

struct PullUpFixture : DecoratingFixture {
    // The rig's time at the latest pull-up. PullUp() sets it; a test that raises the event itself
    // has to set it first, or Since() counts from the wrong moment.
    double pulledAt = 0.0;

    // Two moulds of delays 0.5 and 1, one layer each, poured and glittered, then pulled up.
    void PullUp(bool glitter = true) {
        CakeLayout layout = Tiered(2, 2);
        // The delays differ, and are set before Build takes the layout, so each mould's own timing
        // can be told apart in the tests.
        layout.moulds[0].delay = 0.5f;
        layout.moulds[1].delay = 1.0f;
        Build(layout, glitter);
        Start();
        PourAll(*this);
        if (glitter) {
            hub->OnGlitterSelectEvent.Raise(static_cast<int>(IngredientType::Yellow));
            // Long enough for the glitter stage to end, so the pull-up comes after it as in play.
            StepFor(3.0f);
        }
        pulledAt = Seconds();
        hub->OnPullUpEvent.Raise();
    }
    double Since() const { return Seconds() - pulledAt; }
    void StepUntil(double sincePullUp) {
        // The small margin absorbs rounding in the summed time, which could otherwise cost one
        // extra frame. A time already reached steps nothing, so calls must go forward in time.
        while (Since() < sincePullUp - 1e-6)
            Frame();
    }
    CreamFlowSystem& Flow() { return *cake.flow.flow; }
};

TEST_F(PullUpFixture, EachSurfaceGoesAtItsDelayPlusFourAndEachMouldRisesUntilItsDelayPlusTen) {
    PullUp();
    // Held as Ref, which turns false once its object is destroyed; a raw pointer could not show
    // that the surface has gone.
    std::vector<fe::Ref<fe::Transform>> surfaces;
    std::vector<float> start;
    for (int m = 0; m < 2; ++m) {
        surfaces.emplace_back(Mould(m).surface);
        // Read before any frame has run since the pull-up, so this is the height the rise starts
        // from.
        start.push_back(Mould(m).transform()->Position().y);
        EXPECT_TRUE(Mould(m).drippingCreamHolder->gameObject()->ActiveSelf()) << "the drip shows at once";
    }
    for (int m = 0; m < 2; ++m) {
        float delay = Mould(m).caseSetDelay;
        // Checked two frames either side of the delay plus 4 s: 4.5 s for mould 0, then 5 s for
        // mould 1.
        StepUntil(delay + 4.0 - 2 * kFrame);
        EXPECT_TRUE(surfaces[static_cast<std::size_t>(m)]) << "mould " << m;
        StepUntil(delay + 4.0 + 2 * kFrame);
        EXPECT_FALSE(surfaces[static_cast<std::size_t>(m)]) << "mould " << m;
    }
    // Mould 0 has a delay of 0.5, so its rise of 3 units ends at 10.5 s; mould 1 ends at 11 s and
    // must still be short at 10.5.
    StepUntil(0.5 + 10.0 - 0.2);
    EXPECT_LT(Mould(0).transform()->Position().y, start[0] + 3.0f - 1e-3f) << "still rising";
    StepUntil(0.5 + 10.0 + 2 * kFrame);
    EXPECT_NEAR(Mould(0).transform()->Position().y, start[0] + 3.0f, 1e-4f);
    EXPECT_LT(Mould(1).transform()->Position().y, start[1] + 3.0f - 1e-4f) << "a later mould, later";
    StepUntil(1.0 + 10.0 + 2 * kFrame);
    EXPECT_NEAR(Mould(1).transform()->Position().y, start[1] + 3.0f, 1e-4f);
    EXPECT_NEAR(Mould(0).drippingCreamHolder->LocalScale().z, 0.1f, 1e-5f) << "the drip has shrunk";
}

TEST_F(PullUpFixture, FlowsStartMouldByMouldAndThePanMovesOnlyEachMeshesOwnCopy) {
    PullUp();
    ASSERT_EQ(cake.flow.animators.size(), 2u);
    for (auto& holder : Flow().creamHolders)
        EXPECT_TRUE(holder->ActiveSelf()) << "shown since the glitter stage ended";
    // The animators need a frame to act on the pull-up before their state can be read.
    Frame();
    EXPECT_NE(cake.flow.animators[0]->CurrentState(), "Idle") << "the first flow starts at once";
    EXPECT_EQ(cake.flow.animators[1]->CurrentState(), "Idle");
    StepUntil(0.5 - kFrame); // the second waits for the first mould's delay
    EXPECT_EQ(cake.flow.animators[1]->CurrentState(), "Idle");
    StepUntil(0.5 + 2 * kFrame);
    EXPECT_NE(cake.flow.animators[1]->CurrentState(), "Idle");

    // The pan ends at 0.3 by 20 s; one more frame lets its last value be written.
    StepUntil(20.0 + kFrame);
    for (int layer = 0; layer < 2; ++layer) {
        fe::SkinnedMeshRenderer* sheet = cake.flow.sheets[static_cast<std::size_t>(layer)];
        EXPECT_NEAR(sheet->GetMaterial()->GetFloat("_PanTime"), 0.3f, 1e-5f);
        // The sheet must not share the catalogue's material, or panning it would move that cream
        // wherever else it is used.
        EXPECT_NE(sheet->SharedMaterial(), CreamOf(IngredientType::Pink));
        EXPECT_NE(sheet->SharedMaterial(), CreamOf(IngredientType::Blue));
        EXPECT_FLOAT_EQ(cake.flow.shapes[static_cast<std::size_t>(layer)]->Progress(), 1.0f) << "run out";
    }
    for (IngredientType cream : {IngredientType::Pink, IngredientType::Blue})
        EXPECT_EQ(CreamOf(cream)->GetFloat("_PanTime"), 0.0f) << "the catalogue's cream is left alone";
}

// The timeline counts from a start at 0.4 s: the freeze comes 18 s later, at 18.4, and the damping
// ends 20 s later, at 20.4.
TEST_F(PullUpFixture, GlitterFallsDampsToRestAndFreezesAfterEighteenPointFourSeconds) {
    PullUp();
    fe::ParticleSystem& glitter = *cake.flow.glitter;
    ASSERT_EQ(Flow()._collisionModule.size(), 1u);
    StepUntil(0.4 - kFrame);
    EXPECT_FALSE(glitter.IsPlaying());
    StepUntil(0.4 + kFrame);
    EXPECT_TRUE(glitter.IsPlaying());
    EXPECT_NEAR(glitter.collision.dampen, Flow().initialDamping, 0.01f) << "the live settings, not a copy";
    StepUntil(10.0);
    // At 10 s the damping is 9.6 s into its 20, so it has to lie between its start and 1.
    float halfway = glitter.collision.dampen;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.0f);
    StepUntil(18.4 - 2 * kFrame);
    EXPECT_FALSE(glitter.IsPaused());
    StepUntil(18.4 + 2 * kFrame);
    EXPECT_TRUE(glitter.IsPaused());
    // The damping runs on for two seconds after the particles have frozen.
    StepUntil(20.4 + 2 * kFrame);
    EXPECT_FLOAT_EQ(glitter.collision.dampen, 1.0f);
}

TEST_F(PullUpFixture, ALevelWithoutGlitterLeavesItsGlitterAloneButStillPansAndDamps) {
    CakeLayout layout = Tiered(1, 1);
    Build(layout, false);
    Start();
    fe::ParticleSystem& glitter = *cake.flow.glitter;
    // A few flakes already out: the pull-up must not clear them.
    glitter.Play();
    StepFor(0.3f);
    glitter.Pause();
    // Counted while paused, so the number can only change if the pull-up clears the system or
    // plays it.
    int flakes = glitter.ParticleCount();
    ASSERT_GT(flakes, 0);
    PourAll(*this);
    EXPECT_TRUE(Flow().creamHolders[0]->ActiveSelf()) << "the HUD ended the glitter stage at once";
    // The event is raised by hand here because PullUp() would build a second scene.
    pulledAt = Seconds();
    hub->OnPullUpEvent.Raise();
    StepUntil(1.0);
    EXPECT_EQ(glitter.ParticleCount(), flakes);
    EXPECT_TRUE(glitter.IsPaused()) << "not played";
    StepUntil(20.4 + 2 * kFrame);
    EXPECT_NEAR(cake.flow.sheets[0]->GetMaterial()->GetFloat("_PanTime"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(glitter.collision.dampen, 1.0f);
}

TEST_F(PullUpFixture, ASecondPullUpRestartsThePanAndTheDamping) {
    PullUp();
    StepUntil(12.0);
    float pan = cake.flow.sheets[0]->GetMaterial()->GetFloat("_PanTime");
    // An even pan over 20 s would be at 0.3 * 12 / 20 = 0.18 by now, so this asks for one that
    // runs faster early on. It also makes the drop to nearly 0 below a real restart.
    ASSERT_GT(pan, 0.2f);
    // Moves the zero point, so the times below count from the second pull-up.
    pulledAt = Seconds();
    hub->OnPullUpEvent.Raise();
    Frame();
    EXPECT_LT(cake.flow.sheets[0]->GetMaterial()->GetFloat("_PanTime"), 0.01f) << "from 0 again";
    StepUntil(0.4 + kFrame);
    EXPECT_NEAR(cake.flow.glitter->collision.dampen, Flow().initialDamping, 0.01f);
    // By now the first pan would have ended as well; a leftover one writing to the same material
    // would disturb the final 0.3.
    StepUntil(25.0);
    EXPECT_NEAR(cake.flow.sheets[0]->GetMaterial()->GetFloat("_PanTime"), 0.3f, 1e-5f) << "one pan, not two";
}

} // namespace
