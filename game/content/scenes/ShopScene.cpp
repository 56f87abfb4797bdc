#include "game/content/scenes/ShopScene.h"

#include "game/content/models/sets/ShopSet.h"
#include "game/content/scenes/BuildIndex.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scoring/FollowerManagerPart.h"
#include "game/content/shop/ClientQueuePart.h"
#include "game/content/shop/ShopManagerPart.h"
#include "game/content/shop/ShopUpgradePart.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoader.h"
#include "game/shop/ClientQueueManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

void ShopScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    ShopSet::Built set = ShopSet::Build(world);
    fe::RectTransform* canvas = fe::ui::Canvas(world, "ShopCanvas");
    ShopManagerPart::Built shop = ShopManagerPart::Build(world, *canvas);
    FollowerManagerPart::Build(world, *shop.mainCanvas);
    ClientQueuePart::Built queue = ClientQueuePart::Build(world);
    ShopUpgradePart::Built upgrades = ShopUpgradePart::Build(world, *canvas, set.root);

    // links
    manager->MasterData = world.Service<GameContent>().masterData;
    shop.manager->MainCamera = set.camera;
    shop.manager->skyMat = set.sky;
    for (fe::Transform* point : set.points)
        queue.manager->points.push_back(point);
    upgrades.manager->camHolder = set.camHolder;
    upgrades.manager->mainCanvas = shop.mainCanvas->gameObject();
}

} // namespace frostova
