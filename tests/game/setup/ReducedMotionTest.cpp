#include "game/services/ReducedMotion.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/setup/GameSetup.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

struct Outcome {
    int level, cash, followers;
    bool calm;
};

// The autoplay through the first level, the same seed, with or without reduced motion.
Outcome PlayFirstLevel(bool reduced) {
    fe::test::TempFolder folder;
    fe::World world(fe::WorldSettings{.dataDir = folder.path, .seed = 7});
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = true, .reduceMotion = reduced});
    auto& prefs = world.Service<fe::Prefs>();
    int frames = 0;
    while (prefs.GetInt("Frostova_Level") < 1 && frames < 6000) {
        world.Step(0.02f);
        ++frames;
    }
    return {prefs.GetInt("Frostova_Level"), prefs.GetInt("Frostova_Currency"),
            prefs.GetInt("Frostova_followerCount"), !world.Service<fe::TweenManager>().EndlessLoops()};
}

// Only how things move changes: the level plays and scores the same.
TEST(ReducedMotion, TheLevelScoresTheSameWithLessMotion) {
    Outcome full = PlayFirstLevel(false);
    Outcome calm = PlayFirstLevel(true);
    ASSERT_EQ(full.level, 1);
    ASSERT_EQ(calm.level, 1);
    EXPECT_GT(full.cash, 0);
    EXPECT_EQ(calm.cash, full.cash);
    EXPECT_EQ(calm.followers, full.followers);
    EXPECT_FALSE(full.calm);
    EXPECT_TRUE(calm.calm);
}

TEST(ReducedMotion, TheStoredChoiceHoldsUntilChangedAndTheRunFlagWinsForItsRun) {
    fe::World world;
    auto& motion = world.Service<ReducedMotion>();
    auto& tweens = world.Service<fe::TweenManager>();
    EXPECT_FALSE(motion.On());
    EXPECT_EQ(motion.CameraMove(1.0f), 1.0f);
    motion.Store(true);
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt(ReducedMotion::key), 1);
    EXPECT_FALSE(tweens.EndlessLoops());
    EXPECT_LE(motion.CameraMove(1.0f), ReducedMotion::CameraMoveCap);
    motion.Store(false);
    EXPECT_TRUE(tweens.EndlessLoops());
    motion.ForceForRun();
    EXPECT_TRUE(motion.On());
    EXPECT_FALSE(tweens.EndlessLoops());
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt(ReducedMotion::key), 0) << "the run flag is not stored";
}

} // namespace
