// The cream stage: which mould and layer each pour fills, which flow mesh takes each cream, when the
// HUD is asked for the next choice, and how one pour runs in time.

#include "DecoratingFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

using namespace frostova;
using frostova::testing::DecoratingFixture;
using frostova::testing::DecoratingRig;
using frostova::testing::Tiered;

namespace {

// Drives the cream stage through a decorating rig: it builds a cake of given moulds and layers,
// starts it, places the sticker and pours creams while stepping time. The tests keep that order,
// and check the cake's indices, the materials, the hub's event and the timing of a pour. Values
// that the end of a pour changes are read before it and compared afterwards. The helper wraps an
// angle into -180 up to, but not including, 180, so that a swing to the other side reads as a
// small negative angle: 350 gives 530, then 170 after the remainder, and -10 at the end.
float WrappedDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0.0f ? a + 360.0f : a) - 180.0f;
}

TEST(Pours, EachPourFillsItsMouldAndLayerAndTheStageEndsAfterTheLast) {
    struct Pour {
        int mould;      // Cases index
        int layer;      // the cake's layer: the flow mesh that takes the cream
        int mouldLayer; // the mould's own layer holder
        int shows;      // ShowCreamOptions calls when it completes
    };
    struct Case {
        int moulds, layers;
        std::vector<Pour> pours;
    };
    // In the last case the first pour fills mould 0 and the other two go to mould 1. The cake's
    // layer runs 0, 1, 2 while mould 1 counts its own layers from 0 again. With three moulds and
    // one layer the mould moves on and the layer stays 0.
    const Case cases[] = {
        {1, 3, {{0, 0, 0, 1}, {0, 1, 1, 1}, {0, 2, 2, 0}}},
        {3, 1, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 0}}},
        {2, 3, {{0, 0, 0, 2}, {1, 1, 0, 1}, {1, 2, 1, 0}}},
    };
    const IngredientType creams[] = {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.moulds) + " moulds x " + std::to_string(c.layers) + " layers");
        auto rig = std::make_unique<DecoratingRig>();
        rig->Build(Tiered(c.moulds, c.layers));
        rig->Start();
        ASSERT_EQ(rig->Cake().creamLayerCount, c.layers) << "the flow meshes set the cake's layer count";
        int completions = 0;
        rig->hub->OnCreamPourCompleteEvent.Subscribe([&] { ++completions; });
        rig->PlaceSticker();
        auto& tweens = rig->world.Service<fe::TweenManager>();
        // Clears fades of the cream panel left from before the first pour, which would otherwise
        // be counted as that pour's own.
        tweens.KillTarget(rig->ui->creamOptionCanvasGroup.Get());

        for (std::size_t p = 0; p < c.pours.size(); ++p) {
            SCOPED_TRACE("pour " + std::to_string(p));
            const Pour& want = c.pours[p];
            ASSERT_EQ(rig->Cake().currentCaseIndex, want.mould);
            ASSERT_EQ(rig->Cake().currentLayerIndex, want.layer);
            ASSERT_EQ(rig->Mould(want.mould).CurrentLayerIndex(), want.mouldLayer);
            rig->Pour(creams[p]);
            auto cream = rig->CreamOf(creams[p]);
            EXPECT_EQ(rig->cake.flow.sheets[static_cast<std::size_t>(want.layer)]->SharedMaterial(), cream);
            const auto& mould = rig->cake.moulds[static_cast<std::size_t>(want.mould)];
            EXPECT_EQ(mould.layers[static_cast<std::size_t>(want.mouldLayer)]->SharedMaterial(), cream);
            EXPECT_EQ(mould.drip->SharedMaterial(), cream) << "the drip wears the mould's latest cream";
            EXPECT_EQ(rig->Cake().dummyPourCreamMaterial->Color(),
                      rig->master->CreamOptions[static_cast<std::size_t>(creams[p])].color);

            int before = completions;
            // One second of lead-in, the pour itself, and a tenth more: enough for the pour to
            // complete, but short enough that a 0.2 second fade begun at its end is still there to
            // count.
            rig->StepFor(1.0f + rig->PourSeconds() + 0.1f);
            fe::Transform* layer = mould.layerHolders[static_cast<std::size_t>(want.mouldLayer)];
            EXPECT_TRUE(layer->gameObject()->ActiveSelf());
            EXPECT_FLOAT_EQ(layer->LocalScale().z, 1.0f) << "the layer has grown to its full height";
            // Each ShowCreamOptions fades the cream panel in, 0.2 s long and not yet over.
            int shows = tweens.KillTarget(rig->ui->creamOptionCanvasGroup.Get());
            // The kill gives back the number of fades it ended, so counting them also clears the
            // panel for the next pour.
            EXPECT_EQ(shows, want.shows);
            EXPECT_EQ(completions, before + (p + 1 == c.pours.size() ? 1 : 0));
        }
        // Time for a second completion to turn up, if one were raised late.
        rig->StepFor(3.0f);
        EXPECT_EQ(completions, 1) << "the cream stage ends once";
    }
}

