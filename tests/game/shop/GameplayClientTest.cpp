/*
 * Checks that the client who ordered comes back once a level is scored and shows a mood that fits
 * the stars. GameplayRig builds a small world, and its Play raises the selection and pour events
 * of a level, ending with OnPhotoModeEndEvent. On that event the scorer writes the static
 * AccuracyManager::starCount and the client spot then reads it, so the scorer has to be built
 * first. One test repeats this in the real gameplay scene, and another leaves the client queue
 * empty.
 */
#include "game/core/TestLevels.h"

#include "game/content/models/characters/ClientPrefabs.h"
#include "game/content/scoring/AccuracyManagerPart.h"
#include "game/content/shop/GameplayClientPart.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/decorating/BackgroundColorManager.h"
#include "game/photo_mode/PhotoModeEffectManager.h"
#include "game/scoring/AccuracyManager.h"
#include "game/setup/GameSetup.h"
#include "game/shop/ClientEntity.h"
#include "game/shop/GameplayClientManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace frostova;

namespace {

using I = IngredientType;

// The gameplay scene's order of parts: the hub, the scorer, then the client spot.
struct GameplayRig {
    fe::World world{fe::WorldSettings{.dataDir = {}, .seed = 5}};
    std::shared_ptr<LevelDataContainer> master = frostova::testing::MakeMaster(1);
    GameManager* game = nullptr;
    GameFlowManager* hub = nullptr;
    BackgroundColorManager* background = nullptr;
    PhotoModeEffectManager* effects = nullptr;
    GameplayClientPart::Built spot;

