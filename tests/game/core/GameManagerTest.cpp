#include "TestLevels.h"

#include "game/core/GameManager.h"
#include "game/core/StoredCount.h"
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <limits>

using namespace frostova;

namespace {

// Member order matters here: the recorders and the analytics component are made from the world, so
// the world has to be declared first.
struct GameManagerFixture : ::testing::Test {
    fe::World world;
    // The service takes ownership through the unique_ptr; the fixture keeps a reference to the
    // recorder, valid as long as the world.
    fe::RecordingGameAnalytics& gameAnalytics =
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingGameAnalytics>());
    fe::RecordingFirebaseAnalytics& firebase =
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingFirebaseAnalytics>());
    AnalyticsManager* analytics = world.CreateObject("Analytics")->AddComponent<AnalyticsManager>();

    // Runs after the member initialisers, so the dependency check is answered before a test body
    // sends anything.
    GameManagerFixture() { firebase.CompleteDependencyCheck(fe::DependencyStatus::Available); }

    GameManager* CreateManager(int levels) {
        // The batch closes on return, after MasterData is set. Tests read the loaded progress
        // straight after this call without a step, so preferences must be written before it.
        fe::World::BuildBatch batch(world); // as a scene builds it: fields set before Awake
        auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
        manager->MasterData = frostova::testing::MakeMaster(levels);
        return manager;
    }
    // "GameAnalytics START 0" lines, in the order the services got them.
    std::vector<std::string> Sent() const {
        // The order number is the first half of each pair, so the sort interleaves the two
        // services by call order and not by service.
        std::vector<std::pair<std::uint64_t, std::string>> calls;
        for (auto& p : gameAnalytics.progressions)
            calls.emplace_back(p.order,
                               std::string("GameAnalytics") +
                                   (p.status == fe::GaProgressionStatus::Start ? " START " : " COMPLETE ") +
                                   p.progression01 + (p.progression02 ? " " + *p.progression02 : ""));
        // Every event other than level_start is written as COMPLETE, and every parameter value is
        // appended, so an extra parameter changes the line and fails the comparison.
        for (auto& e : firebase.events) {
            std::string line = std::string("Firebase") + (e.name == "level_start" ? " START" : " COMPLETE");
            for (auto& parameter : e.parameters)
                line += " " + parameter.value;
            calls.emplace_back(e.order, line);
        }
        std::sort(calls.begin(), calls.end());
        std::vector<std::string> lines;
        for (auto& [order, line] : calls)
            lines.push_back(line);
        return lines;
    }
    void ClearSent() {
        gameAnalytics.progressions.clear();
        firebase.events.clear();
    }
};

TEST_F(GameManagerFixture, ProgressionTable) {
    struct Case {
        int index, played;
        std::string startEvent; // level sent with START, or empty for none
        int nextIndex, nextPlayed;
        std::string completeEvent;
    };
    // With five levels, index 3 completes to 4 and reports "4". Index 4 wraps to 0 while the
    // played count goes on to 5, and from 5 upwards neither start nor completion is reported. The
    // two numbers are separate: the index wraps, the count does not.
    const std::vector<Case> cases{
        {0, 0, "0", 1, 1, "1"}, // the completion carries the next level's index
        {3, 3, "3", 4, 4, "4"},
        {4, 4, "4", 0, 5, ""}, // last level of the first pass: wraps, no completion event
        {0, 5, "", 1, 6, ""},  // second pass: nothing is reported
        {2, 7, "", 3, 8, ""},
    };
    for (const Case& c : cases) {
        world.Service<fe::Prefs>().SetInt("Frostova_Level", c.index);
        world.Service<fe::Prefs>().SetInt("Frostova_PlayedLevel", c.played);
        GameManager* manager = CreateManager(5);
        // Drops whatever was sent while the manager was being built, so the list holds the calls
        // of OnGameStart alone.
        ClearSent();
        manager->OnGameStart();
        std::vector<std::string> expected;
        if (!c.startEvent.empty())
            expected = {"GameAnalytics START " + c.startEvent, "Firebase START " + c.startEvent};
        // The comparison covers order too: GameAnalytics must be told before Firebase.
        EXPECT_EQ(Sent(), expected) << "start of (" << c.index << ", " << c.played << ")";

        ClearSent();
        manager->OnGameComplete();
        EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_Level"), c.nextIndex);
        EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_PlayedLevel"), c.nextPlayed);
        // The static getters must agree with the store, which shows that memory and Prefs moved
        // together.
        EXPECT_EQ(GameManager::GetCurrentLevel(), c.nextIndex);
        EXPECT_EQ(GameManager::GetPlayedLevel(), c.nextPlayed);
        expected.clear();
        if (!c.completeEvent.empty())
            expected = {"GameAnalytics COMPLETE " + c.completeEvent, "Firebase COMPLETE " + c.completeEvent};
        EXPECT_EQ(Sent(), expected) << "completion of (" << c.index << ", " << c.played << ")";

        // Destruction finishes during the step. Without both lines the next row's manager would be
        // a second copy and would destroy itself, so the row would test the old one.
        fe::Destroy(manager->gameObject());
        world.Step(0.02f);
        ASSERT_FALSE(GameManager::instance);
    }
}

