#include "game/content/scenes/ShopScene.h"

#include "game/content/models/sets/ShopSet.h"
#include "game/content/scoring/FollowerManagerPart.h"
#include "game/content/shop/ShopManagerPart.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoader.h"
#include "game/setup/BuildIndex.h"
#include "game/setup/GameContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

void ShopScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    ShopSet::Build(world);
    fe::RectTransform* canvas = fe::ui::Canvas(world, "ShopCanvas");
    ShopManagerPart::Build(world, *canvas);
    FollowerManagerPart::Build(world, *canvas);

    // links
    manager->MasterData = world.Service<GameContent>().masterData;
}

} // namespace frostova
