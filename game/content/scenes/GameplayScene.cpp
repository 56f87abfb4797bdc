#include "game/content/scenes/GameplayScene.h"

#include "game/content/gameplay_ui/UIManagerPart.h"
#include "game/content/gameplay_ui/UITargetReferencePart.h"
#include "game/content/models/sets/GameplaySet.h"
#include "game/content/scoring/AccuracyManagerPart.h"
#include "game/content/scoring/UIGameEndPart.h"
#include "game/content/shop/GameplayClientPart.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneLoader.h"
#include "game/setup/BuildIndex.h"
#include "game/setup/GameContent.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

void GameplayScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    GameplaySet::Built set = GameplaySet::Build(world);
    auto* level = world.CreateObject("Environment")->AddComponent<LevelManager>();
    auto* flow = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
    // First after the hub: the stars are scored before anyone reads them at the end of photo mode.
    AccuracyManagerPart::Build(world);
    GameplayClientPart::Build(world); // after the scoring: it reads the stars at the end of photo mode

    fe::RectTransform* canvas = fe::ui::Canvas(world, "GameplayCanvas");
    // The reference panel takes the order thumbnail out of the common scene's holder.
    UITargetReferencePart::Build(world, *canvas);
    UIManagerPart::Build(world, *canvas);
    UIGameEndPart::Build(world, *canvas);

    // links
    manager->MasterData = world.Service<GameContent>().masterData;
    level->environmentMeshRenderer = set.environment;
    flow->cakeHolder = set.cakeHolder;
}

} // namespace frostova
