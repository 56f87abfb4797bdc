// The shipped catalogue's cakes and toppings as the game builds them: every editor field in place, and
// every cake taking exactly its layer count of pours.

#include "game/content/decorating/StickerEntityPart.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/prefabs/ModelPrefabs.h"
#include "game/core/CakeItem.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataFile.h"
#include "game/decorating/CakeEntity.h"
#include "game/decorating/Case.h"
#include "game/decorating/CreamFlowSystem.h"
#include "game/decorating/StickerEntity.h"
#include "game/gameplay_ui/CameraPointHolder.h"
#include "game/rendering/MetaballLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace frostova;

namespace {

// The cake test walks one loaded catalogue and gives each cake a CatalogueCake of its own, whose
// hub spawns the cake during the first step. It checks how the cake is wired, then moves the hub
// to the pour stage and pours until the completion event arrives, counting pours per mould. The
// topping test needs no hub or level: it registers the prefabs in a bare world and instantiates
// each one by name. Both take their data through Shipped().
std::shared_ptr<LevelDataContainer> Shipped() {
    return LevelDataFile::Load(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR));
}

// A gameplay world whose first level decorates the given catalogue cake.
struct CatalogueCake {
    fe::World world;
    std::shared_ptr<LevelDataContainer> master = Shipped();
    GameFlowManager* hub = nullptr;