    // The queue holds indices into ClientPrefabs, so {2, 0} puts ClientNora at the front and
    // ClientMia behind her. Models are registered before the parts that create them are built.
    // AccuracyManagerPart comes before GameplayClientPart because both listen to the end of photo
    // mode, and the reaction needs the new star count.
    explicit GameplayRig(std::vector<int> queue) {
        master->ClientPrefabs = {"ClientMia", "ClientTheo", "ClientNora"};
        ClientPrefabs::Register(world, master->ClientPrefabs,
                                std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio");
        // An empty object is enough for the cake prefab, as these tests look at the client and not
        // at the cake.
        world.Prefabs().Register("CakeOne",
                                 [this](fe::Transform* p) { return world.CreateObject("CakeOne", p); });
        // The batch stays open until the constructor returns, so the master data and the queue are
        // in place before it closes.
        fe::World::BuildBatch batch(world);
        game = world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->MasterData = master;
        game->clientIndexList = std::move(queue);
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        background = world.CreateObject("BackgroundColorManager")->AddComponent<BackgroundColorManager>();
        effects = world.CreateObject("PhotoModeEffectManager")->AddComponent<PhotoModeEffectManager>();
        AccuracyManagerPart::Build(world);
        spot = GameplayClientPart::Build(world);
    }
    // A level played with all answers right, or all wrong but the creams, or all wrong.
    void Play(int stars) {
        // The star count picks the answers: 3 takes them from the level, 2 keeps the right cream
        // and glitter but sends the fixed background 2 and effect 3, and 1 sends Blue for both
        // ingredients as well. The end of photo mode must come last, since it triggers the
        // scoring.
        const LevelData& level = master->LevelData[0];
        hub->OnCreamSelect.Raise(static_cast<int>(stars > 1 ? level.correctCreams[0] : I::Blue));
        hub->OnCreamPourCompleteEvent.Raise();
        hub->OnGlitterSelectEvent.Raise(static_cast<int>(stars > 1 ? level.correctGlitter : I::Blue));
        hub->OnGlitterPourCompleteEvent.Raise();
        background->OnBGColorSelectEvent.Raise(stars == 3 ? static_cast<int>(level.correctBgColor) : 2);
        effects->OnEffectSelectEvent.Raise(stars == 3 ? static_cast<int>(level.correctEffect) : 3);
        hub->OnPhotoModeEndEvent.Raise();
    }
    void StepFor(float seconds) {
        // Adding a half rounds to the nearest whole number of steps; without it a quotient such as
        // 19.999 for 0.4 s would be cut to 19 steps instead of 20.
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The stars are those of the level just played: the scorer runs first on the same event, so a star
// count left over from the previous level never decides the reaction.
TEST(GameplayClient, ReactsToTheStarsJustScoredWithConfettiOnlyForAGoodResult) {
    // A new rig for each star count keeps a client or a running pop-in of one round out of the
    // next.
    for (int stars : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        GameplayRig rig({2, 0});
        rig.world.Step(0.02f);
        // One star starts from a leftover 3, two and three stars from a leftover 1. A reaction
        // that read the count before the scoring would therefore pick from the wrong list and fail
        // below.
        AccuracyManager::starCount = stars == 1 ? 3 : 1; // the previous level's, the opposite mood
        rig.Play(stars);
        // Checked before the client, so that a scoring error is not mistaken for a wrong reaction.
        ASSERT_EQ(AccuracyManager::starCount, stars);
        ClientEntity* client = rig.spot.manager->Client();
        ASSERT_TRUE(client);
        EXPECT_EQ(client->gameObject()->Name(), "ClientNora") << "the one who ordered: the list's front";
        EXPECT_EQ(client->transform()->Parent(), rig.spot.manager->transform());
        bool happy = stars > 1;
        EXPECT_FALSE(client->dialogHolder->gameObject()->ActiveSelf())
            << "the results screen covers the bubble: it would show through the veil";
        EXPECT_TRUE(
            Contains(happy ? client->happyReactions : client->sadReactions, client->reactionText->Content()))
            << client->reactionText->Content();
        rig.world.Step(0.02f);
        EXPECT_TRUE(Contains(happy ? client->happyReactionClips : client->sadReactionClips,
                             client->anim->CurrentState()));
        EXPECT_EQ(client->transform()->LocalScale(), glm::vec3(0.0f)) << "pops in after a 0.2 s pause";
        // This wait ends 0.42 s after the reaction began and the next one 0.62 s after it; the
        // pop-in has to end, and the confetti start, between the two.
        rig.StepFor(0.4f);
        EXPECT_FALSE(rig.spot.confetti->IsPlaying()) << "not before the pop-in has ended";
        rig.StepFor(0.2f);
        EXPECT_NEAR(client->transform()->LocalScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(rig.spot.confetti->IsPlaying(), happy);
        // Upright over the body whatever the reaction does.
        EXPECT_NEAR(glm::length(client->dialogHolder->EulerAngles()), 0.0f, 1e-3f);
    }
}

// The same in the real gameplay scene: its parts are built so that the scorer hears the end of photo
// mode first.
TEST(GameplayClient, InTheGameplaySceneTheScoringRunsBeforeTheClientReacts) {
    fe::World world(fe::WorldSettings{.dataDir = {}, .seed = 3});
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    SetupGame(world, {.scene = "gameplay", .assetDir = {}});
    // Fifty steps of 0.02 s give the scene one second to start up before its managers are used.
    for (int i = 0; i < 50; ++i)
        world.Step(0.02f);
    ASSERT_TRUE(GameFlowManager::instance && GameManager::instance);
    // Replaces the queue after the scene is set up and before photo mode ends, which is when its
    // front is read. Index 4 is looked up in the scene's own master data below, so the test does
    // not depend on a client's name.
    GameManager::instance->clientIndexList = {4, 1};
    AccuracyManager::starCount = 3; // left from a perfect previous level
    GameFlowManager& hub = *GameFlowManager::instance;
    hub.OnCreamSelect.Raise(static_cast<int>(I::Blue)); // the first level asks for pink and yellow
    hub.OnCreamPourCompleteEvent.Raise();
    hub.OnGlitterSelectEvent.Raise(static_cast<int>(I::Pink));
    hub.OnGlitterPourCompleteEvent.Raise();
    // No background or effect is chosen here, and the wrong cream and glitter are enough to bring
    // the count down to one star.
    hub.OnPhotoModeEndEvent.Raise();
    ASSERT_EQ(AccuracyManager::starCount, 1);
    GameplayClientManager* spot = nullptr;
    // The spot can sit below a root object, so the children of each root in the active scene are
    // searched too.
    for (fe::GameObject* root : world.RootObjects(world.Scenes().ActiveScene()))
        if (auto* found = root->GetComponentInChildren<GameplayClientManager>()) spot = found;
    ASSERT_TRUE(spot && spot->Client());
    EXPECT_EQ(spot->Client()->gameObject()->Name(), GameManager::GetMasterData().ClientPrefabs[4]);
    EXPECT_TRUE(Contains(spot->Client()->sadReactions, spot->Client()->reactionText->Content()));
    // The star count is static and outlives this world, so it is put back to zero for the tests
    // that follow in the same process.
    AccuracyManager::starCount = 0;
}

TEST(GameplayClient, NobodyShowsWhenTheGameplaySceneWasOpenedAlone) {
    // Capturing starts before the rig exists, so errors logged while it is being built count as
    // well.
    fe::LogCapture log;
    GameplayRig rig({});
    rig.world.Step(0.02f);
    // A perfect level is played on purpose: with three stars a client would be happy and the
    // confetti would start, so their absence comes from the empty queue alone.
    rig.Play(3);
    rig.StepFor(1.0f);
    EXPECT_FALSE(rig.spot.manager->Client());
    EXPECT_EQ(rig.spot.manager->transform()->ChildCount(), 1) << "only the confetti";
    EXPECT_FALSE(rig.spot.confetti->IsPlaying());
    for (const fe::LogLine& line : log.Lines())
        EXPECT_NE(line.level, fe::LogLevel::Error) << line.text;
}

} // namespace