TEST_F(GameManagerFixture, FreshInstallStartsAtTheFirstLevelAndAsksForSixtyFrames) {
    GameManager* manager = CreateManager(5);
    world.Step(0.02f);
    EXPECT_EQ(manager->currentLevelIndex, 0);
    EXPECT_EQ(manager->playedLevelCount, 0);
    // Comparing addresses proves that the getter hands out the container's own entry and not a
    // copy of it.
    EXPECT_EQ(&GameManager::GetCurrentLevelData(), &manager->MasterData->LevelData[0]);
    EXPECT_EQ(fe::Time::TargetFrameRate(), 60);
}

TEST_F(GameManagerFixture, SecondManagerDestroysItselfAndProgressIsNotReloaded) {
    world.Service<fe::Prefs>().SetInt("Frostova_Level", 2);
    GameManager* first = CreateManager(5);
    ASSERT_EQ(first->currentLevelIndex, 2);
    // The store still says 2, so a reload caused by the second manager would show up as 2 instead
    // of 4.
    first->currentLevelIndex = 4; // progress in memory that the store does not have
    first->clientIndexList = {3, 1};

    // A Ref turns empty when its object is destroyed, which a raw pointer could not show after the
    // step.
    fe::Ref<fe::GameObject> secondObject = CreateManager(5)->gameObject();
    world.Step(0.02f);
    EXPECT_FALSE(secondObject) << "the later copy destroys its whole object";
    EXPECT_EQ(GameManager::instance.Get(), first);
    EXPECT_EQ(first->currentLevelIndex, 4);
    EXPECT_EQ(first->clientIndexList, (std::vector<int>{3, 1}));
}

TEST_F(GameManagerFixture, StoredIndexPastTheLevelListStartsFromTheFirstLevel) {
    // Valid indices are 0 to 4: 5 is the first one past the end, 12 is far past it and -1 lies
    // below the start. The index falls back to 0 in each case, but the played count of 9 has to
    // survive.
    for (int stored : {5, 12, -1}) {
        world.Service<fe::Prefs>().SetInt("Frostova_Level", stored);
        world.Service<fe::Prefs>().SetInt("Frostova_PlayedLevel", 9);
        GameManager* manager = CreateManager(5);
        EXPECT_EQ(GameManager::GetCurrentLevel(), 0) << stored;
        EXPECT_EQ(&GameManager::GetCurrentLevelData(), &manager->MasterData->LevelData[0]);
        EXPECT_EQ(GameManager::GetPlayedLevel(), 9);
        fe::Destroy(manager->gameObject());
        world.Step(0.02f);
    }
}

TEST_F(GameManagerFixture, APlayedCountOutsideItsRangeIsBroughtInOnceAndSaturates) {
    const int top = StoredCount::kMax;
    const struct {
        int stored, read, afterLevel;
    } cases[] = {{std::numeric_limits<int>::max(), top, top}, {top, top, top}, {-7, 0, 1}, {41, 41, 42}};
    for (auto c : cases) {
        fe::LogCapture log;
        world.Service<fe::Prefs>().SetInt("Frostova_PlayedLevel", c.stored);
        GameManager* manager = CreateManager(5);
        EXPECT_EQ(GameManager::GetPlayedLevel(), c.read) << c.stored;
        EXPECT_EQ(log.Contains("\"Frostova_PlayedLevel\" holds"), c.read != c.stored) << c.stored;
        manager->OnGameComplete();
        EXPECT_EQ(GameManager::GetPlayedLevel(), c.afterLevel) << c.stored;
        EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_PlayedLevel"), c.afterLevel) << c.stored;
        fe::Destroy(manager->gameObject());
        world.Step(0.02f);
    }
}

TEST_F(GameManagerFixture, SurvivesTheUnloadOfItsScene) {
    world.Scenes().Register(1, "Shop", [this](fe::Scene&) { CreateManager(5); });
    world.Scenes().LoadScene(1);
    // The instance is read with no step after LoadScene, so the scene's build function has to have
    // run inside that call.
    fe::Ref<GameManager> manager = GameManager::instance;
    ASSERT_TRUE(manager);
    world.Scenes().UnloadSceneAsync(1);
    // The unload is asynchronous and is given two frames. The scene count of 0 proves that the
    // scene really went, without which a living manager would mean nothing.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(world.Scenes().SceneCount(), 0);
    EXPECT_TRUE(manager);
}

} // namespace
