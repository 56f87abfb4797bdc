/*
 * Checks both directions of thread hand-over: jobs submitted to a worker, and functions posted
 * back to run inside a frame of the main thread.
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
    // Must come before ran is read, because the worker writes that plain bool without a lock.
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

    auto sender = dispatcher.GetSender();
    // Joining before the step guarantees that the post is queued when the frame begins.
    std::thread([&] { sender.Post([&] { order.push_back(4); }); }).join();
    world.Step(0.02f);
    EXPECT_EQ(order.back(), 4);
}

} // namespace