    explicit CatalogueCake(const std::string& cake) {
        CreamMaterials::Register(world.Service<fe::MaterialLibrary>(), *master);
        ModelPrefabs::Register(world, *master);
        // The level refers to its cake by name, so the name has to be one that the catalogue's
        // prefabs were registered under.
        master->LevelData[0].cake = cake;
        // Open until the constructor ends, so the master data and the cake holder are both set
        // before the batch closes and the first step runs.
        fe::World::BuildBatch batch(world);
        world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData = master;
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        hub->cakeHolder = world.CreateObject("CakeHolder")->transform();
    }
    void StepFor(float seconds) {
        // Rounds to whole frames: 2.0 s becomes 100 steps.
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
};

TEST(Catalogue, EveryCakeIsAWholeModelAndTakesItsLayerCountOfPours) {
    // Gathered over all the cakes and checked after the loop, to show that the catalogue as a
    // whole still covers one, two and three moulds and a mould that is poured repeatedly.
    std::set<int> mouldCounts;
    int mostPoursIntoOneMould = 0;
    // Held for the whole loop because model refers into it. Each scene changes the first level of
    // the container it loaded for itself.
    auto shipped = Shipped();
    for (const CakeModel& model : shipped->cakePrefabs) {
        SCOPED_TRACE(model.name);
        // A failed ASSERT leaves the whole test, so the cakes after it are not checked; the EXPECT
        // lines let the loop go on.
        ASSERT_TRUE(model.cakeItem);
        CatalogueCake scene(model.name);
        scene.world.Step(0.02f);
        CakeEntity* cake = scene.hub->CakeEntity;
        ASSERT_TRUE(cake);
        auto* item = cake->gameObject()->GetComponent<CakeItem>();
        ASSERT_TRUE(item && item->decorationHolder);
        EXPECT_EQ(item->LayerCount, model.cakeItem->LayerCount);
        EXPECT_EQ(cake->creamLayerCount, model.cakeItem->LayerCount) << "one flow mesh per layer";
        int moulds = static_cast<int>(cake->Cases.size());
        EXPECT_GE(moulds, 1);
        // Every mould needs at least one layer, so there can be fewer moulds than layers but not
        // more.
        EXPECT_LE(moulds, cake->creamLayerCount);
        mouldCounts.insert(moulds);

        // The fields the editor sets.
        EXPECT_TRUE(cake->CreamFlowSystem && cake->holder && cake->stickerPos_01 && cake->stickerPos_02);
        EXPECT_TRUE(cake->dummyCreamMaterial && cake->dummyPourCreamMaterial);
        EXPECT_EQ(cake->dummyPourCreamMaterial,
                  scene.world.Service<fe::MaterialLibrary>().Get(CreamMaterials::Stream))
            << "the stream every cake shares with the hub's clock";
        ASSERT_TRUE(cake->CameraPointHolder);
        const CameraPointHolder& points = *cake->CameraPointHolder;
        EXPECT_TRUE(points.camInitialPos && points.camPourPos && points.camPullUpPos &&
                    points.camPhotoModePos);
        ASSERT_TRUE(cake->_stickerEntity) << "the level's sticker was dropped in";
        for (const auto& mould : cake->Cases) {
            ASSERT_TRUE(mould);
            EXPECT_TRUE(mould->pourCreamTransform && mould->pourParticleHolder && mould->pourParticle);
            EXPECT_TRUE(mould->surface && mould->drippingCreamHolder && mould->dripMeshRend &&
                        mould->surfaceParticle);
            // Holders and renderers must match in number; the holder count is also the limit on
            // pours into this mould at the end of the loop.
            EXPECT_EQ(mould->surfaceCreamHolders.size(), mould->creamMeshRends.size());
            EXPECT_EQ(mould->pourCreamTransform->gameObject()->Layer(), MetaballLayer::Index);
            EXPECT_EQ(mould->pourParticle->gameObject()->Layer(), MetaballLayer::Index);
            EXPECT_EQ(mould->pourParticle->rendering.material, cake->dummyCreamMaterial)
                << "the blobs wear the cream";
            EXPECT_TRUE(std::count(cake->glitterParticles.begin(), cake->glitterParticles.end(),
                                   mould->surfaceParticle))
                << "the sparkle takes the glitter's colours too";
        }
        const CreamFlowSystem& flow = *cake->CreamFlowSystem;
        EXPECT_EQ(flow.creamAnimator.size(), cake->Cases.size()) << "one flow animator per mould";
        EXPECT_GE(flow.creamAnimKeys.size(), 2u) << "more than one way to flow";
        // Must be fatal, since the next check reads element 0.
        ASSERT_FALSE(flow.glitterParticle.empty());
        EXPECT_TRUE(std::count(cake->glitterParticles.begin(), cake->glitterParticles.end(),
                               flow.glitterParticle[0]));
        // The flag and the pointer have to agree both ways: a set flag without an emitter fails,
        // and so does an emitter without the flag.
        EXPECT_EQ(flow.hasBodyParticle, static_cast<bool>(flow.bodyGlitterParticle));

        // Pour until the cream stage is over.
        int completed = 0, pours = 0;
        scene.hub->OnCreamPourCompleteEvent.Subscribe([&] { ++completed; });
        scene.hub->MoveToPourStage();
        // Gives the moulds time to drop in before the first pour.
        scene.StepFor(2.0f);
        std::vector<int> intoMould(cake->Cases.size(), 0);
        // The limit of ten ends the loop if the completion event never comes; the pour count below
        // then fails for any cake with fewer than ten layers.
        while (completed == 0 && pours < 10) {
            // Read before the pour starts, because the cake may have moved on to its next mould by
            // the time the wait is over.
            ++intoMould[static_cast<std::size_t>(cake->currentCaseIndex)];
            // The cream is chosen before the pour starts, in the order a cream button does it. The
            // empty argument means nobody listens to the pour's progress.
            scene.hub->OnCreamSelect.Raise(static_cast<int>(IngredientType::Pink));
            cake->PourCreamStart({});
            ++pours;
            // One pour takes its layer's share of the full duration, and 1.2 s more lets the cake
            // settle. With a duration of 6 s and three layers that would be 2 + 1.2 = 3.2 s, or
            // 160 steps.
            scene.StepFor(1.2f + cake->creamPourDuration / static_cast<float>(cake->creamLayerCount));
        }
        // Catches an error in either direction: an early completion event ends the loop with too
        // few pours, a late one with too many.
        EXPECT_EQ(pours, model.cakeItem->LayerCount);
        for (std::size_t m = 0; m < intoMould.size(); ++m)
            EXPECT_LE(intoMould[m], static_cast<int>(cake->Cases[m]->surfaceCreamHolders.size()))
                << "a layer holder for every pour into mould " << m;
        mostPoursIntoOneMould =
            std::max(mostPoursIntoOneMould, *std::max_element(intoMould.begin(), intoMould.end()));
    }
    EXPECT_EQ(mouldCounts, (std::set<int>{1, 2, 3})) << "cakes with one, two and three moulds";
    EXPECT_GE(mostPoursIntoOneMould, 2) << "and a mould poured more than once";
}

TEST(Catalogue, EveryToppingHasItsNumberItsBodyAndACollider) {
    auto master = Shipped();
    ASSERT_EQ(master->stickerPrefabs.size(), 5u);
    fe::World world;
    ModelPrefabs::Register(world, *master);
    std::set<int> numbers;
    for (const std::string& name : master->stickerPrefabs) {
        SCOPED_TRACE(name);
        auto prefab = world.Prefabs().Find(name);
        ASSERT_TRUE(prefab);
        fe::GameObject* object = world.Instantiate(*prefab);
        auto* sticker = object->GetComponent<StickerEntity>();
        ASSERT_TRUE(sticker && sticker->holder);
        // The holder must be a child body, so that its bobbing leaves the sticker's own transform
        // alone.
        EXPECT_NE(sticker->holder.Get(), sticker->transform()) << "the body bobs, not the sticker";
        EXPECT_FALSE(sticker->holder->gameObject()->GetComponentsInChildren<fe::MeshRenderer>().empty());
        EXPECT_TRUE(object->GetComponent<fe::SphereCollider>());
        numbers.insert(sticker->index);
    }
    // A set drops duplicates, so five entries mean that no two toppings share a number. The
    // numbers themselves are not checked.
    EXPECT_EQ(numbers.size(), 5u);
}

} // namespace
