#include "engine/platform/PlatformTestSupport.h"
#include "game/setup/GameSetup.h"
#include "game/setup/PointerDriver.h"
#include "game/setup/WidgetReadiness.h"
#include "game/shop/ShopUpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace frostova;

namespace {

constexpr float kFrame = 0.02f;

// The whole game in the shop, a finger and the keyboard.
struct EscapeKeyGame : ::testing::Test {
    fe::test::TempFolder folder;
    fe::World world{fe::WorldSettings{.dataDir = folder.path, .seed = 3}};
    fe::LogCapture log;
    fe::Input& input = world.Service<fe::Input>();
    PointerDriver finger{input, "test"};
    WidgetReadiness widgets{world};

    EscapeKeyGame() {
        input.SetScreenSize({540.0f, 960.0f});
        world.Service<fe::Prefs>().SetInt("Frostova_Currency", 300); // the upgrade button shows
        SetupGame(world, {.scene = "common", .assetDir = {}});
    }

    void Frame() {
        finger.Update(kFrame);
        world.Step(kFrame);
    }
    bool FramesUntil(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool Tap(const std::string& name) {
        if (!FramesUntil([&] { return finger.Idle() && widgets.Find(name, std::nullopt, true).Ready(); }))
            return false;
        finger.Tap(widgets.Find(name, std::nullopt, true).Centre(), name);
        return FramesUntil([&] { return finger.Idle(); });
    }
    void Key(const std::string& key) {
        input.PushKey(key);
        Frame();
    }
    bool Ready(const std::string& name) {
        return FramesUntil([&] { return widgets.Find(name, std::nullopt, false).Ready(); });
    }
    bool Gone(const std::string& name) {
        return FramesUntil([&] { return !widgets.Find(name, std::nullopt, false).Shown(); }, 200);
    }
};

TEST_F(EscapeKeyGame, EscClosesTheTopmostPanelAndStrayKeysDoNothing) {
    ASSERT_TRUE(Ready("StartButton"));
    for (const char* stray : {"Escape", "Q", "Return", "Space", "Backspace", "F1"})
        Key(stray);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_TRUE(widgets.Find("StartButton", std::nullopt, true).Ready()) << "still in the shop, uncovered";
    EXPECT_FALSE(widgets.Find("SoundToggle", std::nullopt, false).Shown());
    EXPECT_FALSE(widgets.Find("GalleryBackButton", std::nullopt, false).Shown());
    EXPECT_EQ(log.Count("scene Gameplay"), 0);

    // The gallery over the settings: one press closes the gallery, the next the settings.
    ASSERT_TRUE(Tap("SettingsButton"));
    ASSERT_TRUE(Ready("SoundToggle"));
    ASSERT_TRUE(Tap("GalleryButton"));
    ASSERT_TRUE(Ready("GalleryBackButton"));
    Key("Escape");
    EXPECT_TRUE(Gone("GalleryBackButton"));
    EXPECT_TRUE(widgets.Find("SoundToggle", std::nullopt, false).Shown()) << "one panel a press";
    ASSERT_TRUE(Ready("SoundToggle"));
    Key("Escape");
    EXPECT_TRUE(Gone("SoundToggle"));

    ASSERT_TRUE(Tap("UpgradeButton"));
    ASSERT_TRUE(Ready("UpgradeCloseButton"));
    Key("Escape");
    EXPECT_TRUE(Gone("UpgradeCloseButton"));
    ASSERT_TRUE(ShopUpgradeManager::instance);
    EXPECT_FALSE(ShopUpgradeManager::instance->isUpgradeMenuOpen);
    EXPECT_TRUE(Ready("StartButton"));
}

} // namespace
