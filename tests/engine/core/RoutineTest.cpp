/*
 * Checks when coroutines and delayed calls run, and what ends them early. Starting a routine runs
 * it at once up to its first wait; World::Step then resumes it when the wait is over, and a log or
 * counter shows in which frame. The scheduler is also driven by hand on a clock of its own.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

struct Runner : Component {
    std::vector<std::string> log;
    int calls = 0;

    // `text` is taken by value so that the coroutine keeps its own copy; a reference could dangle
    // once the routine has suspended.
    Routine WaitThenLog(float seconds, std::string text) {
        log.push_back("begin");
        co_await Wait(seconds);
        log.push_back(text);
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back("f" + std::to_string(Time::FrameCount()));
            co_await NextFrame();
        }
    }
    // The flag is read through the pointer whenever the condition is polled, so it must outlive
    // the routine.
    Routine UntilFlag(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("flag");
    }
    void Ping() { ++calls; }
};

struct Routines : ::testing::Test {
    World world;
    Runner* runner = world.CreateObject("runner")->AddComponent<Runner>();
    // Steps until the label appears; returns the frame count or -1.
    long StepUntilLogged(const std::string& text, float dt, int maxFrames = 500) {
        for (int i = 0; i < maxFrames; ++i) {
            world.Step(dt);
            for (auto& l : runner->log)
                if (l == text) return Time::FrameCount();
        }
        return -1;
    }
};

TEST_F(Routines, RunsSynchronouslyToTheFirstWaitAndResumesWhenTheTimeIsReached) {
    struct Case {
        float wait, dt;
        long frame;
    };
    // Frames are the wait divided by the step, rounded up: 0.05 / 0.02 = 2.5 gives 3, and a wait
    // of 0 still costs one frame. The first two cases end right on a frame, where rounding in the
    // summed time must not add another.
    for (Case c :
         {Case{1.0f, 0.02f, 50}, Case{0.5f, 1.0f / 60.0f, 30}, Case{0.05f, 0.02f, 3}, Case{0.0f, 0.02f, 1}}) {
        runner->log.clear();
        long start = Time::FrameCount();
        runner->StartRoutine(runner->WaitThenLog(c.wait, "done"));
        ASSERT_EQ(runner->log, (std::vector<std::string>{"begin"}));
        EXPECT_EQ(StepUntilLogged("done", c.dt) - start, c.frame) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST_F(Routines, NextFrameAndWaitUntil) {
    // Makes the frame count 1, so the part that runs inside StartRoutine logs f1.
    world.Step(0.02f);
    runner->StartRoutine(runner->Frames(3));
    world.Step(0.02f);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"f1", "f2", "f3"}));

    bool flag = false;
    runner->StartRoutine(runner->UntilFlag(&flag));
    world.Step(0.02f);
    EXPECT_EQ(runner->log.back(), "f3");
    flag = true;
    world.Step(0.02f);
    EXPECT_EQ(runner->log.back(), "flag");
}

TEST_F(Routines, StoppedByHandleByDestroyAndByDeactivation) {
    RoutineHandle h = runner->StartRoutine(runner->WaitThenLog(0.1f, "stopped"));
    EXPECT_TRUE(world.Routines().IsRunning(h));
    runner->StopRoutine(h);
    EXPECT_FALSE(h);
    EXPECT_EQ(StepUntilLogged("stopped", 0.02f, 20), -1);

    runner->StartRoutine(runner->WaitThenLog(0.1f, "inactive"));
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    EXPECT_EQ(StepUntilLogged("inactive", 0.02f, 20), -1);
    EXPECT_EQ(world.Routines().Count(), 0u);

    runner->StartRoutine(runner->WaitThenLog(0.1f, "dead"));
    Destroy(runner->gameObject());
    // Steps the world directly, because StepUntilLogged reads `runner`, which is destroyed in the
    // first step.
    for (int i = 0; i < 20; ++i)
        world.Step(0.02f);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

struct SelfStopper : Component {
    int ticks = 0;
    Routine Loop() {
        for (;;) {
            ++ticks;
            // Called from inside the running routine, which goes on to its next co_await and is
            // not resumed. StartRoutine makes tick 1, and two steps make ticks 2 and 3.
            if (ticks == 3) StopAllRoutines();
            co_await NextFrame();
        }
    }
};

TEST_F(Routines, ARoutineMayStopItself) {
    auto* s = world.CreateObject("s")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Loop());
    for (int i = 0; i < 10; ++i)
        world.Step(0.02f);
    EXPECT_EQ(s->ticks, 3);
}

Routine TwoTimedWaits(std::vector<long>& resumedAt, const Clock& clock) {
    co_await Wait(0.5f);
    resumedAt.push_back(clock.frameCount);
    co_await NextFrame();
    co_await Wait(0.25f); // counts from the frame it began in, not from the start
    resumedAt.push_back(clock.frameCount);
}

TEST(RoutineScheduler, RunsOnTheClockItIsGivenWithoutAWorld) {
    // With no world alive, the routine's timing has to come from the clock passed in.
    ASSERT_EQ(World::TryCurrent(), nullptr);
    Clock clock;
    RoutineScheduler scheduler(clock);
    std::vector<long> resumedAt;
    scheduler.Start(nullptr, TwoTimedWaits(resumedAt, clock));
    for (int frame = 1; frame <= 12; ++frame) {
        // The clock has to move before Tick. At 0.1 s a frame the first wait ends at frame 5,
        // NextFrame leads to frame 6 at 0.6 s, and 0.25 s more is 0.85 s, reached at frame 9.
        clock.frameCount = frame;
        clock.time += 0.1;
        scheduler.Tick();
    }
    EXPECT_EQ(resumedAt, (std::vector<long>{5, 9}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Routines, DelayedCallsFireOnceAtTheirTimeAndDieWithTheirComponent) {
    runner->Invoke(&Runner::Ping, 0.1f);
    EXPECT_TRUE(runner->IsInvoking(&Runner::Ping));
    // Four frames are 0.08 s; the fifth reaches 0.1 s, and ten more show that the call does not
    // repeat.
    for (int i = 0; i < 4; ++i)
        world.Step(0.02f);
    EXPECT_EQ(runner->calls, 0);
    world.Step(0.02f);
    EXPECT_EQ(runner->calls, 1);
    for (int i = 0; i < 10; ++i)
        world.Step(0.02f);
    EXPECT_EQ(runner->calls, 1);

    runner->Invoke(&Runner::Ping, 0.04f);
    runner->CancelInvoke(&Runner::Ping);
    for (int i = 0; i < 5; ++i)
        world.Step(0.02f);
    EXPECT_EQ(runner->calls, 1);

    runner->Invoke(&Runner::Ping, 0.04f);
    Destroy(runner->gameObject());
    for (int i = 0; i < 5; ++i)
        world.Step(0.02f);
    EXPECT_EQ(world.Delayed().Count(), 0u);
}

} // namespace
