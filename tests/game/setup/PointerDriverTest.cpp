/*
 * Checks what a simulated finger puts into the input service, and when. PointerDriver queues
 * pointer events, the world's step delivers them, and the driver's Update decides on the next one,
 * so each gesture unfolds over several frames. Finger repeats that loop and keeps the delivered
 * events in order for the tests to compare.
 */
#include "game/setup/PointerDriver.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <vector>

using namespace frostova;
using Kind = fe::PointerEvent::Kind;

namespace {

struct Finger {
    fe::World world;
    // Declaration order matters here: the reference needs the world, and the driver needs the
    // reference.
    fe::Input& input = world.Service<fe::Input>();
    PointerDriver driver{input, "test"};
    std::vector<fe::PointerEvent> seen;

    Finger() { input.SetScreenSize({540.0f, 960.0f}); }

    // Frames as the owner sees them: the input phase takes what was pushed, then the owner's Update
    // drives the finger. Returns the frames until the driver says it is idle.
    int RunUntilIdle(float dt = 0.02f) {
        // The cap of 500 frames, 10 s at the default step, turns a driver that never finishes into
        // -1 instead of an endless loop.
        for (int frame = 1; frame <= 500; ++frame) {
            world.Step(dt);
            // Input shows only the current frame's events, so they are gathered after each step.
            seen.insert(seen.end(), input.PointerEvents().begin(), input.PointerEvents().end());
            driver.Update(dt);
            if (driver.Idle()) return frame;
        }
        return -1;
    }
};

TEST(PointerDriver, ATapIsADownAndAnUpAFrameApartAndIdleOnlyOnceBothArrived) {
    Finger finger;
    fe::LogCapture log;
    // In the log, x 100 doubles to 200. y 800 is 160 below the top edge at 960, which doubles to
    // 320.
    finger.driver.Tap({100.0f, 800.0f}, "StartButton");
    // Idle is already false before any frame has run, so an owner may ask right after starting a
    // gesture.
    EXPECT_FALSE(finger.driver.Idle());
    finger.RunUntilIdle();
    ASSERT_EQ(finger.seen.size(), 2u);
    EXPECT_EQ(finger.seen[0].kind, Kind::Down);
    EXPECT_EQ(finger.seen[1].kind, Kind::Up);
    EXPECT_EQ(finger.seen[1].position, glm::vec2(100.0f, 800.0f));
    // Logged in canvas units, top-left origin: the screen is half the reference size.
    EXPECT_TRUE(log.Contains("test: tap StartButton at (200, 320)"));
}

TEST(PointerDriver, ADragMovesOnceAFrameAlongAnEasedPathThenLifts) {
    Finger finger;
    fe::LogCapture log;
    glm::vec2 from{100.0f, 800.0f}, to{300.0f, 800.0f};
    finger.driver.Drag(from, to, 0.2f, "Handle");
    finger.RunUntilIdle();
    // Down, ten moves (0.2 s of 0.02 s frames), up.
    ASSERT_EQ(finger.seen.size(), 12u);
    EXPECT_EQ(finger.seen.front().kind, Kind::Down);
    EXPECT_EQ(finger.seen.front().position, from);
    std::vector<float> steps;
    for (std::size_t i = 1; i <= 10; ++i) {
        ASSERT_EQ(finger.seen[i].kind, Kind::Move) << i;
        // The first difference is measured from the down event, so the ten steps cover the whole
        // way from 100 to 300.
        steps.push_back(finger.seen[i].position.x - finger.seen[i - 1].position.x);
        EXPECT_GT(steps.back(), 0.0f) << i;
    }
    EXPECT_EQ(finger.seen[10].position, to);
    EXPECT_EQ(finger.seen[11].kind, Kind::Up);
    EXPECT_EQ(finger.seen[11].position, to);
    // Eased: slow at both ends, fastest in the middle.
    EXPECT_LT(steps.front(), steps[4]);
    // Indices 4 and 5 are the two middle steps of the ten, one compared with each end.
    EXPECT_LT(steps.back(), steps[5]);
    EXPECT_TRUE(log.Contains("test: drag Handle from (200, 320) to (600, 320)"));
}

TEST(PointerDriver, AHoldLiftsAfterItsSecondsAndPressStaysDownUntilReleased) {
    Finger finger;
    finger.driver.Hold({50.0f, 50.0f}, 0.5f);
    int frames = finger.RunUntilIdle();
    ASSERT_EQ(finger.seen.size(), 2u);
    EXPECT_EQ(finger.seen[1].kind, Kind::Up);
    // 25 updates of 0.02 s make up the 0.5 s, and the up queued in the 25th is delivered by the
    // 26th step.
    EXPECT_EQ(frames, 26) << "the up is pushed 0.5 s after the down and has been through input a frame later";

    finger.seen.clear();
    finger.driver.Press({10.0f, 10.0f});
    // Idle means that nothing is left to deliver, not that the finger is up: after Press the
    // driver goes idle while the pointer stays held.
    finger.RunUntilIdle();
    EXPECT_TRUE(finger.driver.Pressed());
    EXPECT_TRUE(finger.input.PointerHeld());
    finger.driver.Release();
    finger.RunUntilIdle();
    EXPECT_FALSE(finger.input.PointerHeld());
    ASSERT_EQ(finger.seen.size(), 2u);
    EXPECT_EQ(finger.seen[1].kind, Kind::Up);
}

TEST(PointerDriver, APressOnAWidgetIsLoggedByNameAndLiftsAfterItsSeconds) {
    Finger finger;
    fe::LogCapture log;
    finger.driver.PressFor({100.0f, 800.0f}, 0.1f, "CreamButtonPink");
    // Pressed is true from the call on, before the down has reached input.
    EXPECT_TRUE(finger.driver.Pressed());
    finger.RunUntilIdle();
    ASSERT_EQ(finger.seen.size(), 2u);
    EXPECT_EQ(finger.seen[0].kind, Kind::Down);
    EXPECT_EQ(finger.seen[1].kind, Kind::Up);
    EXPECT_FALSE(finger.driver.Pressed());
    EXPECT_TRUE(log.Contains("test: press CreamButtonPink at (200, 320)"));
}

} // namespace
