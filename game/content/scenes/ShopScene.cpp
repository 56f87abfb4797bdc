#include "game/content/scenes/ShopScene.h"

#include "game/content/rendering/RehearsalPart.h"
#include "game/content/scenes/BuildIndex.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scoring/FollowerManagerPart.h"
#include "game/core/EscapeKey.h"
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
    Parts parts;
    parts.set = ShopSet::Build(world);
    fe::RectTransform* canvas = fe::ui::Canvas(world, "ShopCanvas");
    parts.shop = ShopManagerPart::Build(world, *canvas);
    FollowerManagerPart::Build(world, *parts.shop.mainCanvas);
    parts.queue = ClientQueuePart::Build(world);
    parts.upgrades = ShopUpgradePart::Build(world, *canvas, parts.set.root);
    if (const auto& upgrades = parts.upgrades.manager->Upgradables; !upgrades.empty() && upgrades[0].Item)
        RehearsalPart::FirstUpgrade(world, *parts.set.camera->transform(), *upgrades[0].Item);

    // links
    manager->MasterData = world.Service<GameContent>().masterData;
    Link(parts);
    fe::Ref<ShopUpgradeManager> menu = parts.upgrades.manager;
    world.Service<EscapeKey>().Add(EscapeKey::UpgradeLayer, parts.upgrades.closeButton,
                                   [menu] { return menu && menu->isUpgradeMenuOpen; });
}

void ShopScene::Link(const Parts& parts) {
    parts.shop.manager->MainCamera = parts.set.camera;
    parts.shop.manager->skyMat = parts.set.sky;
    for (fe::Transform* point : parts.set.points)
        parts.queue.manager->points.push_back(point);
    parts.upgrades.manager->camHolder = parts.set.camHolder;
    parts.upgrades.manager->mainCanvas = parts.shop.mainCanvas->gameObject();
}

} // namespace frostova
