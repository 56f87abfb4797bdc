/*
 * Plays the checked-in cycle script on the fully set-up game with autoplay off, so the level saved
 * and the taps logged at the end come from the script alone.
 */
#include "game/setup/ScriptRunner.h"

#include "game/setup/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

TEST(CycleScript, TheExampleScriptPlaysARoundOfTheRealGame) {
    fe::World world;
    fe::LogCapture log;
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = false});
    auto loaded = Script::Load(FROSTOVA_SOURCE_ASSET_DIR "/../tests/scripts/cycle.script");
    ASSERT_TRUE(std::holds_alternative<Script>(loaded)) << std::get<ScriptError>(loaded).What();
    fe::GameObject* object = world.CreateObject("ScriptRunner");
    // The script runs across scene changes, and a runner owned by one scene would go with it
    // before the last command.
    world.Scenes().DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<ScriptRunner>();
    runner->Play(std::get<Script>(std::move(loaded)));
    // Gives up after 3600 steps of 1/60 s, one minute of game time, so a stuck script fails the
    // assert below instead of hanging.
    for (int frame = 0; frame < 60 * 60 && !runner->Finished(); ++frame)
        world.Step(1.0f / 60.0f);
    ASSERT_TRUE(runner->Finished());
    EXPECT_FALSE(runner->Failed()) << runner->Message();
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_Level"), 1);
    EXPECT_EQ(log.Count("script: tap StartButton at (540, 1600)"), 2);
    EXPECT_EQ(log.Count("script: tap NextButton at (540, 1600)"), 1);
}

} // namespace
