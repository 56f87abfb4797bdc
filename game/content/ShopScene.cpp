#include "game/content/ShopScene.h"

#include "game/content/BuildIndex.h"
#include "game/content/GameContent.h"
#include "game/content/StandIn.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoader.h"

namespace frostova {

void ShopScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData =
        world.Service<GameContent>().masterData;

    auto* shop = world.CreateObject("Shop")->AddComponent<StandIn>();
    shop->onStart = [] {
        if (!CommonStuff::instance) return;
        CommonStuff::instance->FadeOut();
        CommonStuff::instance->ToggleTopHolder(true, true);
    };

    fe::Ref<fe::Transform> thumbnail = world.CreateObject("OrderThumbnail")->transform();
    auto* start = world.CreateObject("StartButton")->AddComponent<StandIn>();
    start->onPress = [thumbnail] {
        CommonStuff* common = CommonStuff::instance;
        if (!common) return;
        common->TogglePostProcessing(true);
        common->FadeIn({}, 0.5f);
        common->SetThumbnail(thumbnail, [common] {
            if (CommonStuff::instance) common->LoadScene(common->GameplayScene, common->ShopScene);
        });
    };
}

} // namespace frostova
