#include "game/content/GameplayScene.h"

#include "game/content/BuildIndex.h"
#include "game/content/GameContent.h"
#include "game/content/StandIn.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneLoader.h"

namespace frostova {

void GameplayScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData =
        world.Service<GameContent>().masterData;
    world.CreateObject("Environment")->AddComponent<LevelManager>();

    fe::GameObject* hubObject = world.CreateObject("GameFlowManager");
    auto* hub = hubObject->AddComponent<GameFlowManager>();
    hub->cakeHolder = world.CreateObject("CakeHolder")->transform();

    // The reference panel takes the order thumbnail out of the common scene's holder.
    fe::GameObject* reference = world.CreateObject("ReferencePanel");
    auto* panel = reference->AddComponent<StandIn>();
    fe::Ref<fe::Transform> panelTransform = reference->transform();
    panel->onStart = [panelTransform] {
        CommonStuff* common = CommonStuff::instance;
        if (!common) return;
        common->DisableThumbnailHolder();
        if (common->thumbnailRect && panelTransform)
            common->thumbnailRect->SetParent(panelTransform.Get(), false);
    };

    fe::Ref<GameFlowManager> hubRef = hub;
    world.CreateObject("StartButton")->AddComponent<StandIn>()->onPress = [hubRef] {
        if (GameManager::instance) GameManager::instance->OnGameStart();
        if (!hubRef) return;
        hubRef->OnGameStartEvent.Raise();
        hubRef->OnStickerSelectEvent.Raise();
    };
    world.CreateObject("NextButton")->AddComponent<StandIn>()->onPress = [] {
        if (GameManager::instance) GameManager::instance->OnGameComplete();
        CommonStuff* common = CommonStuff::instance;
        if (common) common->LoadScene(common->ShopScene, common->GameplayScene);
    };
}

} // namespace frostova
