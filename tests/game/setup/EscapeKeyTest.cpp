#include "PlayerFixture.h"

#include "game/shop/ShopUpgradeManager.h"

using namespace frostova;
using playertest::PlayerGame;

namespace {

using EscapeKeyGame = PlayerGame;

TEST_F(EscapeKeyGame, EscClosesTheTopmostPanelAndStrayKeysDoNothing) {
    world.Service<fe::Prefs>().SetInt("Frostova_Currency", 300); // the upgrade button shows
    Start();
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
