/*
 * Checks what the shop manager moves or displays over time: the sky's rotation, the order picture
 * with its start button, and the money counter. Each test opens a shop through ShopWorld, then
 * steps the world frame by frame and reads the widgets, so the expected values follow from the
 * step length. The money test also depends on the display being told about a payment before the
 * cash is taken.
 */
#include "ShopFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace frostova;
using shoptest::ShopWorld;

namespace {

TEST(ShopManager, TheSkyTurnsOneAndAHalfDegreesASecondAndWrapsToZero) {
    ShopWorld shop;
    shop.Visit();
    ShopManager& manager = *shop.shop.manager;
    // Fixed steps of 0.02 s turn the sky by 0.03.
    const struct {
        float from, to;
    } cases[] = {{0.0f, 0.03f}, {100.0f, 100.03f}, {359.96f, 359.99f}, {359.97f, 0.0f}, {359.99f, 0.0f}};
    // Reaching 360 sets the angle to zero and drops the remainder: 359.97 + 0.03 gives 0, and
    // 359.99 + 0.03 gives 0 rather than 0.02.
    for (auto c : cases) {
        manager.skyRotAmount = c.from;
        shop.Frame();
        EXPECT_NEAR(manager.skyRotAmount, c.to, 1e-3f) << c.from;
        EXPECT_EQ(shop.set.sky->GetFloat("_Rotation"), manager.skyRotAmount);
        EXPECT_LT(manager.skyRotAmount, 360.0f);
    }
    manager.skyRotAmount = 0.0f;
    // Ten seconds are 500 steps of 0.03 degrees, which makes 15.
    shop.StepFor(10.0f);
    EXPECT_NEAR(manager.skyRotAmount, 15.0f, 0.01f);
}

TEST(ShopManager, TheOrderShowsTheCurrentLevelsPictureAndPopsInTheStartButton) {
    for (int level : {1, 0}) { // 0 also after the index wrapped
        ShopWorld shop(0);
        shop.game->currentLevelIndex = level;
        shop.Visit();
        fe::Transform* start = shop.shop.startButton->transform();
        EXPECT_EQ(start->LocalScale(), glm::vec3(0.0f)) << "no start before the order";
        EXPECT_FALSE(shop.shop.thumbnailHolder->gameObject()->ActiveSelf());
        bool ordered = false;
        shop.shop.manager->OnOrderPlacedEvent.Subscribe([&](ClientEntity*) { ordered = true; });
        // The order arrives after a while, so the loop stops at the event, or after 500 frames (10
        // s) if it does not come.
        for (int i = 0; i < 500 && !ordered; ++i)
            shop.Frame();
        ASSERT_TRUE(ordered);
        EXPECT_TRUE(shop.shop.thumbnailHolder->gameObject()->ActiveSelf());
        auto picture =
            shop.world.Service<fe::SpriteLibrary>().Get(shop.master->LevelData[level].TargetThumbnail);
        EXPECT_EQ(shop.shop.thumbnailImg->SourceSprite(), picture) << "level " << level;
        EXPECT_TRUE(shop.shop.thumbnailArrow->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(shop.shop.thumbnailArrow->Parent(), shop.shop.thumbnailHolder) << "it flies with the frame";
        // The two waits end 0.46 s and 0.82 s after the order, one inside the pause and one after
        // the pop-in. The pulse may already have begun by then, hence the wide tolerance on the
        // scale.
        shop.StepFor(0.46f);
        EXPECT_EQ(start->LocalScale(), glm::vec3(0.0f)) << "half a second's pause first";
        shop.StepFor(0.36f);
        EXPECT_NEAR(start->LocalScale().x, 1.0f, 0.051f);
        EXPECT_TRUE(shop.world.Service<fe::TweenManager>().IsTweening(start)) << "then it pulses";
        EXPECT_FALSE(shop.world.Service<fe::TweenManager>().IsTweeningFinitely(start));
    }
}

// The purchase's edge case: 400, a 150 upgrade: the display counts down and ends on 250.
TEST(ShopManager, ReduceMoneyTextCountsTheDisplayDownOverTwoSeconds) {
    ShopWorld shop(400);
    shop.Visit();
    fe::Text& label = *shop.shop.moneyText;
    EXPECT_EQ(label.Content(), "400");
    // The counter starts from the balance it finds, so it has to be called before RemoveCash; the
    // other way round it would start from 250.
    shop.shop.manager->ReduceMoneyText(150);
    shop.cash->RemoveCash(150);
    EXPECT_EQ(label.Content(), "400") << "from the balance before the debit";
    std::vector<int> shown;
    // 130 frames at 60 a second are about 2.17 s, a little more than the two seconds of the
    // countdown.
    for (int frame = 0; frame < 130; ++frame) {
        shop.Frame(1.0f / 60.0f);
        shown.push_back(std::stoi(label.Content()));
    }
    EXPECT_EQ(shown[0], 399);
    EXPECT_EQ(shown[59], 340) << "one a frame at 60 frames a second";
    // Read backwards the values must rise or stay equal, which means the display does not go up at
    // any frame.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "never back up";
    EXPECT_GT(shown[110], 250) << "still counting late in the two seconds";
    EXPECT_EQ(shown.back(), 250);
    EXPECT_EQ(shop.cash->currencyAmount, 250);
}

} // namespace
