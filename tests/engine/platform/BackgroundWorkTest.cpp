/*
 * Exercises work handed to another thread or to a later frame: a worker's job queue, callbacks
 * posted to the main thread, and frame hooks that change the hook list while it is being run.
 * Counters and order lists are changed inside the callbacks and read only after the worker is
 * idle, the thread is joined or the step has returned.
 */
#include "PlatformTestSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/WorkerThread.h"

#include <stdexcept>

using namespace fe;
using namespace fe::test;

namespace {

TEST(WorkerThread, AJobThatThrowsIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    WorkerThread worker("test");
    bool ran = false;
    worker.Submit([] { throw std::runtime_error("boom"); });
    worker.Submit([&] { ran = true; });
    // The flag is written on the worker's thread, so the test must wait for the queue to drain
    // before reading it.
    worker.WaitIdle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(MainThreadDispatcher, RunsPostsAtTheStartOfTheNextFrameInOrder) {
    World world;
    auto& dispatcher = world.Service<MainThreadDispatcher>();
    std::vector<int> order;
    dispatcher.Post([&] {
        order.push_back(1);
        dispatcher.Post([&] { order.push_back(3); }); // posted while running: the frame after
    });
    dispatcher.Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    world.Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    world.Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    auto sender = dispatcher.ThreadSafeSender();
    // The join guarantees that the post is queued before the next step. The callback itself runs
    // in that step, so the order list is not touched by two threads at once.
    std::thread([&] { sender.Post([&] { order.push_back(4); }); }).join();
    world.Step(0.02f);
    EXPECT_EQ(order.back(), 4);
}

TEST(MainThreadDispatcher, APostedCallbackMayAddAndRemoveFrameHooks) {
    World world;
    auto& dispatcher = world.Service<MainThreadDispatcher>();
    int ran = 0, hookCalls = 0;
    std::vector<int> added;
    // Adds many hooks from inside the input phase, enough to expose storage that moves while it is
    // being walked. The first step only adds them; the second calls each once, giving 64.
    dispatcher.Post([&] {
        for (int i = 0; i < 64; ++i)
            added.push_back(world.AddFrameHook(FramePhase::Input, [&](float) { ++hookCalls; }));
        ++ran;
    });
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(hookCalls, 64) << "hooks added while the input phase runs start with the next frame";
    for (int id : added)
        world.RemoveFrameHook(id);
    world.Step(0.02f);
    EXPECT_EQ(hookCalls, 64);
}

TEST(World, AFrameHookMayAddHooksAndRemoveItselfWhileRunning) {
    World world;
    int calls = 0, selfId = 0, nextCalls = 0;
    std::string tag = "kept alive by the hook";
    // The tag is captured by copy and so lives inside the hook, while selfId is captured by
    // reference because its value is assigned only after AddFrameHook returns.
    selfId = world.AddFrameHook(FramePhase::Input, [&, tag](float) {
        for (int i = 0; i < 64; ++i)
            world.AddFrameHook(FramePhase::Render, [](float) {});
        world.RemoveFrameHook(selfId);
        calls += static_cast<int>(tag.size() > 0); // reads its own capture after both changes
    });
    world.AddFrameHook(FramePhase::Input, [&](float) { ++nextCalls; });
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nextCalls, 2) << "the hook after one that removed itself still runs";
}

} // namespace
