/*
 * Drives punch and jump tweens frame by frame on a transform and checks the path as well as the
 * resting place. A punch swings away from the value it starts at and has to return to it exactly,
 * whether it runs out or is killed with completion. A jump adds parabolic hops to a straight move
 * and lands on its target.
 */
#include "TweenFixture.h"

#include "engine/tween/JumpTween.h"
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

using namespace fe;
using fe::testing::SameRotation;
using fe::testing::TweenFixture;

namespace {
using PunchJumpTest = TweenFixture;
} // namespace

TEST_F(PunchJumpTest, PunchOscillatesWithinItsStrengthAndEndsAtItsStart) {
    struct Case {
        int vibrato;
        float elasticity;
        Ease ease;
    };
    // OutBack matters here because its curve passes 1 before the end, and the offset still has to
    // stay within the strength.
    for (Case c : {Case{10, 1.0f, Ease::OutBack}, Case{1, 1.0f, Ease::Linear}, Case{10, 0.0f, Ease::OutQuad},
                   Case{5, 0.5f, Ease::Linear}}) {
        t->SetLocalPosition({1, 2, 3});
        Tween punch = TweenPunchPosition(t, {0, 0.5f, 0}, 1.0f, c.vibrato, c.elasticity).SetEase(c.ease);
        // Out-of-range starting values, so the first sample replaces both.
        float highest = -1e9f, lowest = 1e9f;
        while (punch.IsActive()) {
            // Steps far shorter than a normal frame, so the sampled extremes come close to the
            // real peaks.
            world.Step(0.001f);
            highest = std::max(highest, t->LocalPosition().y - 2.0f);
            lowest = std::min(lowest, t->LocalPosition().y - 2.0f);
        }
        std::string label =
            "vibrato " + std::to_string(c.vibrato) + " elasticity " + std::to_string(c.elasticity);
        EXPECT_EQ(t->LocalPosition(), glm::vec3(1, 2, 3)) << label;
        EXPECT_LE(highest, 0.5f + 1e-5f) << label;
        EXPECT_GT(highest, 0.45f) << label; // reaches (close to) its strength once
        // Elasticity scales the swing to the far side: none at 0, and at 0.5 it has to dip below
        // -0.05.
        if (c.elasticity == 0.0f)
            EXPECT_GE(lowest, -1e-5f) << label; // never to the other side
        else
            EXPECT_LT(lowest, -0.1f * c.elasticity) << label;
    }
}

TEST_F(PunchJumpTest, PunchesOfScaleAndRotationReturnToTheirStart) {
    t->SetLocalScale({2, 2, 2});
    glm::quat start = Transform::FromEuler({0, 40, 0});
    t->SetLocalRotation(start);
    Tween scale = TweenPunchScale(t, glm::vec3(0.2f), 0.2f);
    Tween turn = TweenPunchRotation(t, {0, 0, 15}, 0.3f, 10, 0.0f);
    Frames(1);
    EXPECT_NE(t->LocalScale(), glm::vec3(2));
    EXPECT_FALSE(SameRotation(t->LocalRotation(), start));
    // Fifteen frames of 0.02 s make 0.3 s, the longer of the two durations.
    Frames(14);
    EXPECT_EQ(t->LocalScale(), glm::vec3(2));
    EXPECT_TRUE(SameRotation(t->LocalRotation(), start, 1e-6f));
}

TEST_F(PunchJumpTest, RestartingAPunchFromItsEndStateKeepsTheRestScale) {
    // Pressing a button twice: the first punch is completed before the second starts.
    t->SetLocalScale(glm::vec3(1));
    Tween punch = TweenPunchScale(t, glm::vec3(0.1f), 0.2f);
    Frames(3);
    // Killing with completion jumps to the punch's end, which is its start value, so the second
    // punch begins from 1 and not from a mid-swing scale.
    punch.Kill(true);
    EXPECT_EQ(t->LocalScale(), glm::vec3(1));
    punch = TweenPunchScale(t, glm::vec3(0.1f), 0.2f);
    Frames(20);
    EXPECT_EQ(t->LocalScale(), glm::vec3(1));
}

TEST_F(PunchJumpTest, JumpHopsAlongArcsAndLands) {
    t->SetPosition({0, 1, 0});
    Tween jump = TweenJump(t, {4, 1, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frames(13); // a quarter of the way: top of the first hop
    // 0.26 s into two hops of 0.5 s is 0.52 of the first hop. The arc 4 * height * u * (1 - u)
    // then adds 1.9968 to the base height of 1.
    EXPECT_NEAR(t->Position().y, 1.0f + 2.0f * 4.0f * 0.52f * 0.48f, 1e-3f);
    Frames(12); // halfway: landed between the hops
    EXPECT_NEAR(t->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t->Position().y, 1.0f, 1e-4f);
    Frames(25);
    EXPECT_FALSE(jump.IsActive());
    EXPECT_EQ(t->Position(), glm::vec3(4, 1, 0));
}
