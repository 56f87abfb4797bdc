#include "TweenFixture.h"

#include <cmath>

using namespace fe;
using fe::testing::SameRotation;
using fe::testing::TweenFixture;
using fe::testing::Yaw;

namespace {

using TweenTest = TweenFixture;

// A plain float driven through a getter/setter pair.
struct Value {
    // First and only member, so Value{0.1f} sets the starting value by aggregate initialisation.
    float v = 0.0f;
    Tween To(float end, float duration) {
        // Both lambdas hold this, so a Value must stay at the same address and alive until its
        // tween has ended or the world is no longer stepped.
        return TweenManager::Current().To<float>([this] { return v; }, [this](float x) { v = x; }, end,
                                                 duration);
    }
};

} // namespace

TEST_F(TweenTest, CompletesOnTheFrameItsTimeIsReachedExactlyOnTheEndValue) {
    struct Case {
        float duration, dt;
        int frames;
    };
    // The frame counts are duration over step: 1 / 0.02 = 50, 0.5 * 60 = 30, 0.3 / 0.1 = 3. Summed
    // float steps need not hit the duration exactly, so the counts pin that rounding neither adds
    // nor drops a frame. A duration of zero still takes one step to finish.
    for (Case c :
         {Case{1.0f, 0.02f, 50}, Case{0.5f, 1.0f / 60.0f, 30}, Case{0.3f, 0.1f, 3}, Case{0.0f, 0.02f, 1}}) {
        Value value{0.1f};
        int completions = 0;
        Tween tween = value.To(0.3f, c.duration).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // The count includes the frame in which the tween ends. If it never ended, the result
        // would be -1 after 500 frames and the comparison below would fail instead of hanging.
        int frames = FramesUntil([&] { return !tween.IsActive(); }, 500, c.dt);
        EXPECT_EQ(frames, c.frames) << "duration " << c.duration << " dt " << c.dt;
        // An exact comparison: a result of interpolating from 0.1 that is merely close to 0.3 is
        // not enough.
        EXPECT_EQ(value.v, 0.3f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, UsesOutQuadWhenNoEaseIsNamed) {
    Value value;
    value.To(100.0f, 1.0f);
    Frames(25); // halfway
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, so 75 of 100; a linear ease would give
    // 50.
    EXPECT_NEAR(value.v, 75.0f, 1e-3f);
}

TEST_F(TweenTest, DelayComesOnceBeforeTheFirstLoop) {
    struct Case {
        LoopType type;
        int loops;
        // A sample that falls on a loop boundary shows the start of the next loop: Restart reads 0
        // at 1.5 s, not 10. Only after the last loop does the end value stay, which for two yoyo
        // loops is the start value 0.
        std::vector<float> expected; // value sampled every 0.5 s, from 0.5 s on
    };
    // Delay 0.5, loops of 1 s from 0 to 10, linear.
    for (const Case& c : {Case{LoopType::Restart, 3, {0, 5, 0, 5, 0, 5, 10, 10}},
                          Case{LoopType::Yoyo, 3, {0, 5, 10, 5, 0, 5, 10, 10}},
                          Case{LoopType::Yoyo, 2, {0, 5, 10, 5, 0, 0, 0, 0}}}) {
        Value value;
        std::vector<float> starts, steps;
        // The cases share one world whose clock keeps running, so callback times are taken
        // relative to the start of the case.
        double begin = Time::Elapsed();
        Tween tween =
            value.To(10.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .SetLoops(c.loops, c.type)
                .OnStart([&] { starts.push_back(static_cast<float>(Time::Elapsed() - begin)); })
                .OnStepComplete([&] { steps.push_back(static_cast<float>(Time::Elapsed() - begin)); });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Frames(25);
            // Rounding to two decimals removes float noise, so that whole vectors can be compared
            // with ==.
            seen.push_back(std::round(value.v * 100.0f) / 100.0f);
        }
        EXPECT_EQ(seen, c.expected) << "loops " << c.loops;
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_NEAR(starts[0], 0.5f, 1e-4f);
        // An ASSERT, because the loop below indexes steps and would read past the end if a loop
        // callback were missing.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.loops));
        // The delay counts once, so loops end at 0.5 + 1 = 1.5 s, then at 2.5 s and 3.5 s.
        for (int i = 0; i < c.loops; ++i)
            EXPECT_NEAR(steps[i], 1.5f + i, 1e-4f);
        EXPECT_FALSE(tween.IsActive());
        // A failed EXPECT does not stop the test; clearing here keeps a tween that is still
        // running from writing to this case's value after its scope ends.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, LoopsForeverUntilKilled) {
    Value value;
    int steps = 0;
    Tween tween = value.To(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Frames(500); // 10 s
    EXPECT_TRUE(tween.IsPlaying());
    // 10 s divided by loops of 0.5 s gives 20 steps.
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(value.v, 0.0f); // an even number of yoyo loops is back at the start
    Frames(10);
    // Completing a tween that loops forever finishes the loop it is in (a forward one here).
    tween.Kill(true);
    EXPECT_EQ(value.v, 1.0f);
    EXPECT_EQ(steps, 21);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, WithoutEndlessLoopsAPulseNeverMovesItsTargetAndFiniteTweensStillPlay) {
    tweens.SetEndlessLoops(false);
    Value pulse, moved, twice;
    Tween endless = pulse.To(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Sequence bob = tweens.CreateSequence().SetLoops(-1, LoopType::Restart);
    bob.Append(TweenScale(t, 2.0f, 0.3f));
    moved.To(1.0f, 0.5f);
    twice.To(1.0f, 0.2f).SetLoops(2, LoopType::Yoyo);
    Frames(50);
    EXPECT_EQ(pulse.v, 0.0f);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(t->LocalScale(), glm::vec3(1.0f)) << "a sequence looping forever too";
    EXPECT_EQ(moved.v, 1.0f);
    EXPECT_EQ(twice.v, 0.0f) << "a finite yoyo runs both its loops";

    tweens.SetEndlessLoops(true);
    Tween again = pulse.To(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(10);
    EXPECT_GT(pulse.v, 0.0f);
    EXPECT_TRUE(again.IsPlaying());
}

TEST_F(TweenTest, RelativeEndAndFromStartAreTakenWhenTheTweenStarts) {
    t->SetLocalPosition({0, 2, 0});
    Tween raise = TweenLocalMoveAxis(t, Axis::Y, 5.0f, 1.0f).SetRelative().SetDelay(0.5f);
    Frames(10);
    t->SetLocalPosition({0, 3, 0}); // moved during the delay: the offset applies to where it is at the start
    // The delay ends 0.5 s after creation and the move takes 1 s, so 10 + 100 frames are more than
    // enough. The end is 3 + 5 = 8; reading the start at creation would have given 2 + 5 = 7.
    Frames(100);
    EXPECT_EQ(t->LocalPosition().y, 8.0f);

    Value value{4.0f};
    // From swaps the roles: the given value becomes the start and the current one, 4, becomes the
    // end.
    value.To(1.0f, 1.0f).From();
    EXPECT_EQ(value.v, 1.0f); // jumps to the given value at once
    Frames(50);
    EXPECT_EQ(value.v, 4.0f);

    value.v = 4.0f;
    // SetRelative goes before From because From writes the start value at once: 4 + 2 = 6, from
    // where the tween returns to 4.
    value.To(2.0f, 1.0f).SetRelative().From();
    EXPECT_EQ(value.v, 6.0f);
    Frames(50);
    EXPECT_EQ(value.v, 4.0f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    t->SetPosition({1, 0, 0});
    // With SetSpeedBased the last argument is read as units per second, no longer as seconds.
    Tween move = TweenMove(t, {1, 0, 10}, 4.0f).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(FramesUntil([&] { return !move.IsActive(); }), 125); // 10 units at 4 per second: 2.5 s
    EXPECT_EQ(t->Position(), glm::vec3(1, 0, 10));

    // Rotations measure degrees.
    Tween turn = TweenLocalRotate(t, glm::vec3(0, 90, 0), 180.0f).SetSpeedBased();
    // 90 degrees at 180 per second take 0.5 s, which is 25 frames. The ease is left at its default
    // here, as it shapes the path but not the duration.
    EXPECT_EQ(FramesUntil([&] { return !turn.IsActive(); }), 25);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        Value value;
        // The log belongs to the fixture and is shared by both passes.
        log.clear();
        Tween tween = value.To(10.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(3, LoopType::Yoyo)
                          .OnStepComplete(Note("step"))
                          .OnComplete(Note("done"));
        // Half of the first loop, so the value stands at 5 when the tween is killed.
        Frames(25);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        if (complete) {
            EXPECT_EQ(value.v, 10.0f); // end of the third (forward) loop
            // Completing plays out the remaining loops at once: the first loop's step, the two
            // loops not yet begun, then the completion. The identical frame numbers show that no
            // stepping was needed.
            EXPECT_EQ(log, (std::vector<std::string>{"step@" + std::to_string(Time::FrameCount()),
                                                     "step@" + std::to_string(Time::FrameCount()),
                                                     "step@" + std::to_string(Time::FrameCount()),
                                                     "done@" + std::to_string(Time::FrameCount())}));
        } else {
            EXPECT_NEAR(value.v, 5.0f, 1e-4f);
            EXPECT_TRUE(log.empty());
        }
        float left = value.v;
        Frames(100);
        EXPECT_EQ(value.v, left);
        EXPECT_TRUE(log.size() == (complete ? 4u : 0u));
        // Every call on an ended handle is a harmless no-op.
        tween.SetEase(Ease::InBack).SetLoops(5).OnComplete(Note("late")).Kill(true);
        tween.Play();
        Frames(10);
        EXPECT_EQ(value.v, left);
    }
}

TEST_F(TweenTest, KillByTargetIdOrAll) {
    GameObject* other = world.CreateObject("other");
    Value value;
    Tween a = TweenScale(t, 2.0f, 1.0f);
    Tween b = TweenLocalMove(t, {1, 1, 1}, 1.0f).OnComplete(Note("b done"));
    Tween c = TweenScale(other->transform(), 3.0f, 1.0f).SetId("pulse");
    Tween d = value.To(1.0f, 1.0f);
    Frames(5);
    EXPECT_TRUE(tweens.IsTweening(t));
    // The two tweens on t end, while c has another transform as its target and d was given none.
    EXPECT_EQ(tweens.KillTarget(t), 2);
    EXPECT_FALSE(a.IsActive() || b.IsActive());
    EXPECT_FALSE(tweens.IsTweening(t));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(c.IsActive() && d.IsActive());

    // Passing true completes the tween before it ends, hence the scale of exactly 3 below.
    EXPECT_EQ(tweens.KillId("pulse", true), 1);
    EXPECT_EQ(other->transform()->LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(tweens.ActiveCount(), 1);
    EXPECT_EQ(tweens.KillAll(true), 1);
    EXPECT_EQ(value.v, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    GameObject* child = world.CreateObject("child", t);
    Tween own =
        TweenLocalMove(child->transform(), {5, 0, 0}, 1.0f).OnComplete(Note("done")).OnUpdate(Note("u"));
    Frames(10);
    world.Destroy(object); // destroys the child with it at the end of the frame
    Frames(1);
    // The frame that carries out the destruction may still have noted an update before it, so only
    // notes made after that frame count.
    log.clear();
    Frames(100); // ASan would flag a setter writing to the freed transform
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(own.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    Value a, b, c;
    Tween tb = b.To(1.0f, 1.0f);
    Tween tc;
    // The callbacks capture the handles by reference and first run in a later step, when ta, tc
    // and self have been assigned. This one runs on frame 5 (0.1 s) and changes the set of tweens
    // while the manager is in the middle of updating it.
    Tween ta = a.To(1.0f, 0.1f).OnComplete([&] {
        tb.Kill();
        tc = c.To(2.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] { tweens.KillAll(); });
        ta.Kill(true); // already ending: no second completion
        log.push_back("a");
    });
    // Ends itself from its own update callback, on its first update.
    Tween self = b.To(5.0f, 1.0f).OnUpdate([&] { self.Kill(); });
    Frames(5);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_FALSE(tb.IsActive() || self.IsActive());
    EXPECT_TRUE(tc.IsActive());
    // The tween c started in frame 5 and lasts 0.1 s, so it ends by frame 10, and its completion
    // callback calls KillAll while it is itself ending.
    Frames(5);
    EXPECT_EQ(c.v, 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, PausedTweensHoldTheirValue) {
    Value value;
    Tween tween = value.To(1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(10);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Frames(100);
    EXPECT_NEAR(value.v, 0.2f, 1e-5f);
    tween.Play();
    // Paused frames do not count towards the duration: 50 frames in total less the 10 before the
    // pause leave 40.
    EXPECT_EQ(FramesUntil([&] { return !tween.IsActive(); }), 40);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedToTurnBeyond360) {
    Tween shortWay = TweenLocalRotate(t, glm::vec3(0, 350, 0), 1.0f).SetEase(Ease::Linear);
    Frames(25);
    EXPECT_NEAR(Yaw(t->LocalRotation()), 355.0f, 1e-2f); // -5: through 0, not through 180
    Frames(25);
    EXPECT_TRUE(SameRotation(t->LocalRotation(), Transform::FromEuler({0, 350, 0})));

    // Back to identity (glm takes w first), so the next tween starts from yaw 0.
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // As a quaternion 720 degrees equals the identity it starts from, so a short-way turn would
    // not move at all. This mode has to carry the angle itself: 720 * 0.1 s = 72 degrees per
    // sample.
    TweenLocalRotate(t, glm::vec3(0, 720, 0), 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    std::vector<float> yaws;
    for (int i = 0; i < 4; ++i) {
        Frames(5); // every 0.1 s: 72 degrees further
        yaws.push_back(Yaw(t->LocalRotation()));
    }
    EXPECT_NEAR(yaws[0], 72.0f, 0.05f);
    EXPECT_NEAR(yaws[1], 144.0f, 0.05f);
    EXPECT_NEAR(yaws[3], 288.0f, 0.05f);
    Frames(30);
    EXPECT_TRUE(SameRotation(t->LocalRotation(), glm::quat(1, 0, 0, 0)));
}

TEST_F(TweenTest, ShortcutsDriveTheirOwnChannel) {
    GameObject* parent = world.CreateObject("parent");
    // An offset and scaled parent makes world and local values differ, so a shortcut that drove
    // the wrong space would miss. World position 0, for example, needs a local x of -5, since 10 +
    // 2 * -5 = 0.
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale(glm::vec3(2.0f));
    Transform* c = world.CreateObject("child", parent->transform())->transform();
    c->SetLocalPosition({1, 2, 3});
    struct Case {
        const char* name;
        std::function<Tween()> start;
        std::function<bool()> landed;
    };
    // The order matters, because the cases share c and build on one another: "local z" expects x
    // and y of 1 from "local move", and "scale x" expects the 3s left by "scale".
    std::vector<Case> cases = {
        {"move",
         [&] {
             return TweenMove(c, {0, 0, 0}, 0.2f);
         },
         [&] { return c->Position() == glm::vec3(0); }},
        {"move y", [&] { return TweenMoveAxis(c, Axis::Y, 7.0f, 0.2f); },
         [&] { return std::abs(c->Position().y - 7.0f) < 1e-5f && std::abs(c->Position().x) < 1e-5f; }},
        {"local move",
         [&] {
             return TweenLocalMove(c, {1, 1, 1}, 0.2f);
         },
         [&] { return c->LocalPosition() == glm::vec3(1); }},
        {"local z", [&] { return TweenLocalMoveAxis(c, Axis::Z, -4.0f, 0.2f); },
         [&] { return c->LocalPosition() == glm::vec3(1, 1, -4); }},
        {"scale", [&] { return TweenScale(c, 3.0f, 0.2f); }, [&] { return c->LocalScale() == glm::vec3(3); }},
        {"scale x", [&] { return TweenScaleAxis(c, Axis::X, -1.0f, 0.2f); },
         [&] { return c->LocalScale() == glm::vec3(-1, 3, 3); }},
        {"world scale", [&] { return TweenWorldScale(c, 1.0f, 0.2f); },
         [&] { return glm::length(c->LossyScale() - glm::vec3(1)) < 1e-5f; }},
        {"world scale y", [&] { return TweenWorldScaleAxis(c, Axis::Y, 4.0f, 0.2f); },
         [&] { return glm::length(c->LossyScale() - glm::vec3(1, 4, 1)) < 1e-5f; }},
        {"world rotation",
         [&] {
             // With the parent turned by 90 degrees, a world yaw of 30 needs a local yaw of -60,
             // so the two cannot be confused.
             parent->transform()->SetLocalEulerAngles({0, 90, 0});
             return TweenRotate(c, glm::vec3(0, 30, 0), 0.2f);
         },
         [&] {
             return SameRotation(c->Rotation(), Transform::FromEuler({0, 30, 0}));
         }},
    };
    for (const Case& k : cases) {
        Tween tween = k.start();
        Frames(10);
        EXPECT_FALSE(tween.IsActive()) << k.name;
        EXPECT_TRUE(k.landed()) << k.name;
    }
}

TEST_F(TweenTest, IntsVectorsAndColoursThroughGetterAndSetter) {
    int count = 0;
    glm::vec2 size(100, 50);
    glm::vec4 colour(1, 1, 1, 0);
    TweenValue<int>(
        object, [&] { return count; }, [&](int v) { count = v; }, 5000, 2.0f)
        .SetEase(Ease::Linear);
    TweenValue<glm::vec2>(
        object, [&] { return size; }, [&](const glm::vec2& v) { size = v; }, {150, 150}, 1.0f)
        .SetEase(Ease::Linear);
    TweenValue<glm::vec4>(
        object, [&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, {1, 0, 0, 1}, 1.0f)
        .SetEase(Ease::Linear);
    Frames(25);
    // A quarter of the 2 s duration: 5000 * 0.25 = 1250. The two vector tweens last 1 s and are
    // halfway at this moment.
    EXPECT_EQ(count, 1250);
    EXPECT_NEAR(size.y, 100.0f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-5f);
    Frames(75);
    EXPECT_EQ(count, 5000);
    EXPECT_EQ(size, glm::vec2(150, 150));
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 1));
}

// A bare TEST, because TweenFixture asks the world for its TweenManager before the test body runs,
// and this test needs the manager not to exist until the hook starts a tween.
TEST(TweenService, CanFirstBeCreatedFromInsideAnotherFrameHook) {
    // A click handled in the input phase may start the game's very first tween, whose manager then
    // registers its own frame hook while this one runs.
    World world;
    struct State {
        Value value;
        Tween tween;
        int hookRuns = 0;
    } state;
    world.AddFrameHook(FramePhase::Input, [&state](float) {
        if (state.hookRuns == 0) state.tween = state.value.To(1.0f, 0.1f);
        ++state.hookRuns; // this hook's capture is read after the manager added its hook
    });
    for (int i = 0; i < 10; ++i)
        world.Step(0.02f);
    EXPECT_EQ(state.value.v, 1.0f);
    // One run per step, including the step in which the manager added its own hook.
    EXPECT_EQ(state.hookRuns, 10);
}
