/*
 * Plays the game from its common scene with autoplay on and judges the run purely by what it
 * logged. The log capture is in place before setup, the world is stepped until the shop has loaded
 * three times, and the autoplay lines are then boiled down to a list of moves whose order is
 * compared.
 */
#include "engine/platform/PlatformTestSupport.h"
#include "game/setup/AutoPlayer.h"
#include "game/setup/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace frostova;

namespace {

// The autoplay's shop visits with cash for one upgrade: it waits for the order, buys the cheapest
// upgrade before start on the first visit, and on the next visit (the cash spent) goes straight on.
TEST(ShopRule, WaitsForTheOrderAndBuysOneAffordableUpgradeAVisitBeforeStart) {
    // Declared before the world, so the folder object is destroyed after the world that uses its
    // path.
    fe::test::TempFolder folder;
    fe::World world(fe::WorldSettings{.dataDir = folder.path, .seed = 4});
    fe::LogCapture log;
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    world.Service<fe::Prefs>().SetInt("Frostova_Currency", 300);
    SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = true});
    int shopVisits = 0;
    // The cap is 9000 frames of 0.02 s, or 180 s of game time. Stopping at the third shop load
    // leaves two complete visits in the log.
    for (int frame = 0; frame < 9000 && shopVisits < 3; ++frame) {
        world.Step(0.02f);
        shopVisits = log.Count("autoplay: scene Shop loaded");
    }
    ASSERT_EQ(shopVisits, 3);
    std::vector<std::string> moves;
    // Keeps the moves that matter and cuts off their coordinates, so layout changes don't break
    // the comparison. Where neither marker is found, substr keeps the whole line.
    for (const fe::LogLine& line : log.Lines())
        if (line.text.rfind("autoplay: tap", 0) == 0 || line.text.rfind("autoplay: drag", 0) == 0 ||
            line.text.rfind("autoplay: order", 0) == 0 || line.text.rfind("autoplay: queue", 0) == 0)
            moves.push_back(
                line.text.substr(0, line.text.find(" at (")).substr(0, line.text.find(" from (")));
    // Gives the position of the first move with this prefix, or moves.size() if there is none, so
    // a missing move sorts after the others.
    auto at = [&](const std::string& prefix) {
        return std::find_if(moves.begin(), moves.end(), [&](auto& m) { return m.rfind(prefix, 0) == 0; }) -
               moves.begin();
    };
    auto order = at("autoplay: order placed by");
    auto open = at("autoplay: tap UpgradeButton");
    auto start = at("autoplay: tap StartButton");
    EXPECT_LT(at("autoplay: queue"), order);
    EXPECT_LT(order, open) << "nothing before the order";
    // Guards the three lookups below and leaves room for the start tap at open + 4.
    ASSERT_LT(open + 4, static_cast<long>(moves.size()));
    EXPECT_EQ(moves[static_cast<std::size_t>(open + 1)], "autoplay: drag DragArea");
    EXPECT_EQ(moves[static_cast<std::size_t>(open + 2)], "autoplay: tap PriceTag");
    EXPECT_EQ(moves[static_cast<std::size_t>(open + 3)], "autoplay: tap UpgradeCloseButton");
    EXPECT_EQ(open + 4, start) << "then start";
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "autoplay: tap UpgradeButton"), 1)
        << "80 left buys nothing";
    // One purchase takes the cash from 300 to 80, a price of 220.
    EXPECT_EQ(log.Count("Cash reduced: 220: Current amount: 80"), 1);
    EXPECT_EQ(log.Count("autoplay: order placed by"), 2) << "one a visit";
    EXPECT_TRUE(std::filesystem::exists(folder.path / "shopPurchase.txt"));
}

} // namespace
