/*
 * Plays one level's events through the game's own managers and checks the points the scorer gives
 * the cream, glitter, background and effect stages, and the stars it makes of them. ScoringRig
 * builds the scene; a test may edit Level(), calls Start() so that the components subscribe, then
 * Play() raises the events in stage order up to the end of photo mode, after which the scores are
 * read. The star count is static and outlives each rig, so the rig's constructor clears it.
 */
#include "game/core/TestLevels.h"

#include "game/content/scoring/AccuracyManagerPart.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/decorating/BackgroundColorManager.h"
#include "game/photo_mode/PhotoModeEffectManager.h"
#include "game/scoring/AccuracyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace frostova;

namespace {

using I = IngredientType;

// Listens to the end of photo mode like the gameplay client does, reading the stars at once.
struct StarReader : fe::Component {
    std::vector<int> seen;
    // The reader is created last and subscribes only in Start, behind the scorer. Were it called
    // before the scorer, seen would hold the count from before this level was scored.
    void Start() override {
        GameFlowManager::instance->OnPhotoModeEndEvent.Subscribe(this, &StarReader::OnPhotoModeEnd);
    }
    void OnPhotoModeEnd() { seen.push_back(AccuracyManager::starCount); }
};

// The gameplay scene's pieces the scorer listens to, built in one batch as the scene is.
struct ScoringRig {
    fe::World world;
    std::shared_ptr<LevelDataContainer> master = frostova::testing::MakeMaster(1);
    GameManager* game = nullptr;
    GameFlowManager* hub = nullptr;
    BackgroundColorManager* background = nullptr;
    PhotoModeEffectManager* effects = nullptr;
    AccuracyManager* scorer = nullptr;
    StarReader* reader = nullptr;

