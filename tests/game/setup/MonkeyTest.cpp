#include "game/setup/Monkey.h"

#include "SetupFixture.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/setup/GameSetup.h"
#include "game/setup/MonkeyWatchdog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace frostova;

namespace {

TEST(MonkeyWatchdog, TripsOnlyOnALongStallWithGesturesArriving) {
    struct Case {
        const char* what;
        int gesturesPerSecond;
        bool stageMovesOn; // once, half-way
        bool tripped;
    };
    const Case cases[] = {
        {"stalled with gestures", 2, false, true},
        {"stalled, almost no gestures", 0, false, false},
        {"moved on half-way", 2, true, false},
    };
    for (const Case& c : cases) {
        MonkeyWatchdog watchdog(100.0f);
        for (int second = 0; second < 120; ++second) {
            std::string stage = c.stageMovesOn && second >= 60 ? "Gameplay/1/0" : "Gameplay/0/0";
            watchdog.Frame(stage, 1.0f, c.gesturesPerSecond);
        }
        EXPECT_EQ(watchdog.Tripped(), c.tripped) << c.what;
    }
}

std::vector<std::string> MonkeyLines(const fe::LogCapture& log) {
    std::vector<std::string> lines;
    for (const fe::LogLine& line : log.Lines())
        if (line.text.starts_with("monkey")) lines.push_back(line.text);
    return lines;
}

// The game, headless, with a monkey of `events` gestures; the monkey's log lines.
std::vector<std::string> PlayMonkey(std::uint32_t seed, int events) {
    fe::test::TempFolder folder;
    fe::World world({.dataDir = folder.path, .seed = seed});
    fe::LogCapture log;
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    GameRun run = SetupGame(world, {.scene = "common", .assetDir = {}, .monkey = events, .monkeySeed = seed});
    std::string message;
    for (int frame = 0; frame < 20000 && !run.Over(message); ++frame)
        world.Step(0.02f);
    EXPECT_EQ(run.Over(message), 0) << message;
    EXPECT_TRUE(message.starts_with("monkey: seed " + std::to_string(seed) + ", " + std::to_string(events) +
                                    " events"))
        << message;
    return MonkeyLines(log);
}

TEST(Monkey, TheSameSeedReplaysTheSameGestures) {
    std::vector<std::string> first = PlayMonkey(11, 50);
    ASSERT_GE(first.size(), 50u);
    EXPECT_EQ(PlayMonkey(11, 50), first);
    EXPECT_NE(PlayMonkey(12, 50), first);
}

TEST(Monkey, AWidgetThatNeverMovesTheStageOnTripsTheWatchdogNamingIt) {
    setuptest::SetupWorld setup;
    setup.MakeButton("DeadEnd");
    fe::LogCapture log;
    fe::GameObject* object = setup.world.CreateObject("Monkey");
    Monkey* monkey = nullptr;
    {
        fe::World::BuildBatch batch(setup.world);
        monkey = object->AddComponent<Monkey>();
        monkey->events = 100000;
        monkey->seed = 3;
    }
    for (int frame = 0; frame < 4000 && monkey->StuckReport().empty(); ++frame)
        setup.Frame(0.1f);
    const std::string& report = monkey->StuckReport();
    EXPECT_NE(report.find("no stage progress for 300 s"), std::string::npos) << report;
    EXPECT_NE(report.find("widgets shown: DeadEnd"), std::string::npos) << report;
    int made = monkey->EventsMade();
    setup.StepFor(5.0f, 0.1f);
    EXPECT_EQ(monkey->EventsMade(), made) << "a stuck monkey stops touching";
}

} // namespace
