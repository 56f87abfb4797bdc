/*
 * Plays sequences of tweens, intervals and callbacks at a fixed 0.02 s frame and checks values,
 * callback order and the frame or time at which things happen. Steps are placed on a timeline
 * while the sequence is built, then the sequence drives them, so a step no longer answers to its
 * own handle. The later tests cover loops, killing, targets that die midway and steps that are
 * refused. Expected frame numbers follow from the durations, so changing a duration or the frame
 * length moves them.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <cmath>
#include <map>

using namespace fe;
using fe::testing::TweenFixture;
using fe::testing::Yaw;

namespace {

using SequenceTest = TweenFixture;

// Two decimals absorb float drift, which lets the tests compare times, scales and angles with ==.
float Rounded(float v) {
    return std::round(v * 100.0f) / 100.0f;
}

} // namespace

TEST_F(SequenceTest, WingOpensFlapsAndSettlesAfterTenPointTwoSeconds) {
    // Wait 2; scale up (1.2 s) joined with a turn to 0 (1 s); flap out and back twice yoyo (2 s each);
    // settle back to the starting yaw (3 s).
    t->SetLocalScale(glm::vec3(0));
    // Yaw reads back in 0 to 360, so -30 appears as 330 in the checks below.
    t->SetLocalEulerAngles({0, -30, 0});
    Sequence wing = tweens.CreateSequence();
    wing.AppendInterval(2.0f)
        .Append(TweenScale(t, 1.0f, 1.2f).SetEase(Ease::OutBack))
        .Join(TweenLocalRotate(t, glm::vec3(0), 1.0f))
        .Append(TweenLocalRotate(t, glm::vec3(0, -30, 0), 2.0f)
                    .SetEase(Ease::OutQuad)
                    .SetLoops(2, LoopType::Yoyo))
        .Append(TweenLocalRotate(t, glm::vec3(0, -30, 0), 3.0f))
        .OnComplete(Note("settled"));
    // 2 + 1.2 + 2 * 2 + 3. The joined turn of 1 s adds nothing, as it lies within the 1.2 s scale.
    EXPECT_FLOAT_EQ(wing.Duration(), 10.2f);

    std::map<int, std::pair<float, float>> seen; // frame -> (scale, yaw)
    for (int frame = 1; frame <= 520; ++frame) {
        world.Step(kFrame);
        // Frames at 50 per second: 160 is 3.2 s, where the flap begins, 260 its far point, 360 its
        // return and 510 the end.
        if (frame == 99 || frame == 150 || frame == 160 || frame == 260 || frame == 360 || frame == 510)
            seen[frame] = {Rounded(t->LocalScale().x), Rounded(Yaw(t->LocalRotation()))};
    }
    EXPECT_EQ(seen[99], std::make_pair(0.0f, 330.0f));  // still waiting
    EXPECT_EQ(seen[150].second, 0.0f);                  // the turn (1 s) is done...
    EXPECT_NE(seen[150].first, 1.0f);                   // ...the scale (1.2 s) is not
    EXPECT_EQ(seen[160], std::make_pair(1.0f, 0.0f));   // both done at 3.2 s
    EXPECT_EQ(seen[260].second, 330.0f);                // flapped out
    EXPECT_EQ(seen[360].second, 0.0f);                  // and back: open at 0
    EXPECT_EQ(seen[510], std::make_pair(1.0f, 330.0f)); // settled
    // Ten more frames ran after the end, so a second completion would show up here.
    EXPECT_EQ(log, std::vector<std::string>{"settled@510"});
}

TEST_F(SequenceTest, YoyoSequenceOfTwoTurnsPlayedThreeTimes) {
    // Swing to +15 then -15 (0.7 s each), three times yoyo: forward, backward, forward.
    Sequence swing = tweens.CreateSequence()
                         .SetLoops(3, LoopType::Yoyo)
                         .Append(TweenRotate(t, glm::vec3(0, 15, 0), 0.7f).SetEase(Ease::InOutQuad))
                         .Append(TweenRotate(t, glm::vec3(0, -15, 0), 0.7f).SetEase(Ease::InOutQuad));
    std::vector<float> yaws;
    for (int i = 0; i < 6; ++i) {
        // 35 frames are 0.7 s, so each sample falls at the end of one turn.
        Frames(35);
        yaws.push_back(Rounded(Yaw(t->Rotation())));
    }
    // The backward pass undoes the second turn first, from 345 to 15, and then the first, from 15
    // to the starting yaw of 0.
    EXPECT_EQ(yaws, (std::vector<float>{15, 345, 15, 0, 15, 345}));
    EXPECT_FALSE(swing.IsActive());
    EXPECT_EQ(Time::FrameCount(), 210); // 4.2 s in all
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    std::map<std::string, float> at;
    // The name is captured by value because the callback runs long after mark has returned, while
    // the map is shared by reference.
    auto mark = [&](std::string name) {
        return [&at, name] { at[name] = Rounded(static_cast<float>(Time::Elapsed())); };
    };
    Transform* other = world.CreateObject("other")->transform();
    Sequence seq = tweens.CreateSequence();
    // The prepended 0.5 s shifts everything, including entries placed at fixed times: the insert
    // at 0.25 s moves to 0.75 s and the callback at 0.5 s to 1 s. The second append waits for the
    // longer joined scale, so it starts at 1.5 + 0.5 = 2 s.
    seq.Append(TweenLocalMoveAxis(t, Axis::X, 1.0f, 1.0f).OnStart(mark("a start")).OnComplete(mark("a end")))
        .Join(TweenScale(t, 2.0f, 1.5f).OnComplete(mark("b end")))
        .Append(TweenLocalMoveAxis(t, Axis::Y, 1.0f, 0.5f).OnStart(mark("c start")))
        .Insert(0.25f, TweenScale(other, 3.0f, 0.1f).OnStart(mark("d start")))
        .InsertCallback(0.5f, mark("callback"))
        .AppendCallback(mark("end callback"))
        .PrependInterval(0.5f)
        .OnComplete(mark("sequence"));
    Frames(200);
    // Comparing the whole map also catches a callback that never ran.
    EXPECT_EQ(at, (std::map<std::string, float>{{"a start", 0.5f},
                                                {"a end", 1.5f},
                                                {"b end", 2.0f},
                                                {"c start", 2.0f},
                                                {"d start", 0.76f}, // 0.75 s lands inside the 38th frame
                                                {"callback", 1.0f},
                                                {"end callback", 2.5f},
                                                {"sequence", 2.5f}}));
    EXPECT_EQ(t->LocalPosition(), glm::vec3(1, 1, 0));
    EXPECT_EQ(t->LocalScale(), glm::vec3(2));
}

TEST_F(SequenceTest, RestartLoopsReplayStepsAndCallbacksFromTheStart) {
    // A nested sequence holding just a callback has no length, so it fires in the same frame as
    // the callback before it.
    Sequence inner = tweens.CreateSequence();
    inner.AppendCallback(Note("inner"));
    Sequence seq = tweens.CreateSequence();
    seq.Append(TweenLocalMoveAxis(t, Axis::X, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("cb"))
        .Append(inner)
        .SetLoops(3)
        .OnStepComplete(Note("loop"));
    Frames(30); // 0.6 s: second loop, 0.1 s in
    // Each pass starts again from x = 0, and 0.1 s of a 0.5 s move covers a fifth of the way.
    EXPECT_NEAR(t->LocalPosition().x, 0.2f, 1e-4f);
    Frames(60);
    // Passes end every 25 frames. Within such a frame the steps fire in the order they were
    // appended, and the loop's own callback comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"cb@25", "inner@25", "loop@25", "cb@50", "inner@50", "loop@50",
                                             "cb@75", "inner@75", "loop@75"}));
    EXPECT_EQ(t->LocalPosition().x, 1.0f);
}

TEST_F(SequenceTest, KillingASequenceWithOrWithoutCompletingIt) {
    // Both rounds share the fixture's transform and log, hence the resets at the top.
    for (bool complete : {false, true}) {
        log.clear();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale(glm::vec3(1));
        // Drop-in: raised by 1 and hidden, wait, then down by 1 after a further delay, shown when it starts.
        Sequence seq = tweens.CreateSequence();
        // The callback raises the transform before the relative move begins, so that move has to
        // take its start when it is reached. Starting from the height at build time, 0, it would
        // end at -1 and not at 0.
        seq.AppendCallback([&] {
               log.push_back("hide");
               t->SetLocalPosition({0, 1, 0});
           })
            .AppendInterval(0.6f)
            .Append(TweenLocalMoveAxis(t, Axis::Y, -1.0f, 0.4f)
                        .SetRelative()
                        .SetDelay(0.1f)
                        .SetEase(Ease::OutQuint)
                        .OnStart([&] { log.push_back("show"); }))
            .Append(TweenScale(t, 2.0f, 1.0f).OnComplete([&] { log.push_back("scaled"); }))
            .OnComplete([&] { log.push_back("done"); });
        // 0.1 s: the first callback has run and the interval is still going.
        Frames(5);
        seq.Kill(complete);
        EXPECT_FALSE(seq.IsActive());
        if (complete) {
            // Completing runs through the remaining steps in order, start callbacks included,
            // without repeating the one that had already fired.
            EXPECT_EQ(log, (std::vector<std::string>{"hide", "show", "scaled", "done"}));
            EXPECT_EQ(t->LocalPosition(), glm::vec3(0));
            EXPECT_EQ(t->LocalScale(), glm::vec3(2));
        } else {
            EXPECT_EQ(log, std::vector<std::string>{"hide"});
            EXPECT_EQ(t->LocalPosition(), glm::vec3(0, 1, 0));
        }
        Frames(100);
        // The sequence would have lasted 2.1 s, which these frames cover, so a leftover step would
        // have added to the log.
        EXPECT_EQ(log.size(), complete ? 4u : 1u);
    }
}

TEST_F(SequenceTest, StepWhoseTargetDiesIsSkippedAndCallbacksMayKillTheSequence) {
    GameObject* doomed = world.CreateObject("doomed");
    Sequence seq = tweens.CreateSequence();
    // The joined moves share one time span, so losing one target must not hold up the other.
    // SetTarget makes the sequence itself findable by KillTarget, which the scale's callback calls
    // while the sequence is still being updated.
    seq.Append(TweenLocalMove(doomed->transform(), {5, 0, 0}, 1.0f).OnComplete(Note("doomed")))
        .Join(TweenLocalMove(t, {1, 0, 0}, 1.0f))
        .Append(TweenScale(t, 3.0f, 0.5f).OnComplete([&] { tweens.KillTarget(t); }))
        .Append(TweenScale(t, 9.0f, 0.5f))
        .SetTarget(t)
        .OnComplete(Note("seq"));
    Frames(10);
    world.Destroy(doomed);
    Frames(100);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(t->LocalScale(), glm::vec3(3)); // killed by its step's callback before the last step
    // The dead step never reports completion, and neither does the killed sequence.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LoopingSequenceOutlivesAStepTargetThatDiedAfterItsStep) {
    GameObject* doomed = world.CreateObject("doomed");
    Sequence seq = tweens.CreateSequence();
    seq.Append(TweenLocalMove(doomed->transform(), {5, 0, 0}, 0.5f))
        .Append(TweenLocalMoveAxis(t, Axis::X, 2.0f, 0.5f))
        .SetLoops(3, LoopType::Restart);
    Frames(30); // into the second step: the first one is done
    world.Destroy(doomed);
    // 3.2 s in total, past the three passes of 1 s each.
    Frames(130); // the restarts must not rewind the dead step's transform
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(t->LocalPosition().x, 2.0f);
}

TEST_F(SequenceTest, StepsCannotBeSharedOrAddedOnceRunning) {
    LogCapture capture;
    Tween move = TweenLocalMove(t, {1, 0, 0}, 0.5f);
    Sequence a = tweens.CreateSequence();
    Sequence b = tweens.CreateSequence();
    a.Append(move);
    b.Append(move);                                   // already in a
    b.Append(TweenScale(t, 2.0f, 1.0f).SetLoops(-1)); // endless
    // Refused steps leave the timeline as it was. An endless step has no end after which the next
    // could be placed.
    EXPECT_EQ(b.Duration(), 0.0f);
    // One frame is enough to start the sequence, after which it takes no more steps.
    Frames(1);
    a.Append(TweenScale(t, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
    // One line for each refusal: the shared step, the endless one and the late one.
    EXPECT_EQ(capture.Lines().size(), 3u);
    move.Kill(); // controlled by its sequence
    // With the earlier frame this makes 0.52 s, so the move finishes although its own handle was
    // told to stop.
    Frames(25);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(1, 0, 0));
}
