/*
 * Runs the assembled game from SetupGame onwards and judges it by its loaded scenes, saved prefs,
 * recorded analytics and renderer features. A test prepares the world, starts a named scene, steps
 * time in 0.02 s frames and taps buttons through the ordinary input path. Scene changes run over
 * several frames, so a tap is followed by a longer wait before the scenes are compared. The
 * managers are reached through static instances, which belong to whichever world is running.
 */
#include "game/content/GameSetup.h"
#include "game/content/BuildIndex.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataError.h"
#include "game/core/LevelDataFile.h"
#include "game/core/LevelManager.h"
#include "game/decorating/CakeEntity.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <set>

using namespace frostova;

namespace {

struct GameFixture : ::testing::Test {
    fe::World world;

    // Prefs and renderer features that start-up should find have to be in the world before this
    // call.
    void Start(const std::string& scene) { SetupGame(world, {scene, {}}); }
    void StepFor(float seconds) {
        // Adding 0.5 rounds to the nearest count, so a quotient that float division leaves just
        // under a whole number does not lose a frame; 1 s gives 50 steps.
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
    // A set ignores load order, and also hides a scene that is loaded twice. The casts let a const
    // method reach Scenes(), which it uses just for reading.
    std::set<int> Loaded() const {
        std::set<int> indices;
        for (int i = 0; i < const_cast<fe::World&>(world).Scenes().SceneCount(); ++i)
            indices.insert(const_cast<fe::World&>(world).Scenes().GetSceneAt(i)->BuildIndex());
        return indices;
    }
    int Active() { return world.Scenes().GetActiveScene()->BuildIndex(); }
    // Searches the roots of one scene, because the shop and gameplay scenes both have a
    // StartButton. Returns null when the name is not found.
    fe::Button* FindButton(int scene, const std::string& name) {
        for (fe::GameObject* root : world.RootObjects(world.Scenes().GetSceneByBuildIndex(scene)))
            for (fe::Button* button : root->GetComponentsInChildren<fe::Button>())
                if (button->gameObject()->Name() == name) return button;
        return nullptr;
    }
    // A tap at the button's centre on screen, as the player would make it.
    void Click(int scene, const std::string& name) {
        fe::Button* button = FindButton(scene, name);
        // A failed ASSERT leaves this helper but not the calling test, which carries on without
        // the tap.
        ASSERT_TRUE(button) << name << " is not shown in scene " << scene;
        glm::vec2 at = static_cast<fe::RectTransform*>(button->transform())->WorldRect().Center();
        auto& input = world.Service<fe::Input>();
        input.Push({fe::PointerEvent::Kind::Down, 0, at});
        input.Push({fe::PointerEvent::Kind::Up, 0, at});
        world.Step(0.02f);
    }
};

TEST(GameSetup, EachSceneBootstrapsTheCommonScene) {
    struct Case {
        const char* scene;
        std::set<int> loaded;
        int active;
    };
    for (Case c : {Case{"common", {BuildIndex::Common, BuildIndex::Shop}, BuildIndex::Shop},
                   Case{"shop", {BuildIndex::Common, BuildIndex::Shop}, BuildIndex::Shop},
                   Case{"gameplay", {BuildIndex::Common, BuildIndex::Gameplay}, BuildIndex::Gameplay}}) {
        // Lives for one pass of the loop, so it is gone before the next case sets the static
        // instances again.
        fe::World fresh;
        SetupGame(fresh, {c.scene, {}});
        // Two seconds, enough for the start-up load and for the fade to open fully.
        for (int i = 0; i < 100; ++i)
            fresh.Step(0.02f);
        std::set<int> loaded;
        for (int i = 0; i < fresh.Scenes().SceneCount(); ++i)
            loaded.insert(fresh.Scenes().GetSceneAt(i)->BuildIndex());
        EXPECT_EQ(loaded, c.loaded) << c.scene;
        EXPECT_EQ(fresh.Scenes().GetActiveScene()->BuildIndex(), c.active) << c.scene;
        EXPECT_TRUE(CommonStuff::instance && GameManager::instance) << c.scene;
        EXPECT_EQ(CommonStuff::instance->fadeCanvasGroup->Alpha(), 0.0f)
            << c.scene << ": the scene opened the fade";
    }
}

TEST_F(GameFixture, GameplayOpenedAloneSpawnsTheCurrentLevelsCake) {
    // Stored before Start so that the level is known when the cake is spawned. Levels count from
    // 0, so 3 selects LevelData[3].
    world.GetPrefs().SetInt("Frostova_Level", 3);
    Start("gameplay");
    StepFor(1.0f);
    ASSERT_TRUE(GameFlowManager::instance && GameFlowManager::instance->CakeEntity);
    EXPECT_EQ(GameFlowManager::instance->CakeEntity->gameObject()->Name(),
              GameManager::GetCurrentLevelData().cake);
    EXPECT_EQ(LevelManager::instance->AppliedMaterial(),
              GameManager::GetMasterData().LevelData[3].BackgroundMaterial);
}

TEST_F(GameFixture, CycleCommonShopGameplayShop) {
    Start("common");
    StepFor(1.0f);
    ASSERT_EQ(Loaded(), (std::set<int>{BuildIndex::Common, BuildIndex::Shop}));
    // The gameplay scene brings a GameManager of its own, so the first one is remembered to show
    // that it survives both rounds.
    fe::Ref<GameManager> manager = GameManager::instance;
    // The baseline is taken with the shop open and idle; the rounds end in the same state, which
    // makes the two counts comparable.
    std::size_t objectsInShop = world.ObjectCount();

    for (int round = 0; round < 2; ++round) {
        Click(BuildIndex::Shop, "StartButton");
        StepFor(2.0f);
        ASSERT_EQ(Loaded(), (std::set<int>{BuildIndex::Common, BuildIndex::Gameplay})) << "round " << round;
        EXPECT_EQ(Active(), BuildIndex::Gameplay);
        EXPECT_TRUE(GameFlowManager::instance && GameFlowManager::instance->CakeEntity);
        EXPECT_EQ(GameManager::instance, manager) << "the gameplay scene's copy destroyed itself";
        EXPECT_FALSE(CommonStuff::instance->thumbnailHolder->gameObject()->ActiveSelf());

        auto& analytics = world.Service<fe::AnalyticsServices>();
        // A cast to a reference throws if the service is of another type, so a wrong set-up cannot
        // pass unnoticed.
        auto& gameAnalytics = dynamic_cast<fe::RecordingGameAnalytics&>(analytics.GameAnalytics());
        auto& firebase = dynamic_cast<fe::RecordingFirebaseAnalytics&>(analytics.Firebase());
        firebase.CompleteDependencyCheck(fe::DependencyStatus::Available);
        // Cleared after the dependency check has completed, so that the counts below cover just
        // the play that follows.
        gameAnalytics.progressions.clear();
        firebase.events.clear();
        Click(BuildIndex::Gameplay, "StartButton");
        Click(BuildIndex::Gameplay, "NextButton");
        StepFor(2.0f);
        ASSERT_EQ(Loaded(), (std::set<int>{BuildIndex::Common, BuildIndex::Shop})) << "round " << round;
        EXPECT_EQ(Active(), BuildIndex::Shop);
        // Finishing a level moves the saved number on by one: round 0 stores 1 and round 1 stores
        // 2.
        EXPECT_EQ(world.GetPrefs().GetInt("Frostova_Level"), round + 1);
        EXPECT_EQ(world.GetPrefs().GetInt("Frostova_PlayedLevel"), round + 1);
        // These are ASSERTs because the lines below index into both lists.
        ASSERT_EQ(gameAnalytics.progressions.size(), 2u);
        ASSERT_EQ(firebase.events.size(), 2u);
        // The two services number levels differently. In round 0 the first progression says "0",
        // while the second Firebase event says "1".
        EXPECT_EQ(gameAnalytics.progressions[0].progression01, std::to_string(round));
        EXPECT_EQ(firebase.events[1].parameters.at(0).value, std::to_string(round + 1));
    }
    EXPECT_EQ(world.ObjectCount(), objectsInShop) << "nothing is left behind by a round";
}

TEST_F(GameFixture, BadMasterFileAndUnknownSceneStopWithClearErrors) {
    // The process id keeps test runs that happen at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("frostova-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    // Begins with the real master file and spoils a single word, so the rest of the data stays
    // valid and the error must concern that word.
    auto text = fe::AtomicFile::Read(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR)).value();
    auto at = text.find("\"correctEffect\": \"Love\"");
    // If the data no longer contains this text the test stops here, before replace is called with
    // an invalid position.
    ASSERT_NE(at, std::string::npos);
    // 23 is the length of the text searched for: 15 for the quoted key, 2 for the colon and space,
    // and 6 for the quoted value.
    text.replace(at, 23, "\"correctEffect\": \"Lov\"");
    fe::AtomicFile::Write(LevelDataFile::PathIn(dir), text);
    // Caught by hand because the test looks at the exception's fields as well as its type.
    try {
        SetupGame(world, {"common", dir});
        ADD_FAILURE() << "a bad master file was accepted";
    } catch (const LevelDataError& e) {
        EXPECT_EQ(e.File(), LevelDataFile::PathIn(dir).string());
        // rfind with start 0 can match only at the beginning, so 0 means that the entry starts
        // with this text.
        EXPECT_EQ(e.Entry().rfind("LevelData[", 0), 0u) << e.what();
        EXPECT_NE(e.Expected().find("'Lov' is not one of: Love, Circle, Star, Diamond"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
    EXPECT_THROW(SetupGame(world, {"lobby", {}}), std::invalid_argument);
}

// Has no passes to add; the test needs nothing from it but its active flag.
struct IdleFeature : fe::RendererFeature {
    void Create() override {}
    void AddRenderPasses(fe::ForwardRenderer&, const fe::RenderingData&) override {}
};

TEST_F(GameFixture, CommonSceneSwitchesReachThePipeline) {
    auto& renderer = world.Service<fe::RenderSystem>().GetRenderer();
    // Two features give the switches something at both indices: 0 is the metaball feature and 1 is
    // post-processing. They are added before Start so that start-up finds them.
    for (int i = 0; i < 2; ++i)
        renderer.AddFeature(std::make_shared<IdleFeature>());
    Start("common");
    StepFor(0.1f);
    ASSERT_TRUE(CommonStuff::instance);
    CommonStuff::instance->TogglePostProcessing(false);
    CommonStuff::instance->ToggleMetaballRendering(false, 0.0f);
    // The metaball switch takes effect in a later frame even with no delay. Post-processing
    // changes at once, as the last check shows by not stepping.
    StepFor(0.1f);
    EXPECT_FALSE(renderer.Feature(1)->IsActive());
    EXPECT_FALSE(renderer.Feature(0)->IsActive());
    CommonStuff::instance->TogglePostProcessing(true);
    EXPECT_TRUE(renderer.Feature(1)->IsActive());
}

} // namespace
