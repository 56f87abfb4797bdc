/*
 * Evaluates colour gradients and value curves at chosen times, including times before the first
 * key and after the last, and compares the results with values worked out by hand.
 */
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace fe;

namespace {

TEST(Gradient, BlendsColourAndAlphaKeysIndependently) {
    // Keys given out of order on purpose; alpha keys sit at other times than the colour keys.
    Gradient g({{{0, 0, 1}, 1.0f}, {{1, 0, 0}, 0.0f}, {{0, 1, 0}, 0.5f}}, {{1.0f, 0.2f}, {0.0f, 0.8f}});
    struct Case {
        float t;
        glm::vec4 expected;
    };
    // At t 0.25 the colour is halfway from red to green, while alpha has covered 0.05 of the 0.6
    // between its keys: 1 - 0.05 / 0.6 = 0.9166667.
    for (Case c :
         {Case{-1.0f, {1, 0, 0, 1}}, Case{0.0f, {1, 0, 0, 1}}, Case{0.25f, {0.5f, 0.5f, 0, 0.9166667f}},
          Case{0.5f, {0, 1, 0, 0.5f}}, Case{0.9f, {0, 0.2f, 0.8f, 0}}, Case{2.0f, {0, 0, 1, 0}}}) {
        EXPECT_LT(glm::length(g.Evaluate(c.t) - c.expected), 1e-5f) << "t " << c.t;
    }
}

TEST(Gradient, FixedModeStepsAndEmptyKeysMeanOpaqueWhite) {
    Gradient fixed({{{1, 0, 0}, 0.3f}, {{0, 0, 1}, 0.7f}}, {}, GradientMode::Fixed);
    EXPECT_EQ(fixed.Evaluate(0.1f), glm::vec4(1, 0, 0, 1));
    // Between keys, fixed mode takes the colour of the next key: 0.5 lies after 0.3, so the key at
    // 0.7 gives blue.
    EXPECT_EQ(fixed.Evaluate(0.5f), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(Gradient().Evaluate(0.4f), glm::vec4(1.0f));
}

TEST(Curve, InterpolatesBetweenKeysAndHoldsOutside) {
    Curve linear = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Curve ease = Curve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    Curve smooth = Curve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    struct Case {
        const Curve& curve;
        float t, expected;
    };
    // The ease at 0.5 is a quarter of the way through its 2 seconds: 3 * 0.25^2 - 2 * 0.25^3 =
    // 0.15625.
    for (Case c : {Case{linear, 0.25f, 0.75f}, Case{linear, -1.0f, 1.0f}, Case{linear, 3.0f, 0.0f},
                   Case{ease, 1.0f, 0.5f}, Case{ease, 0.5f, 0.15625f}, Case{smooth, 0.5f, 1.0f},
                   Case{smooth, 0.25f, 0.5f}, Case{Curve::Constant(2.0f), 0.7f, 2.0f}}) {
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t " << c.t;
    }
}

} // namespace