    ScoringRig() {
        AccuracyManager::starCount = 0; // static: left over from the previous test otherwise
        // The callback captures this, so a rig must stay where it was constructed; a copy would
        // leave the callback with the old address.
        world.Prefabs().Register(
            "CakeOne", [this](fe::Transform* parent) { return world.CreateObject("CakeOne", parent); });
        fe::World::BuildBatch batch(world);
        game = world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->MasterData = master;
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        background = world.CreateObject("BackgroundColorManager")->AddComponent<BackgroundColorManager>();
        effects = world.CreateObject("PhotoModeEffectManager")->AddComponent<PhotoModeEffectManager>();
        scorer = AccuracyManagerPart::Build(world).manager;
        reader = world.CreateObject("Client")->AddComponent<StarReader>();
    }
    LevelData& Level() { return master->LevelData[0]; }
    void Start() { world.Step(0.02f); }
};

// What the player chooses. An empty list or glitter means that no select event is raised for that
// stage, and several entries are raised in turn, so a later one can replace an earlier.
struct Picks {
    std::vector<I> creams;
    std::optional<I> glitter;
    std::vector<BackgroundColorType> backgrounds;
    std::vector<EffectType> effectChoices;
};

// One level from the first pour to the end of photo mode, in the order the stages raise their events.
void Play(ScoringRig& rig, const Picks& picks) {
    for (I cream : picks.creams)
        rig.hub->OnCreamSelect.Raise(static_cast<int>(cream));
    rig.hub->OnCreamPourCompleteEvent.Raise();
    // Without a pick only the select event is left out; the stage still completes.
    if (picks.glitter) rig.hub->OnGlitterSelectEvent.Raise(static_cast<int>(*picks.glitter));
    rig.hub->OnGlitterPourCompleteEvent.Raise();
    for (BackgroundColorType colour : picks.backgrounds)
        rig.background->OnBGColorSelectEvent.Raise(static_cast<int>(colour));
    for (EffectType effect : picks.effectChoices)
        rig.effects->OnEffectSelectEvent.Raise(static_cast<int>(effect));
    rig.hub->OnPhotoModeEndEvent.Raise();
}

TEST(AccuracyManager, ScoresEachStageAndTurnsTheSumIntoStars) {
    struct Case {
        const char* name;
        std::vector<I> correctCreams;
        bool hasGlitters;
        Picks picks;
        // Can fall below zero: a single pour makes the step 100 / 1, so the two creams missing out
        // of three take 200 from 100 and leave -100.
        int creamAccuracy;
        int sum;
        int stars;
    };
    // With three pours each wrong one costs 100 / 3 = 33 in whole numbers: one wrong leaves 67,
    // two leave 34 and three leave 1. A cream must be right at its position, so swapping two
    // counts as two wrong.
    const std::vector<I> order{I::Pink, I::Blue, I::Yellow};
    // Neither this colour nor the effect below is what an untouched stage counts as, so leaving
    // the stage out costs its 100 points: "last background wins" has no effect pick and ends at
    // 300.
    const auto bg = BackgroundColorType::Pink;
    const auto fx = EffectType::Star;
    // The star limits lie between these sums: 101 still gives one star and 125 two, 234 gives two
    // and 267 three. Even a sum of 0 gives one star.
    const Case cases[] = {
        {"all right but the effect", order, true, {order, I::Yellow, {bg}, {EffectType::Love}}, 100, 300, 3},
        {"two creams wrong",
         order,
         true,
         {{I::Pink, I::Purple, I::Purple}, I::Yellow, {bg}, {EffectType::Love}},
         34,
         234,
         2},
        {"one cream wrong",
         order,
         true,
         {{I::Pink, I::Blue, I::Purple}, I::Yellow, {bg}, {EffectType::Love}},
         67,
         267,
         3},
        {"only the creams right",
         order,
         true,
         {order, I::Blue, {BackgroundColorType::Blue}, {EffectType::Love}},
         100,
         100,
         1},
        {"three wrong without glitter",
         order,
         false,
         {{I::Purple, I::Purple, I::Purple}, std::nullopt, {}, {}},
         1,
         101,
         1},
        {"right creams swapped",
         order,
         true,
         {{I::Blue, I::Pink, I::Yellow}, I::Yellow, {bg}, {fx}},
         34,
         334,
         3},
        {"four pours, three wrong",
         {I::Pink, I::Pink, I::Pink, I::Pink},
         false,
         {{I::Pink, I::Blue, I::Blue, I::Blue}, std::nullopt, {}, {}},
         25,
         125,
         2},
        {"any glitter on a level without", order, false, {order, I::Purple, {bg}, {fx}}, 100, 400, 3},
        {"last background wins",
         order,
         true,
         {order, I::Yellow, {bg, BackgroundColorType::Blue, bg}, {}},
         100,
         300,
         3},
        {"last background loses",
         order,
         true,
         {order, I::Yellow, {bg, bg, BackgroundColorType::Blue}, {fx}},
         100,
         300,
         3},
        {"last effect wins", order, true, {order, I::Yellow, {}, {EffectType::Love, fx}}, 100, 300, 3},
        // A missing pour counts as a wrong cream; the step still comes from the pours made.
        {"fewer pours than creams", order, true, {{I::Pink, I::Blue}, I::Yellow, {bg}, {fx}}, 50, 350, 3},
        {"one pour of three", order, false, {{I::Pink}, std::nullopt, {}, {}}, -100, 0, 1},
        {"no pour at all", order, true, {{}, I::Yellow, {bg}, {fx}}, 1, 301, 3},
        {"no pour and no cream asked", {}, false, {{}, std::nullopt, {}, {}}, 100, 200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case brings fresh managers and a cleared star count; the level is
        // filled in before Start().
        ScoringRig rig;
        rig.Level().correctCreams = c.correctCreams;
        rig.Level().hasGlitters = c.hasGlitters;
        rig.Level().correctGlitter = I::Yellow;
        rig.Level().correctBgColor = bg;
        rig.Level().correctEffect = fx;
        rig.Start();
        Play(rig, c.picks);
        AccuracyManager& s = *rig.scorer;
        EXPECT_EQ(s.creamStageAccuracy, c.creamAccuracy);
        EXPECT_EQ(s.creamStageAccuracy + s.glitterStageAccuracy + s.bgColorAccuracy + s.effectAccuracy,
                  c.sum);
        EXPECT_EQ(AccuracyManager::starCount, c.stars);
        // The count is kept in two places that must agree: the currency tests are paid by the
        // static one, the follower tests draw by the game manager's.
        EXPECT_EQ(rig.game->starCount, c.stars);
    }
}

TEST(AccuracyManager, UntouchedPicksScoreAsTheFirstOfEachList) {
    ScoringRig rig;
    rig.Level().correctGlitter = I::Blue;
    rig.Level().correctBgColor = BackgroundColorType::Default;
    rig.Level().correctEffect = EffectType::Love;
    rig.Start();
    // Only a cream is picked. The other stages get no select event, yet score in full because the
    // level asks for the values they start from.
    Play(rig, {{I::Pink}, std::nullopt, {}, {}});
    EXPECT_EQ(rig.scorer->glitterStageAccuracy, 100);
    EXPECT_EQ(rig.scorer->bgColorAccuracy, 100);
    EXPECT_EQ(rig.scorer->effectAccuracy, 100);
}

TEST(AccuracyManager, StarsAreReadyForLaterListenersAndLoggedOnce) {
    fe::LogCapture log;
    ScoringRig rig;
    rig.Start();
    EXPECT_EQ(AccuracyManager::starCount, 0) << "nothing scored yet";
    Play(rig, {{I::Pink}, I::Yellow, {}, {}}); // cream and glitter right, background and effect too
    EXPECT_EQ(rig.reader->seen, std::vector<int>{3})
        << "a listener that started later reads this level's stars";
    int lines = 0;
    for (const fe::LogLine& line : log.Lines())
        lines += line.text == "3";
    EXPECT_EQ(lines, 1) << "the star count, as a bare number";
}

TEST(AccuracyManager, StarsOutliveTheSceneAndItsScorerStopsListening) {
    ScoringRig rig;
    rig.Start();
    Play(rig, {{I::Purple}, I::Purple, {BackgroundColorType::Blue}, {EffectType::Star}});
    // Fatal, because the last checks tell a removed scorer from a live one by this count staying 1
    // instead of rising to 3.
    ASSERT_EQ(AccuracyManager::starCount, 1);
    fe::Destroy(rig.scorer->gameObject());
    // The step lets the destruction finish; rig.scorer must not be used from here on.
    rig.world.Step(0.02f);
    EXPECT_EQ(rig.hub->OnPhotoModeEndEvent.SubscriberCount(), 3u)
        << "the hub's own, the effect manager's and the client's";
    EXPECT_FALSE(rig.hub->OnCreamSelect.HasSubscribers());
    EXPECT_FALSE(rig.background->OnBGColorSelectEvent.HasSubscribers());
    EXPECT_EQ(rig.effects->OnEffectSelectEvent.SubscriberCount(), 1u) << "only the effect manager's own";
    // The same picks earn three stars in the test above. With no scorer listening the static stays
    // 1, and the reader, still subscribed, notes that 1 a second time.
    Play(rig, {{I::Pink}, I::Yellow, {}, {}});
    EXPECT_EQ(AccuracyManager::starCount, 1) << "kept for the shop";
    EXPECT_EQ(rig.reader->seen, (std::vector<int>{1, 1}));
}

} // namespace
