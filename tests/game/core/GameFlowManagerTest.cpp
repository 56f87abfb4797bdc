#include "TestLevels.h"

#include "game/content/core/CommonStuffPart.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/prefabs/ModelPrefabs.h"
#include "game/core/CakeItem.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/RendererSwitches.h"
#include "game/decorating/CakeEntity.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

struct HubFixture : ::testing::Test {
    fe::World world;
    // Shared with the GameManager, so a change made here by a test is seen by the hub.
    std::shared_ptr<LevelDataContainer> master = frostova::testing::MakeMaster(3);
    GameFlowManager* hub = nullptr;
    fe::Transform* holder = nullptr;
    fe::GameObject* topHolder = nullptr;
    fe::GameObject* galleryButton = nullptr;

    void SetUp() override {
        CreamMaterials::Register(world.Service<fe::MaterialLibrary>(), *master);
        ModelPrefabs::Register(world, *master);
        world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData = master;
        // Stays open until SetUp returns, by which time the hub has been given its cakeHolder.
        fe::World::BuildBatch batch(world);
        CommonStuffPart::Built common = CommonStuffPart::Build(world, *fe::ui::Canvas(world, "CommonCanvas"));
        topHolder = common.topHolder;
        galleryButton = common.galleryButton;
        holder = world.CreateObject("CakeHolder")->transform();
        // Off the origin, so a cake placed in world space instead of under the holder would not
        // have a local position of 0.
        holder->SetLocalPosition({1, 2, 3});
        hub = world.CreateObject("Hub")->AddComponent<GameFlowManager>();
        hub->cakeHolder = holder;
    }
    bool PostProcessing() { return world.Service<RendererSwitches>().FeatureActive(1); }
};

