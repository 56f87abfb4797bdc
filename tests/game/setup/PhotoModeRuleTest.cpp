// The autoplay through photo mode on the shipped levels: on the first level it follows the tutorial's
// hand (no filter), on others it visits every tab; either way the photo waits for the reveal to rest.
#include "game/setup/autoplay/PhotoModeRule.h"

#include "engine/platform/PlatformTestSupport.h"
#include "game/core/GameFlowManager.h"
#include "game/setup/AutoPlayer.h"
#include "game/setup/GameSetup.h"

#include "engine/core/GameObject.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

using namespace frostova;

namespace {

constexpr float kFrame = 0.02f;

// "autoplay: tap EffectItem2 at (..)" -> "EffectItem"; tabs keep their number.
std::string Control(const std::string& line) {
    const std::string prefix = "autoplay: tap ";
    std::string name = line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
    if (name.rfind("PhotoTab", 0) == 0) return name;
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    return name;
}

TEST(PhotoModeRule, FollowsTheHandOnTheFirstLevelAndShootsOnceTheRevealRests) {
    struct Case {
        int level;
        std::vector<std::string> taps;
        float restsAfterPullUp; // the level's reveal is over this long after the pull-up
    };
    const Case cases[] = {
        {0, {"PhotoTab0", "BackgroundColorItem", "PhotoTab2", "EffectItem", "CameraButton"}, 0.0f},
        // Wings: 2 s wait, 1.2 s to open, a flap of 2 x 2 s, 3 s to settle.
        {1,
         {"PhotoTab0", "BackgroundColorItem", "PhotoTab1", "FilterItem", "PhotoTab2", "EffectItem",
          "CameraButton"},
         10.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        fe::test::TempFolder folder;
        fe::World world({.dataDir = folder.path, .seed = 1});
        fe::LogCapture log;
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        world.Service<fe::Prefs>().SetInt("Frostova_Level", c.level);
        SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = true});
        // A quick finger: without waiting for the reveal it would shoot while the wings still flap.
        world.RootObjects(world.Scenes().PersistentScene()).front()->GetComponent<AutoPlayer>()->pause =
            0.25f;
        fe::Ref<GameFlowManager> hub;
        std::optional<float> pullUp, shutter;
        bool restingAtShutter = false;
        float now = 0.0f;
        for (int frame = 0; frame < 6000 && !shutter; ++frame, now += kFrame) {
            world.Step(kFrame);
            GameFlowManager* current = GameFlowManager::instance;
            if (current && hub.Get() != current) {
                hub = current;
                hub->OnPullUpEvent.Subscribe([&pullUp, &now] { pullUp = now; });
            }
            if (log.Contains("autoplay: tap CameraButton ")) {
                shutter = now;
                restingAtShutter = PhotoModeRule::RevealSettled(world);
            }
        }
        ASSERT_TRUE(pullUp && shutter) << "never pulled up, or never shot";
        std::vector<std::string> taps;
        bool inPhotoMode = false;
        for (const fe::LogLine& line : log.Lines()) {
            inPhotoMode = inPhotoMode || line.text.starts_with("autoplay: drag PhotoDragSurface ");
            if (inPhotoMode && line.text.starts_with("autoplay: tap ")) taps.push_back(Control(line.text));
        }
        EXPECT_EQ(taps, c.taps);
        EXPECT_TRUE(restingAtShutter);
        EXPECT_GE(*shutter - *pullUp, c.restsAfterPullUp);
    }
}

} // namespace