TEST(Pours, ProgressRunsFromOneSecondAfterThePressAndThePourEndsAtOnePlusD) {
    for (int layers : {1, 3}) {
        SCOPED_TRACE(std::to_string(layers) + " layers");
        auto rig = std::make_unique<DecoratingRig>();
        rig->Build(Tiered(1, layers));
        rig->Start();
        rig->PlaceSticker();
        const float D = rig->PourSeconds();
        // A pour lasts three seconds on a one-layer cake and one second on a three-layer cake.
        ASSERT_FLOAT_EQ(D, 3.0f / static_cast<float>(layers));
        struct Report {
            double at;
            float value;
        };
        std::vector<Report> reports;
        double pressed = rig->Seconds();
        // Reported during a frame: its end is one frame after the time counted so far.
        rig->Pour(IngredientType::Pink, [&](float v) {
            reports.push_back({rig->Seconds() + DecoratingRig::kFrame - pressed, v});
        });
        Case& mould = rig->Mould(0);
        fe::Transform* swing = mould.pourParticleHolder.Get();
        float widest = 0.0f;
        double completedAt = -1.0;
        std::size_t pulsesAtEnd = 0;
        // Runs 1.5 seconds past the expected end, so that pulses arriving after the pour would be
        // caught.
        while (rig->Seconds() - pressed < 1.0 + D + 1.5) {
            // Both values are taken before the step, so the frame in which the pour ends can be
            // told from the change across it.
            int layerBefore = mould.CurrentLayerIndex();
            bool wasPouring = mould.creamPourTween.IsActive();
            rig->Frame();
            // Wrapped first, because an angle of 345 degrees is a swing of 15 and not of 345.
            widest = std::max(widest, std::abs(WrappedDegrees(swing->EulerAngles().y)));
            bool done = wasPouring && !mould.creamPourTween.IsActive();
            // Either sign marks the end: the timer stopping, or the mould moving on to its next
            // layer. Only the first one is kept, so later changes cannot shift the time.
            if (completedAt < 0.0 && (done || mould.CurrentLayerIndex() != layerBefore)) {
                completedAt = rig->Seconds() - pressed;
                pulsesAtEnd = rig->haptics.pulses.size();
            }
        }
        ASSERT_FALSE(reports.empty());
        EXPECT_GE(reports.front().at, 1.0 - 1e-6) << "nothing is reported in the first second";
        EXPECT_LT(reports.front().at, 1.0 + 2.0 * DecoratingRig::kFrame);
        EXPECT_LT(reports.front().value, 0.05f);
        // Progress follows time in a straight line: with D at 3, a report at 2.5 seconds must be
        // close to 0.5.
        for (const Report& r : reports)
            EXPECT_NEAR(r.value, (r.at - 1.0) / D, 0.025) << "elapsed fraction, not eased, at " << r.at;
        EXPECT_FLOAT_EQ(reports.back().value, 1.0f);
        EXPECT_NEAR(completedAt, 1.0 + D, 1.5 * DecoratingRig::kFrame);
        EXPECT_GE(widest, 10.0f - 0.01f) << "the blobs swing at least 10 degrees";
        EXPECT_LE(widest, 20.0f + 0.01f);
        // Once the pour is over, the swing and the burst of pulses are stopped.
        EXPECT_FALSE(rig->world.Service<fe::TweenManager>().IsTweening(swing));
        EXPECT_FALSE(mould.pourParticle->IsEmitting());
        EXPECT_EQ(rig->haptics.pulses.size(), pulsesAtEnd);
        EXPECT_GT(pulsesAtEnd, 0u);
        EXPECT_GT(rig->haptics.stops, 0);
    }
}

TEST_F(DecoratingFixture, PressingAgainWhileAMouldPoursResumesThatPourAfterAShortWait) {
    Build(Tiered(1, 1));
    Start();
    PlaceSticker();
    Pour(IngredientType::Pink);
    // Half a second into the pour, after the one second lead-in, so the timer is running when it
    // is paused.
    StepFor(1.5f);
    Case& mould = Mould(0);
    // A second handle to the same timer: pausing through the mould's handle holds this one too,
    // and it can still be read if the mould were given another.
    fe::Tween timer = mould.creamPourTween;
    ASSERT_TRUE(timer.IsActive());
    mould.creamPourTween.Pause();
    StepFor(0.3f);
    // Read after the pause, as the marks that the resumed pour must pass.
    float paused = mould.pourCompleteRatio;
    float elapsed = timer.Elapsed();
    Cake().PourCreamStart({});
    // The wait must be longer than 0.5 seconds and shorter than 0.7: the elapsed time is unchanged
    // here and has grown after the next 0.2.
    StepFor(0.5f);
    EXPECT_EQ(timer.Elapsed(), elapsed) << "still waiting";
    StepFor(0.2f);
    EXPECT_GT(timer.Elapsed(), elapsed) << "the same timer runs on";
    EXPECT_GT(mould.pourCompleteRatio, paused);
    // The same core shows that the pour was resumed and not replaced by a new timer.
    EXPECT_EQ(mould.creamPourTween.Core(), timer.Core());
}

} // namespace