TEST_F(HubFixture, StartSpawnsTheLevelsCakeUnderTheHolderWithItsDress) {
    world.Step(0.02f);
    ASSERT_EQ(holder->ChildCount(), 1);
    fe::Transform* cake = holder->GetChild(0);
    EXPECT_EQ(cake->gameObject()->Name(), "CakeOne");
    EXPECT_EQ(cake->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(cake->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(hub->CakeEntity.Get(), cake->gameObject()->GetComponent<CakeEntity>());
    auto* item = cake->gameObject()->GetComponent<CakeItem>();
    // Guards the lookups below against a missing component or holder.
    ASSERT_TRUE(item && item->decorationHolder);
    ASSERT_EQ(item->decorationHolder->ChildCount(), 1) << "the level has a dress";
    EXPECT_EQ(item->decorationHolder->GetChild(0)->gameObject()->Name(), "Dress");
    EXPECT_TRUE(topHolder->ActiveSelf());
    EXPECT_FALSE(galleryButton->ActiveSelf()) << "gameplay shows the top bar without the gallery button";
}

TEST_F(HubFixture, NoDressWhenTheLevelHasNone) {
    // Changed before the first step, because that step reads the level and spawns the cake.
    master->LevelData[0].hasDress = false;
    world.Step(0.02f);
    auto* item = holder->GetChild(0)->gameObject()->GetComponent<CakeItem>();
    EXPECT_EQ(item->decorationHolder->ChildCount(), 0);
}

TEST_F(HubFixture, ListenersRunInSubscriptionOrderAndNestedRaisesCompleteFirst) {
    world.Step(0.02f);
    std::vector<std::string> order;
    hub->OnPhotoModeEndEvent.Subscribe([&] { order.push_back("scoreBackground"); });
    // The connection is kept so that this one listener can be removed later.
    fe::Connection second = hub->OnPhotoModeEndEvent.Subscribe([&] {
        order.push_back("scoreFinal");
        // Raised from inside another event: its listeners finish before the outer event goes on,
        // which places gameComplete ahead of spawnClient.
        hub->OnGameCompleteEvent.Raise();
    });
    hub->OnGameCompleteEvent.Subscribe([&] { order.push_back("gameComplete"); });
    hub->OnPhotoModeEndEvent.Subscribe([&] { order.push_back("spawnClient"); });
    hub->OnCreamSelect.Subscribe([&](int cream) { order.push_back("cream" + std::to_string(cream)); });

    hub->OnPhotoModeEndEvent.Raise();
    EXPECT_EQ(order,
              (std::vector<std::string>{"scoreBackground", "scoreFinal", "gameComplete", "spawnClient"}));
    EXPECT_FALSE(PostProcessing()) << "the hub's own listener switched post-processing off";

    order.clear();
    // Takes gameComplete out of the result as well, since this listener was what raised that
    // event.
    hub->OnPhotoModeEndEvent.Unsubscribe(second);
    hub->OnPhotoModeEndEvent.Raise();
    // The event carries the ingredient as a plain int, and Purple arrives as 3.
    hub->OnCreamSelect.Raise(static_cast<int>(IngredientType::Purple));
    hub->OnReadyToPullEvent.Raise(); // no listener: nothing happens
    EXPECT_EQ(order, (std::vector<std::string>{"scoreBackground", "spawnClient", "cream3"}));
}

TEST_F(HubFixture, PhotoModeStageRunsExactlyFourSecondsAfterThePullUp) {
    world.Step(0.02f);
    int started = 0;
    hub->OnPhotoModeStartEvent.Subscribe([&] { ++started; });
    hub->OnPullUpEvent.Raise();
    EXPECT_FALSE(topHolder->ActiveSelf());
    EXPECT_TRUE(galleryButton->ActiveSelf());
    // 199 steps, or 3.98 s. The single step after the checks brings the total to 4 s.
    for (int frame = 1; frame < 200; ++frame)
        world.Step(0.02f);
    EXPECT_EQ(started, 0) << "not before 4 s";
    EXPECT_FALSE(PostProcessing());
    world.Step(0.02f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(PostProcessing());
    hub->OnPhotoModeEndEvent.Raise();
    EXPECT_FALSE(PostProcessing());
}

TEST_F(HubFixture, PendingPhotoModeStageIsDroppedWithTheHub) {
    world.Step(0.02f);
    hub->OnPullUpEvent.Raise();
    // Lets part of the 4 s wait pass, so the hub is destroyed with the stage still pending.
    world.Step(1.0f / 3.0f);
    fe::Destroy(hub->gameObject());
    // Almost 6.7 s more, well beyond the moment when the stage would have run.
    for (int frame = 0; frame < 20; ++frame)
        world.Step(1.0f / 3.0f);
    EXPECT_FALSE(PostProcessing());
}

TEST_F(HubFixture, PanTimeRisesByTheFixedStepAndDropsToExactlyZero) {
    // Assigned before the first step, so the material follows the pan time from the start.
    hub->creamPourMaterial = fe::Material::Create("lit", "CreamPour");
    world.Step(0.02f);
    float previous = hub->PanTime();
    int resets = 0;
    // The value goes from 0 to 1 in about 50 steps, so 120 steps contain two resets and stop
    // before a third.
    for (int step = 0; step < 120; ++step) {
        world.Step(0.02f); // one fixed step a frame
        float now = hub->PanTime();
        ASSERT_GE(now, 0.0f);
        ASSERT_LT(now, 1.0f);
        // Works out from the last value whether this step reaches 1. Counting from the actual
        // value keeps rounding drift from shifting the expected frame.
        if (previous + 0.02f >= 1.0f) {
            EXPECT_EQ(now, 0.0f) << "to 0, not to the remainder";
            ++resets;
        } else {
            EXPECT_FLOAT_EQ(now, previous + 0.02f);
        }
        ASSERT_EQ(hub->creamPourMaterial->GetFloat("_PanTime"), now) << "the stream shader follows";
        previous = now;
    }
    EXPECT_EQ(resets, 2);
}

TEST_F(HubFixture, MoveToPourStageAndTargetReferenceRaiseTheirEvents) {
    world.Step(0.02f);
    std::vector<std::string> seen;
    hub->OnStickerPlaceCompleteEvent.Subscribe([&] { seen.push_back("placed"); });
    // An empty optional means that no picture is shown; it is logged as "hidden" to tell it from a
    // name.
    hub->OnTargetReferenceEvent.Subscribe(
        [&](std::optional<std::string> picture) { seen.push_back(picture.value_or("hidden")); });
    hub->MoveToPourStage();
    // The assignment also stores the name in the level data, and its result is passed on as the
    // argument.
    hub->SetTargetReference(master->LevelData[0].TargetThumbnail = "OrderL0");
    hub->SetTargetReference(std::nullopt);
    EXPECT_EQ(seen, (std::vector<std::string>{"placed", "OrderL0", "hidden"}));
}

} // namespace
