#include "PlayerFixture.h"

#include "game/shop/ShopUpgradeManager.h"

#include <filesystem>

using namespace frostova;
using playertest::PlayerGame;

namespace {

namespace fs = std::filesystem;

struct ProgressResetGame : PlayerGame {
    // A player well on: level 4, cash, a photo, an upgrade bought, and sound switched off.
    void LayOut() {
        auto& prefs = world.Service<fe::Prefs>();
        prefs.SetInt("Frostova_Level", 3);
        prefs.SetInt("Frostova_Currency", 500);
        prefs.SetInt("Frostova_SFX", 0);
        prefs.Flush();
        fe::test::WriteAll(folder.path / "frostova_1.png", "photo");
        fe::test::WriteAll(folder.path / "shopPurchase.txt", "[0]");
        Start();
        ASSERT_TRUE(Ready("StartButton"));
    }
    bool AskToReset() { return Tap("SettingsButton") && Tap("ResetButton") && Ready("ResetConfirmButton"); }
    std::vector<fs::path> Asides() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path))
            if (entry.path().filename().string().rfind("reset-", 0) == 0) found.push_back(entry.path());
        return found;
    }
};

TEST_F(ProgressResetGame, ConfirmedItMovesTheFilesAsideAndTheShopStartsOver) {
    LayOut();
    ASSERT_TRUE(AskToReset());
    fe::Ref<ShopUpgradeManager> oldShop = ShopUpgradeManager::instance;
    ASSERT_TRUE(oldShop);
    ASSERT_TRUE(Tap("ResetConfirmButton"));
    ASSERT_TRUE(FramesUntil([&] { return !oldShop && ShopUpgradeManager::instance; })) << "a fresh shop";
    ASSERT_TRUE(Ready("StartButton"));

    auto asides = Asides();
    ASSERT_EQ(asides.size(), 1u);
    for (const char* kept : {"prefs.json", "frostova_1.png", "shopPurchase.txt"}) {
        EXPECT_TRUE(fs::exists(asides[0] / kept)) << kept << " kept";
        if (std::string(kept) != "prefs.json") {
            EXPECT_FALSE(fs::exists(folder.path / kept)) << kept;
        }
    }
    EXPECT_NE(fe::test::ReadAll(asides[0] / "prefs.json").find("Frostova_Currency"), std::string::npos);
    auto& prefs = world.Service<fe::Prefs>();
    EXPECT_EQ(prefs.GetInt("Frostova_Level"), 0);
    EXPECT_EQ(prefs.GetInt("Frostova_Currency"), 0);
    EXPECT_EQ(prefs.GetInt("Frostova_SFX", 1), 0) << "settings are not progress";
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(prefs.GetInt("Frostova_Currency"), 0) << "nothing writes the old cash back";
}

TEST_F(ProgressResetGame, KeepOrEscLeavesEverythingAsItWas) {
    LayOut();
    ASSERT_TRUE(AskToReset());
    ASSERT_TRUE(Tap("ResetCancelButton"));
    EXPECT_TRUE(Gone("ResetConfirmButton"));
    ASSERT_TRUE(Tap("ResetButton"));
    ASSERT_TRUE(Ready("ResetConfirmButton"));
    Key("Escape");
    EXPECT_TRUE(Gone("ResetConfirmButton"));
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(Asides().empty());
    EXPECT_TRUE(fs::exists(folder.path / "frostova_1.png"));
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_Level"), 3);
}

} // namespace
