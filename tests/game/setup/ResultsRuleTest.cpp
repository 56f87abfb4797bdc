/*
 * Watches a full autoplay round with sharing switched on and times two taps on the results screen.
 * Share must come as soon as the screen accepts input, and next only after the likes have counted
 * up and its button has appeared.
 */
#include "game/setup/autoplay/ResultsRule.h"
#include "game/scoring/UIGameEnd.h"
#include "game/setup/GameSetup.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <optional>

using namespace frostova;

namespace {

TEST(ResultsRule, SharesOnTheFrameTheResultsTakeInputThenGoesOnOnceNextHasPoppedIn) {
    fe::World world;
    fe::LogCapture log;
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = true, .autoplayShares = true});
    std::optional<int> takesInput, shared;
    int frame = 0;
    // The saved level leaving 0 marks the tap on next and ends the loop. Otherwise it stops after
    // 4000 frames, 80 s of game time.
    for (; frame < 4000 && world.Service<fe::Prefs>().GetInt("Frostova_Level", 0) == 0; ++frame) {
        world.Step(0.02f);
        UIGameEnd* screen = UIGameEnd::instance;
        // Blocking raycasts is the sign that the screen takes input; only the first such frame is
        // kept.
        if (!takesInput && screen && screen->_canvasGroup->BlocksRaycasts()) takesInput = frame;
        if (!shared && log.Contains("autoplay: tap ShareButton at (")) {
            shared = frame;
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->likeCount, 0) << "before the likes are drawn and the photo saved";
        }
    }
    ASSERT_TRUE(takesInput && shared) << "the results never took input, or share was never tapped";
    // The capture lands after the frame's updates, so the first update that can see the screen take
    // input is the next frame's.
    EXPECT_LE(*shared - *takesInput, 1);
    EXPECT_EQ(log.Count("autoplay: tap ShareButton at ("), 1);
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_Level", 0), 1) << "next was tapped";
    // At 0.02 s a frame, this asks for more than 125 frames between the screen opening and the
    // level being saved.
    EXPECT_GT((frame - *takesInput) * 0.02f, 2.5f) << "once the likes had counted and next had popped in";
}

} // namespace
