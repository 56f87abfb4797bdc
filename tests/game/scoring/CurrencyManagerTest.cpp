#include "game/scoring/CurrencyManager.h"
#include "game/content/scoring/CurrencyManagerPart.h"
#include "game/core/StoredCount.h"
#include "game/scoring/AccuracyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

struct CurrencyManagerFixture : ::testing::Test {
    fe::World world;
    fe::Prefs& prefs = world.Service<fe::Prefs>();
    fe::LogCapture log;

    void SetUp() override { AccuracyManager::starCount = 0; }
    // Cleared here too, or the static would carry the last count into tests that run later.
    void TearDown() override { AccuracyManager::starCount = 0; }
    CurrencyManager* Build() {
        CurrencyManager* cash = CurrencyManagerPart::Build(world).manager;
        world.Step(0.02f);
        return cash;
    }
};

TEST_F(CurrencyManagerFixture, PaysByTheStarsAndNothingOutsideOneToThree) {
    prefs.SetInt(CurrencyManager::currencyKey, 500);
    CurrencyManager* cash = Build();
    EXPECT_EQ(cash->currencyAmount, 500);
    const struct { int stars, payment; } cases[] = {{0, 0}, {1, 20}, {2, 60}, {3, 100}, {4, 0}, {-1, 0}};
    // Runs 500, 520, 580, 680 and stays there, as 4 and -1 stars pay nothing.
    int balance = 500;
    for (auto c : cases) {
        SCOPED_TRACE(c.stars);
        AccuracyManager::starCount = c.stars;
        EXPECT_EQ(cash->GetPaymentAmount(), c.payment);
        cash->AddCash();
        balance += c.payment;
        EXPECT_EQ(cash->currencyAmount, balance);
        // The key is spelled out rather than taken from currencyKey, so a change to the stored
        // name, which would orphan saved balances, fails here.
        EXPECT_EQ(prefs.GetInt("Frostova_Currency"), balance) << "stored at once";
    }
}

TEST_F(CurrencyManagerFixture, AStoredBalanceOutsideItsRangeIsBroughtInOnceAndPaymentsSaturate) {
    const struct {
        int stored, read, paid; // paid: after a three-star order
    } cases[] = {{2147483647, StoredCount::kMax, StoredCount::kMax},
                 {StoredCount::kMax - 10, StoredCount::kMax - 10, StoredCount::kMax},
                 {-500, 0, 100}};
    for (auto c : cases) {
        prefs.SetInt(CurrencyManager::currencyKey, c.stored);
        log.Clear();
        CurrencyManager* cash = Build();
        EXPECT_EQ(cash->currencyAmount, c.read) << c.stored;
        EXPECT_EQ(prefs.GetInt(CurrencyManager::currencyKey), c.read) << "written back";
        EXPECT_EQ(log.Contains("\"Frostova_Currency\" holds"), c.read != c.stored);
        AccuracyManager::starCount = 3;
        cash->AddCash();
        EXPECT_EQ(prefs.GetInt(CurrencyManager::currencyKey), c.paid) << c.stored;
        fe::Destroy(cash->gameObject());
        world.Step(0.02f);
    }
}

TEST_F(CurrencyManagerFixture, CreditsAndDebitsAreLoggedWithTheNewBalance) {
    prefs.SetInt(CurrencyManager::currencyKey, 100);
    CurrencyManager* cash = Build();
    AccuracyManager::starCount = 2;
    cash->AddCash();
    cash->RemoveCash(130);
    // 100 + 60 - 130 leaves 30, and this debit of 40 is not refused: the balance goes to -10.
    cash->RemoveCash(40);
    EXPECT_TRUE(log.Contains("Cash added: 60: Current amount: 160"));
    EXPECT_TRUE(log.Contains("Cash reduced: 130: Current amount: 30"));
    EXPECT_TRUE(log.Contains("Cash reduced: 40: Current amount: -10")) << "the purchase flow checks first";
    EXPECT_EQ(prefs.GetInt("Frostova_Currency"), -10);
}

TEST_F(CurrencyManagerFixture, FirstHolderStaysAndALaterCopyDestroysItself) {
    CurrencyManager* first = Build();
    EXPECT_EQ(first->currencyAmount, 0) << "a first run starts with no cash";
    first->RemoveCash(-25);
    // A Ref and not a raw pointer, because it turns false once the copy is destroyed.
    fe::Ref<CurrencyManager> copy = CurrencyManagerPart::Build(world).manager;
    EXPECT_EQ(copy->currencyAmount, 25) << "it read the balance before it went";
    world.Step(0.02f);
    EXPECT_EQ(CurrencyManager::instance.Get(), first);
    EXPECT_FALSE(copy) << "gone at the end of its first frame";
    EXPECT_EQ(first->currencyAmount, 25);
}

} // namespace
