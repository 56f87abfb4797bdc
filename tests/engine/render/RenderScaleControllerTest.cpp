// The render scale's rule on fed frame costs: slow frames bring it down within about a second, a
// lighter load brings it back up, and noise or single slow frames move nothing.

#include "engine/render/RenderScaleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

using fe::RenderScaleController;

namespace {

constexpr double kBudget = 1.0 / 60.0;

// A frame's cost: a fixed part plus a part that follows the pixel count (the shaded pixels).
struct Load {
    double fixed = 0.002;
    double atFullScale = 0.0; // the pixel part at scale 1
    double At(float scale) const { return fixed + atFullScale * scale * scale; }
};

// Feeds `seconds` of frames at the load (paced at least by the display) and returns the seconds
// until the scale first changed (or -1) and every scale seen.
struct Played {
    double firstChange = -1.0;
    std::set<float> scales;
    int changes = 0;
};

Played Play(RenderScaleController& controller, double seconds, const std::function<double(float)>& cost) {
    Played run;
    float last = controller.Scale();
    run.scales.insert(last);
    for (double t = 0.0; t < seconds;) {
        double frame = cost(controller.Scale());
        double elapsed = std::max(frame, kBudget);
        controller.Feed(frame, elapsed);
        t += elapsed;
        if (controller.Scale() != last) {
            if (run.firstChange < 0.0) run.firstChange = t;
            ++run.changes;
            last = controller.Scale();
            run.scales.insert(last);
        }
    }
    return run;
}

TEST(RenderScaleController, ASlowRunLowersTheScaleWithinASecondUntilFramesFit) {
    struct Case {
        double atFullScale;
        float most; // the scale it must reach at most
    } cases[] = {{0.030, 0.75f}, {0.060, 0.5f}, {0.020, 0.875f}};
    for (Case c : cases) {
        RenderScaleController controller(kBudget);
        Load load{.atFullScale = c.atFullScale};
        Played down = Play(controller, 1.0, [&](float s) { return load.At(s); });
        EXPECT_GT(down.firstChange, 0.0) << c.atFullScale;
        EXPECT_LE(down.firstChange, 1.0) << c.atFullScale;
        Play(controller, 3.0, [&](float s) { return load.At(s); });
        EXPECT_LE(controller.Scale(), c.most) << c.atFullScale;
        // Settled: the frames fit, and it stays there.
        float settled = controller.Scale();
        if (settled > controller.Smallest()) {
            EXPECT_LE(load.At(settled), kBudget);
        }
        Played after = Play(controller, 10.0, [&](float s) { return load.At(s); });
        EXPECT_EQ(after.changes, 0) << c.atFullScale << " at " << settled;
    }
}

TEST(RenderScaleController, GoesBelowHalfScaleOnlyInALargeWindow) {
    struct Case {
        int side;       // the window's shorter side
        float smallest; // the lowest scale allowed there
    } cases[] = {{360, 0.5f}, {540, 0.5f}, {720, 0.375f}, {1080, 0.25f}, {2160, 0.25f}};
    for (Case c : cases) {
        RenderScaleController controller(kBudget);
        controller.SetWindowSide(c.side);
        EXPECT_EQ(controller.Smallest(), c.smallest) << c.side;
        // Far too slow for any scale: it ends at the lowest allowed, no lower.
        Load hopeless{.fixed = 0.030, .atFullScale = 0.200};
        Play(controller, 4.0, [&](float s) { return hopeless.At(s); });
        EXPECT_EQ(controller.Scale(), c.smallest) << c.side;
        EXPECT_GE(controller.Scale() * static_cast<float>(c.side),
                  std::min(static_cast<float>(RenderScaleController::kSmallestSide), c.side * 0.5f))
            << c.side;
    }
    // The window shrinks under a low scale: the scale comes up to what the new size allows.
    RenderScaleController controller(kBudget, 0.25f);
    controller.SetWindowSide(1080);
    Play(controller, 4.0, [](float) { return 0.1; });
    ASSERT_EQ(controller.Scale(), 0.25f);
    controller.SetWindowSide(540);
    EXPECT_EQ(controller.Scale(), 0.5f);
}

TEST(RenderScaleController, AFastRunRaisesItBackToFullScale) {
    RenderScaleController controller(kBudget);
    Load heavy{.atFullScale = 0.060};
    Play(controller, 2.0, [&](float s) { return heavy.At(s); });
    ASSERT_EQ(controller.Scale(), 0.5f);
    Load light{.atFullScale = 0.006};
    Played up = Play(controller, 8.0, [&](float s) { return light.At(s); });
    EXPECT_EQ(controller.Scale(), 1.0f);
    // One step at a time, each after a second of room.
    EXPECT_EQ(up.changes, 4);
    EXPECT_GE(up.firstChange, 1.0);
}

TEST(RenderScaleController, NoisyFramesAndSingleSlowOnesDoNotMoveIt) {
    struct Case {
        const char* what;
        float start;
        double centre, spread; // uniform noise around the centre, as shares of the budget
        int spikeEvery;        // one frame in so many takes three budgets (0: none)
    } cases[] = {
        {"jitter under the budget at full scale", 1.0f, 0.75, 0.2, 0},
        {"a hitch every few frames", 1.0f, 0.6, 0.1, 4},
        {"jitter between the thresholds", 0.75f, 0.8, 0.25, 0},
        {"jitter and hitches between the thresholds", 0.625f, 0.85, 0.15, 5},
    };
    for (Case c : cases) {
        RenderScaleController controller(kBudget, c.start);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> noise(c.centre - c.spread, c.centre + c.spread);
        int frame = 0;
        Played run = Play(controller, 20.0, [&](float) {
            ++frame;
            if (c.spikeEvery > 0 && frame % c.spikeEvery == 0) return 3.0 * kBudget;
            return noise(random) * kBudget;
        });
        EXPECT_EQ(run.changes, 0) << c.what;
        EXPECT_EQ(controller.Scale(), c.start) << c.what;
    }
}

} // namespace
