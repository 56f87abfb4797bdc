/*
 * Tests the animation curves on their own, then the Animator on small object trees stepped at 0.02
 * s. The curve tests compare sampled values with hand-worked ones. The scene tests share a fixture
 * with an idle and a wave state, fire triggers or Play, step the world and read the transforms
 * back. A state's entering step shows its clip at time 0, so n steps after a trigger put the clip
 * at (n - 1) * 0.02 s.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fe;

namespace {

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsOutside) {
    std::vector<Keyframe> keys = {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 10.0f}, {3.0f, -2.0f}};
    // The third curve passes no mode, so it checks the default interpolation as well.
    AnimationCurve step(keys, Interpolation::Step), line(keys, Interpolation::Linear), smooth(keys);
    struct Case {
        float time, step, line, smooth;
    } cases[] = {
        {-1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},    {0.25f, 0.0f, 2.5f, 1.5625f},
        {0.5f, 0.0f, 5.0f, 5.0f},  {1.0f, 10.0f, 10.0f, 10.0f}, {1.5f, 10.0f, 10.0f, 10.0f}, // no overshoot
        {2.5f, 10.0f, 4.0f, 4.0f}, {3.0f, -2.0f, -2.0f, -2.0f}, {9.0f, -2.0f, -2.0f, -2.0f},
    };
    // The smooth value at 0.25 follows from flat slopes at both keys: 10 * (3 * 0.0625 - 2 *
    // 0.015625) = 1.5625. The key at 1 s is flat because the run after it is level; a slope there
    // would carry the curve above 10.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(step.Evaluate(c.time), c.step) << "step at " << c.time;
        EXPECT_FLOAT_EQ(line.Evaluate(c.time), c.line) << "linear at " << c.time;
        EXPECT_NEAR(smooth.Evaluate(c.time), c.smooth, 1e-4f) << "smooth at " << c.time;
    }
    EXPECT_FLOAT_EQ(line.Duration(), 3.0f);

    // On a rising run the middle key's slope follows its neighbours: (5 - 0) / 3 per second.
    AnimationCurve rising({{0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 5.0f}});
    // The end keys have slope 0, so only the middle key's slope of 5/3 bends the segment: 0.5 -
    // 0.208 = 0.292.
    EXPECT_NEAR(rising.Evaluate(0.5f), 0.5f - 0.125f * 5.0f / 3.0f, 1e-5f);
    // This segment is 2 s long, so the slope term is scaled by 2: 1 + 2 + 0.417 = 3.417.
    EXPECT_NEAR(rising.Evaluate(2.0f), 1.0f + 0.5f * 4.0f + 0.125f * 2.0f * 5.0f / 3.0f, 1e-5f);
}

TEST(AnimationCurve, UnsortedKeysAndJumps) {
    // The keys must be sorted by time while the two at 1 s keep their given order, since that
    // order decides which value holds from there on.
    AnimationCurve curve({{2.0f, 4.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 3.0f}}, Interpolation::Linear);
    // Before the jump the line heads for the earlier key's 1, not for 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f) << "the later of two keys at one time wins from there on";
    // After the jump the line runs from 3 to 4, half of it by 1.5 s.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 3.5f);
    // A curve without keys has to evaluate to 0 rather than read a missing key.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

// A character: root with an "Body/Arm" child, an idle state and a keyed wave.
class AnimatorScene : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = world.CreateObject("client");
        body = world.CreateObject("Body", root->transform())->transform();
        arm = world.CreateObject("Arm", body)->transform();
        // Away from zero, so a test can tell an untouched position from one reset by the animator.
        arm->SetLocalPosition({0.5f, 1.0f, 0.0f});
        animator = root->AddComponent<Animator>();

        auto idle = std::make_shared<AnimationClip>("Idle", true);
        // Idle keys the arm too, so entering Idle brings the arm back to 0.
        idle->Curve("Body/Arm", TransformProperty::RotationZ, AnimationCurve::Constant(0.0f));
        auto wave = std::make_shared<AnimationClip>("Wave");
        wave->Curve("Body/Arm", TransformProperty::RotationZ, AnimationCurve::Line(0.0f, 0.0f, 1.0f, 90.0f));
        animator->AddState("Idle", idle);
        animator->AddState("Wave", wave);
        // The arguments are the trigger, the target state, the state it may leave and the blend
        // time. An empty source accepts any current state, and a blend of 0 is a cut.
        animator->AddTransition("Gesture_01", "Wave", {}, 0.0f);
        animator->AddTransition("Idle", "Idle", {}, 0.0f);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(0.02f);
    }
    float ArmZ() const { return arm->LocalEulerAngles().z; }

    World world;
    Transform* body = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorScene, TriggerRunsItsStateOnTheNamedChild) {
    Steps(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Gesture_01");
    world.Step(0.02f);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    EXPECT_NEAR(ArmZ(), 0.0f, 1e-3f);
    Steps(25); // 0.5 s into the wave
    EXPECT_NEAR(ArmZ(), 45.0f, 1e-2f);
    // 75 steps after entering make 1.5 s, well past the wave's 1 s length.
    Steps(50);
    EXPECT_NEAR(ArmZ(), 90.0f, 1e-2f) << "a finished clip without a follow-up holds its last pose";
    EXPECT_EQ(arm->LocalPosition(), glm::vec3(0.5f, 1.0f, 0.0f)) << "unanimated values are left alone";
    animator->SetTrigger("Idle");
    world.Step(0.02f);
    EXPECT_NEAR(ArmZ(), 0.0f, 1e-3f);
}

TEST_F(AnimatorScene, UnknownNamesAreLoggedOnceAndChangeNothing) {
    LogCapture log;
    Steps(1);
    // Each wrong name is used three times but expected in the log once, so a repeated mistake does
    // not flood it.
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Gesture_04");
        animator->Play("Dance");
        world.Step(0.02f);
    }
    EXPECT_EQ(log.Count("no trigger named 'Gesture_04'"), 1);
    EXPECT_EQ(log.Count("no state named 'Dance'"), 1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    for (const LogLine& line : log.Lines())
        EXPECT_EQ(line.level, LogLevel::Error);
}

TEST_F(AnimatorScene, PlayJumpsToAStateFromItsStart) {
    Steps(1);
    animator->Play("Wave");
    // One entering step and 25 more bring the wave to 0.5 s, with the arm at 45 degrees. The
    // second Play must therefore restart a state that is already current for the arm to read 0.
    Steps(26);
    animator->Play("Wave");
    world.Step(0.02f);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    EXPECT_NEAR(ArmZ(), 0.0f, 1e-3f);
}

TEST_F(AnimatorScene, AFinishedStateMovesOnAndTransitionsBlend) {
    auto hop = std::make_shared<AnimationClip>("Hop");
    hop->Curve("Body", TransformProperty::PositionY, AnimationCurve::Line(0.0f, 0.0f, 0.4f, 1.0f));
    hop->Curve("Body/Arm", TransformProperty::RotationZ, AnimationCurve::Constant(60.0f));
    // Names the state to enter when the clip has run out, without a trigger.
    animator->AddState("Hop", hop).next = "Idle";
    animator->AddTransition("Hop", "Hop", "Idle", 0.2f);
    Steps(1);
    animator->SetTrigger("Hop");
    Steps(6); // 0.1 s in: halfway through the 0.2 s blend from 0 to 60 degrees
    EXPECT_EQ(animator->CurrentState(), "Hop");
    EXPECT_NEAR(ArmZ(), 30.0f, 0.5f);
    EXPECT_NEAR(body->LocalPosition().y, 0.125f, 1e-3f); // half of the keyed 0.25
    // Now 0.5 s after entering, beyond the 0.4 s clip, so the follow-up state has taken over.
    Steps(20);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorScene, ValuesTheNewStateLeavesAloneEaseBackToRestAndAreThenFree) {
    // Looping, so Hop stays current until a trigger leaves it.
    auto hop = std::make_shared<AnimationClip>("Hop", true);
    hop->Curve("Body", TransformProperty::PositionY, AnimationCurve::Constant(0.4f));
    animator->AddState("Hop", hop);
    animator->AddTransition("Hop", "Hop", {}, 0.0f);
    animator->AddTransition("Wave", "Wave", "Hop", 0.2f);
    Steps(1);
    animator->SetTrigger("Hop");
    Steps(3);
    EXPECT_NEAR(body->LocalPosition().y, 0.4f, 1e-4f);
    animator->SetTrigger("Wave");
    Steps(6); // 0.1 s into the 0.2 s fade
    EXPECT_EQ(animator->CurrentState(), "Wave");
    EXPECT_NEAR(body->LocalPosition().y, 0.2f, 0.02f) << "on its way back, blended like the new state";
    // 0.3 s after entering, so the 0.2 s fade is over.
    Steps(10);
    EXPECT_NEAR(body->LocalPosition().y, 0.0f, 1e-4f) << "the wave does not drive the body: it rests";
    // Stands in for other code moving the body; an animator still writing the rest value would
    // overwrite 0.7.
    body->SetLocalPosition({0.0f, 0.7f, 0.0f});
    Steps(3);
    EXPECT_NEAR(body->LocalPosition().y, 0.7f, 1e-4f) << "once at rest nobody holds it there";

    animator->SetTrigger("Hop");
    Steps(2);
    animator->SetTrigger("Idle"); // a cut: back at once
    Steps(1);
    // The body returns to its original rest height of 0, not to the 0.7 set by hand above.
    EXPECT_NEAR(body->LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(AnimatorScene, TriggerWaitsForItsStateAndInactiveAnimatorsDoNotMove) {
    // Bow may only leave Wave, so setting it during Idle must neither fire nor be lost.
    animator->AddTransition("Bow", "Idle", "Wave", 0.0f);
    Steps(1);
    animator->SetTrigger("Bow");
    Steps(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Gesture_01");
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the kept trigger fires once its state is reached";

    animator->Play("Wave");
    // Stops the wave part-way, at 0.18 s, where any further progress would change the angle.
    Steps(10);
    animator->gameObject()->SetActive(false);
    float frozen = ArmZ();
    Steps(10);
    EXPECT_FLOAT_EQ(ArmZ(), frozen);
}

// Sets a trigger in Update and reads the pose in LateUpdate of the same frame.
class Greeter : public Component {
public:
    Animator* animator = nullptr;
    Transform* arm = nullptr;
    // Starts at a value the wave never gives, so a LateUpdate that did not run fails the test.
    float seenInLateUpdate = -1.0f;

protected:
    void Update() override { animator->SetTrigger("Gesture_01"); }
    void LateUpdate() override { seenInLateUpdate = arm->LocalEulerAngles().z; }
};

TEST_F(AnimatorScene, ATriggerSetInUpdateShowsInTheSameFrame) {
    auto* greeter = world.CreateObject("greeter")->AddComponent<Greeter>();
    greeter->animator = animator;
    greeter->arm = arm;
    // Turned away from the wave's first key, so reading 0 proves the pose was written in this very
    // frame.
    arm->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    world.Step(0.02f);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    EXPECT_NEAR(greeter->seenInLateUpdate, 0.0f, 1e-3f) << "animations are applied before LateUpdate";
}

TEST(Animator, ProceduralChannelsMoveChildrenAroundTheirRestPoseAndSettersGetValues) {
    World world;
    GameObject* root = world.CreateObject("client");
    Transform* leg = world.CreateObject("LegL", root->transform())->transform();
    // The procedural swing is added to this rest angle, which is why 10 appears in the expected
    // value.
    leg->SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    float progress = -1.0f;
    auto walk = std::make_shared<AnimationClip>("Walk", true);
    walk->Procedural("LegL", TransformProperty::RotationX,
                     [](float t) { return 30.0f * std::sin(6.2831853f * t); })
        .FloatCurve([&](GameObject&, float v) { progress = v; }, AnimationCurve::Line(0.0f, 0.0f, 1.0f, 1.0f))
        .SetLength(1.0f);
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Walk", walk);
    for (int i = 0; i < 13; ++i) // 0.25 s of stepping after the entering frame
        world.Step(0.02f);
    // Thirteen steps are the entering one plus 12 * 0.02 = 0.24 s, giving about 10 + 29.9 degrees.
    EXPECT_NEAR(leg->LocalEulerAngles().x, 10.0f + 30.0f * std::sin(6.2831853f * 0.24f), 0.05f);
    EXPECT_NEAR(progress, 0.24f, 1e-4f);
    // Fifty steps are exactly one clip length, so the progress must come round to the same 0.24.
    for (int i = 0; i < 50; ++i)
        world.Step(0.02f);
    EXPECT_NEAR(progress, 0.24f, 1e-3f) << "a looping clip wraps around its length";
}

} // namespace
