#include "game/setup/GameSetup.h"

#include "game/content/scenes/BuildIndex.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataError.h"
#include "game/core/LevelDataFile.h"
#include "game/core/LevelManager.h"
#include "game/core/RendererSwitches.h"
#include "game/decorating/CakeEntity.h"
#include "game/rendering/MetaballLayer.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"
#include "game/services/AnalyticsManager.h"
#include "game/setup/MasterDataCheck.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace frostova;

namespace {

// The game set up in a world of its own, stepped and tapped as a player would.
struct Game {
    fe::World world;

    void Start(const std::string& scene) { SetupGame(world, {scene, {}}); }
    // Adding a half before the cast rounds to the nearest whole number of 0.02 s steps. For 0.1 s
    // that is 5 steps, even if the float division lands just under 5 and would otherwise be cut to
    // 4.
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
    // A set drops load order and duplicates, so a scene loaded twice would not show here; tests
    // that care check SceneCount as well. The const_cast is there because the scene list is
    // reached through a non-const world.
    std::set<int> Loaded() const {
        std::set<int> indices;
        for (int i = 0; i < const_cast<fe::World&>(world).Scenes().SceneCount(); ++i)
            indices.insert(const_cast<fe::World&>(world).Scenes().GetSceneAt(i)->BuildIndex());
        return indices;
    }
    int Active() { return world.Scenes().ActiveScene()->BuildIndex(); }
    // Searches below the roots of one scene only, since the same button name can be used in
    // several: StartButton is in both the shop and the gameplay scene. The first match wins, and
    // null means there is none.
    fe::Button* FindButton(int scene, const std::string& name) {
        for (fe::GameObject* root : world.RootObjects(world.Scenes().GetSceneByBuildIndex(scene)))
            for (fe::Button* button : root->GetComponentsInChildren<fe::Button>())
                if (button->gameObject()->Name() == name) return button;
        return nullptr;
    }
    // A tap at the button's centre on screen, as the player would make it.
    void Click(int scene, const std::string& name) {
        fe::Button* button = FindButton(scene, name);
        // A failed ASSERT returns from Click only. The test that called it carries on, so its
        // later checks may fail as a consequence of the missing button.
        ASSERT_TRUE(button) << name << " is not shown in scene " << scene;
        // The world rect's centre is handed over as the pointer position unconverted, so this
        // depends on the canvas's world units being screen units.
        glm::vec2 at = static_cast<fe::RectTransform*>(button->transform())->WorldRect().Center();
        auto& input = world.Service<fe::Input>();
        // Down and up are queued together and both are taken by the single step below. Every Click
        // therefore also moves game time on by 0.02 s.
        input.Push({fe::PointerEvent::Kind::Down, 0, at});
        input.Push({fe::PointerEvent::Kind::Up, 0, at});
        world.Step(0.02f);
    }
};

// gtest builds a new fixture for each TEST_F, so each test starts with its own world and its own
// preferences.
struct GameFixture : ::testing::Test, Game {};

// The decorating stages between the start and the results are played elsewhere: here photo mode ends
// at once, which brings up the results; their next button pops in once the likes have counted up.
void EndPhotoMode() {
    ASSERT_TRUE(GameFlowManager::instance);
    GameFlowManager::instance->OnPhotoModeEndEvent.Raise();
}

TEST(GameSetup, EachSceneBootstrapsTheCommonScene) {
    struct Case {
        const char* scene;
        std::set<int> loaded;
        int active;
    };
    // Opening the common scene leads on to the shop, so the first two cases end in the same state.
    // Opening gameplay keeps the shop out.
    for (Case c : {Case{"common", {BuildIndex::Common, BuildIndex::Shop}, BuildIndex::Shop},
                   Case{"shop", {BuildIndex::Common, BuildIndex::Shop}, BuildIndex::Shop},
                   Case{"gameplay", {BuildIndex::Common, BuildIndex::Gameplay}, BuildIndex::Gameplay}}) {
        fe::World fresh;
        SetupGame(fresh, {c.scene, {}});
        // 100 steps of 0.02 s are two seconds, enough for the follow-up scene to load and for the
        // fade checked below to reach zero.
        for (int i = 0; i < 100; ++i)
            fresh.Step(0.02f);
        std::set<int> loaded;
        for (int i = 0; i < fresh.Scenes().SceneCount(); ++i)
            loaded.insert(fresh.Scenes().GetSceneAt(i)->BuildIndex());
        EXPECT_EQ(loaded, c.loaded) << c.scene;
        EXPECT_EQ(fresh.Scenes().ActiveScene()->BuildIndex(), c.active) << c.scene;
        EXPECT_TRUE(CommonStuff::instance && GameManager::instance) << c.scene;
        EXPECT_EQ(CommonStuff::instance->fadeCanvasGroup->Alpha(), 0.0f)
            << c.scene << ": the scene opened the fade";
    }
}

TEST_F(GameFixture, GameplayOpenedAloneSpawnsTheCurrentLevelsCake) {
    // The level has to be stored before the scene starts, because the cake and the backdrop are
    // chosen from it as gameplay comes up.
    world.Service<fe::Prefs>().SetInt("Frostova_Level", 3);
    Start("gameplay");
    StepFor(1.0f);
    ASSERT_TRUE(GameFlowManager::instance && GameFlowManager::instance->CakeEntity);
    EXPECT_EQ(GameFlowManager::instance->CakeEntity->gameObject()->Name(),
              GameManager::GetCurrentLevelData().cake);
    // The stored level is a zero-based index into LevelData, so 3 means the fourth entry.
    const std::string& material = GameManager::GetMasterData().LevelData[3].BackgroundMaterial;
    EXPECT_EQ(LevelManager::instance->AppliedMaterial(), material);
    ASSERT_TRUE(LevelManager::instance->environmentMeshRenderer);
    // Comparing with the library's own entry shows that the mesh really wears the material, not
    // merely that LevelManager recorded its name.
    EXPECT_EQ(LevelManager::instance->environmentMeshRenderer->SharedMaterial(),
              world.Service<fe::MaterialLibrary>().Find(material))
        << "the backdrop wears the level's environment";
}

TEST(GameSetup, ADoubleTapLeavesTheSceneOnce) {
    struct Case {
        int scene;
        const char* button;
        int levelAfter; // one completion advances one level
    };
    // Starting from the shop completes no level, so the saved level stays 0. Next completes one,
    // and if both taps counted the result would be 2.
    for (Case c : {Case{BuildIndex::Shop, "StartButton", 0}, Case{BuildIndex::Gameplay, "NextButton", 1}}) {
        // Each case gets a game of its own, destroyed at the end of the iteration, so the level
        // saved by one case cannot leak into the next.
        auto game = std::make_unique<Game>();
        game->Start(c.scene == BuildIndex::Shop ? "shop" : "gameplay");
        // The shop's start button pops in once the front client has walked up and ordered.
        game->StepFor(c.scene == BuildIndex::Shop ? 4.0f : 1.0f);
        // The next button exists only on the results, so this case first has to start the level
        // and skip through photo mode.
        if (c.scene == BuildIndex::Gameplay) {
            game->Click(c.scene, "StartButton");
            EndPhotoMode();
            game->StepFor(3.0f);
        }
        game->Click(c.scene, c.button);
        // The second tap comes one 0.02 s step after the first. Click looks the button up again,
        // so this also requires the scene to be still there while it is on its way out.
        game->Click(c.scene, c.button);
        game->StepFor(2.0f);
        fe::SceneManager& scenes = game->world.Scenes();
        // Had the second tap started another load, a third scene would be counted here.
        EXPECT_EQ(scenes.SceneCount(), 2) << c.button << ": one scene beside the common one";
        EXPECT_FALSE(scenes.GetSceneByBuildIndex(c.scene)) << c.button;
        EXPECT_EQ(game->world.Service<fe::Prefs>().GetInt("Frostova_Level"), c.levelAfter) << c.button;
    }
}

TEST_F(GameFixture, CycleCommonShopGameplayShop) {
    Start("common");
    StepFor(1.0f);
    ASSERT_EQ(Loaded(), (std::set<int>{BuildIndex::Common, BuildIndex::Shop}));
    // Held across both rounds to prove that the first manager survives, although each gameplay
    // scene brings a copy of its own.
    fe::Ref<GameManager> manager = GameManager::instance;
    // Taken before the first round, with the shop settled for a second. The final comparison is
    // only meaningful because the test ends in the same scene, equally settled.
    std::size_t objectsInShop = world.ObjectCount();

    // Two rounds are needed to catch what one would miss: the second starts from a shop reached
    // through play, with a level already completed.
    for (int round = 0; round < 2; ++round) {
        StepFor(3.0f); // the front client walks up and orders; then start pops in
        Click(BuildIndex::Shop, "StartButton");
        StepFor(2.0f);
        ASSERT_EQ(Loaded(), (std::set<int>{BuildIndex::Common, BuildIndex::Gameplay})) << "round " << round;
        EXPECT_EQ(Active(), BuildIndex::Gameplay);
        EXPECT_TRUE(GameFlowManager::instance && GameFlowManager::instance->CakeEntity);
        EXPECT_EQ(GameManager::instance, manager) << "the gameplay scene's copy destroyed itself";
        EXPECT_FALSE(CommonStuff::instance->thumbnailHolder->gameObject()->ActiveSelf());
        fe::RectTransform* order = CommonStuff::instance->thumbnailRect;
        // The order thumbnail belongs to the common scene's singleton but is moved under
        // gameplay's panel. A scale of 1 checks that the move left no scaling behind.
        ASSERT_TRUE(order && order->Parent());
        EXPECT_EQ(order->Parent()->gameObject()->Name(), "ReferencePanel") << "the panel took the order over";
        EXPECT_EQ(order->LocalScale(), glm::vec3(1.0f));

        auto& analytics = world.Service<fe::AnalyticsServices>();
        auto& gameAnalytics = dynamic_cast<fe::RecordingGameAnalytics&>(analytics.GameAnalytics());
        auto& firebase = dynamic_cast<fe::RecordingFirebaseAnalytics&>(analytics.Firebase());
        // Completing the check comes before the clearing, so anything recorded up to that point,
        // including by the completion itself, is left out of the counts below.
        firebase.CompleteDependencyCheck(fe::DependencyStatus::Available);
        gameAnalytics.progressions.clear();
        firebase.events.clear();
        Click(BuildIndex::Gameplay, "StartButton");
        EndPhotoMode();
        StepFor(3.0f);
        Click(BuildIndex::Gameplay, "NextButton");
        StepFor(2.0f);
        ASSERT_EQ(Loaded(), (std::set<int>{BuildIndex::Common, BuildIndex::Shop})) << "round " << round;
        EXPECT_EQ(Active(), BuildIndex::Shop);
        EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_Level"), round + 1);
        EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_PlayedLevel"), round + 1);
        // One played level must give exactly two records in each service. A repeated or lost
        // report changes the count, and the assert also guards the indexing below.
        ASSERT_EQ(gameAnalytics.progressions.size(), 2u);
        ASSERT_EQ(firebase.events.size(), 2u);
        // The two services number levels differently: in round 0, progressions[0] carries "0"
        // while the first parameter of events[1] carries "1".
        EXPECT_EQ(gameAnalytics.progressions[0].progression01, std::to_string(round));
        EXPECT_EQ(firebase.events[1].parameters.at(0).value, std::to_string(round + 1));
    }
    EXPECT_EQ(world.ObjectCount(), objectsInShop) << "nothing is left behind by a round";
}

TEST_F(GameFixture, BadMasterFileAndUnknownSceneStopWithClearErrors) {
    struct Case {
        std::string from, to; // the first `from` in the shipped file becomes `to`
        std::string entry;    // where the error points
        std::string expected;
    };
    const std::vector<Case> cases{
        {"\"correctEffect\": \"Love\"", "\"correctEffect\": \"Lov\"", "LevelData[0].correctEffect",
         "'Lov' is not one of: Love, Circle, Star, Diamond"},
        {"\"BackgroundMaterial\": \"EnvironmentMint\"", "\"BackgroundMaterial\": \"EnvironmentMnt\"",
         "LevelData[1].BackgroundMaterial",
         "unknown material 'EnvironmentMnt'; expected one of: CreamBlue, CreamLightBlue"},
        {"\n    \"EnvironmentLilac\",", "\n    \"EnvironmentLila\",", "backgroundMaterials[2]",
         "unknown material 'EnvironmentLila'"},
        // Well-formed, but a rule of the data tool is broken: the answer cannot be picked.
        {"\"correctGlitter\": \"Yellow\"", "\"correctGlitter\": \"Blue\"",
         "LevelData[0] (Level01).correctGlitter", "Blue is not among the offered glitters"},
        // Read as 32 bits, this was a one-layer cake.
        {"\"LayerCount\": 2,", "\"LayerCount\": 4294967297,", "cakePrefabs[1].CakeItem.LayerCount",
         "fits in 32 bits, got 4294967297"},
        {"\"name\": \"Level02\"", "\"name\": \"Level01\"", "LevelData[1] (Level01).name",
         "LevelData[0] (Level01) already has the name 'Level01'"},
        {"\"name\": \"CakeDrum\"", "\"name\": \"CakeDome\"", "cakePrefabs[2].name",
         "cakePrefabs[0] already has the name 'CakeDome'"},
        {"\"ClientTheo\"", "\"ClientTed\"", "ClientPrefabs[1]", "'ClientTed' is no client the game has"},
        {"\n    \"StickerStar\",", "\n    \"StickerStar\",\n    \"StickerPie\",", "stickerPrefabs[3]",
         "'StickerPie' is no sticker"},
        {"\"DessPrefab\": \"DressFlower\"", "\"DessPrefab\": \"DressFlowr\"",
         "LevelData[1] (Level02).DessPrefab", "'DressFlowr' is no dress"},
        {"\"DrumLace\"", "\"DrumLac\"", "cakePrefabs[2].CakeItem.Decorations[0]",
         "'DrumLac' is no decoration"},
        {"\"CreamButtonPink\"", "\"CreamButtonPnk\"", "CreamOptions[2].creamButton",
         "expected 'CreamButtonPink'"},
    };
    auto dir = std::filesystem::temp_directory_path() / ("frostova-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    const std::string shipped =
        fe::AtomicFile::Read(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR)).value();
    for (const Case& c : cases) {
        std::string text = shipped;
        auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        fe::AtomicFile::Write(LevelDataFile::PathIn(dir), text);
        try {
            SetupGame(world, {"common", dir});
            ADD_FAILURE() << "a bad master file was accepted: " << c.to;
        } catch (const LevelDataError& e) {
            EXPECT_EQ(e.File(), LevelDataFile::PathIn(dir).string());
            EXPECT_EQ(e.Entry(), c.entry) << e.what();
            EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
        }
        // The data tool's answer is the same.
        try {
            auto master = LevelDataFile::Parse(text, "levels.json");
            auto problems =
                MasterDataCheck::Run(*master, std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "ui");
            ASSERT_FALSE(problems.empty()) << "the tool passed " << c.to;
            EXPECT_EQ(problems.front().entry, c.entry) << LevelDataCheck::Describe(problems);
            EXPECT_NE(problems.front().message.find(c.expected), std::string::npos)
                << problems.front().message;
        } catch (const LevelDataError& e) {
            EXPECT_EQ(e.Entry(), c.entry) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
    EXPECT_THROW(SetupGame(world, {"lobby", {}}), std::invalid_argument);
}

TEST_F(GameFixture, CommonSceneSwitchesTheRegisteredFeaturesAndTheDepthTexture) {
    // Capturing begins before Start so that the lines logged while the common scene switches the
    // features off are included.
    fe::LogCapture log;
    Start("common");
    auto& render = world.Service<fe::RenderSystem>();
    fe::ForwardRenderer& pipeline = render.Pipeline();
    // The order matters as much as the count, since features are looked up by index. The casts
    // below fail if the two are swapped.
    ASSERT_EQ(pipeline.Features().size(), 2u);
    auto* metaballs = dynamic_cast<RenderScreenSpaceMetaballs*>(pipeline.Feature(0));
    auto* postProcess = dynamic_cast<PostProcessFeature*>(pipeline.Feature(1));
    ASSERT_TRUE(metaballs && postProcess) << "entry 0 the metaball cream, entry 1 post-processing";
    // Only the metaball feature draws the cream's layer; the camera still sees it.
    int layer = fe::LayerMask::NameToLayer("Metaball");
    ASSERT_EQ(layer, MetaballLayer::Index);
    // If either mask held this layer, the ordinary passes would draw the cream in addition to the
    // feature.
    EXPECT_FALSE(pipeline.opaqueLayerMask.Contains(layer));
    EXPECT_FALSE(pipeline.transparentLayerMask.Contains(layer));
    EXPECT_TRUE(metaballs->_layerMask.Contains(layer));
    EXPECT_TRUE(postProcess->settings.LUT) << "the default grade tints the level";

    StepFor(0.1f);
    ASSERT_TRUE(CommonStuff::instance);
    EXPECT_FALSE(metaballs->IsActive()) << "the common scene starts with both off";
    EXPECT_FALSE(postProcess->IsActive());
    // The depth texture goes with the metaball feature: the checks below see it turn on and off
    // together with it.
    EXPECT_FALSE(render.pipeline.supportsCameraDepthTexture);
    EXPECT_TRUE(log.Contains("renderer: feature RenderScreenSpaceMetaballs off"));
    EXPECT_TRUE(log.Contains("renderer: feature PostProcessFeature off"));

    CommonStuff::instance->TogglePostProcessing(true);
    EXPECT_TRUE(postProcess->IsActive());
    CommonStuff::instance->ToggleMetaballRendering(true, 0.0f);
    // Even with a delay of zero, the switch is read only after the world has stepped, here twice.
    StepFor(0.04f);
    EXPECT_TRUE(metaballs->IsActive());
    EXPECT_TRUE(render.pipeline.supportsCameraDepthTexture);
    EXPECT_EQ(log.Count("renderer: feature RenderScreenSpaceMetaballs on"), 1);
    // Switching off is delayed by two seconds. At 1.9 s the feature must still be on, and at 2.1 s
    // both it and the depth texture must be off.
    CommonStuff::instance->ToggleMetaballRendering(false, 2.0f);
    StepFor(1.9f);
    EXPECT_TRUE(metaballs->IsActive());
    StepFor(0.2f);
    EXPECT_FALSE(metaballs->IsActive());
    EXPECT_FALSE(render.pipeline.supportsCameraDepthTexture);
}

TEST_F(GameFixture, ThePouringCreamIsDrawnOnlyByTheMetaballFeature) {
    Start("gameplay");
    // Five steps let the gameplay scene come up, so the masks are checked as they stand in play
    // and not just after setup.
    StepFor(0.1f);
    fe::ForwardRenderer& pipeline = world.Service<fe::RenderSystem>().Pipeline();
    ASSERT_TRUE(pipeline.Feature(RendererSwitches::MetaballFeature));
    EXPECT_EQ(fe::LayerMask::NameToLayer("Metaball"), MetaballLayer::Index);
    EXPECT_FALSE(pipeline.opaqueLayerMask.Contains(MetaballLayer::Index));
    EXPECT_FALSE(pipeline.transparentLayerMask.Contains(MetaballLayer::Index));
    // Layer 0 is the counter-check: masks that were simply empty would pass the two lines above.
    EXPECT_TRUE(pipeline.transparentLayerMask.Contains(0)) << "the other layers are drawn as ever";
}

} // namespace
