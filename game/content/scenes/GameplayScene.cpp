#include "game/content/scenes/GameplayScene.h"

#include "game/content/decorating/BackgroundColorPart.h"
#include "game/content/gameplay_ui/TutorialManagerPart.h"
#include "game/content/gameplay_ui/UIManagerPart.h"
#include "game/content/gameplay_ui/UITargetReferencePart.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/models/sets/GameplaySet.h"
#include "game/content/photo_mode/EffectRowPart.h"
#include "game/content/photo_mode/FilterRowPart.h"
#include "game/content/photo_mode/PhotoEffectsPart.h"
#include "game/content/photo_mode/UIPhotoModePart.h"
#include "game/content/rendering/RehearsalPart.h"
#include "game/content/scenes/BuildIndex.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scoring/AccuracyManagerPart.h"
#include "game/content/scoring/UIGameEndPart.h"
#include "game/content/shop/GameplayClientPart.h"
#include "game/core/EscapeKey.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneLoader.h"
#include "game/gameplay_ui/UITargetReference.h"
#include "game/photo_mode/PhotoModeEffectManager.h"
#include "game/photo_mode/PhotoModeFilterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MaterialLibrary.h"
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
    UIManagerPart::Build(world, *canvas);
    // Over the HUD, so the zoomed order picture's backdrop covers it.
    UITargetReferencePart::Built reference = UITargetReferencePart::Build(world, *canvas);
    auto photo = UIPhotoModePart::Build(world, *canvas);
    UIGameEndPart::Build(world, *canvas);
    auto background = BackgroundColorPart::Build(world, *photo.panels[0], *set.cakeHolder);
    auto filterRow = FilterRowPart::Build(world, *photo.panels[1]);
    auto effectRow = EffectRowPart::Build(world, *photo.panels[2]);
    auto effects = PhotoEffectsPart::Build(world, *set.cakeHolder);
    RehearsalPart::FirstPour(world, *set.camera->transform());
    TutorialManagerPart::Build(world, photo, *background.manager, *effectRow.manager);

    // links
    manager->MasterData = world.Service<GameContent>().masterData;
    fe::Ref<UITargetReference> zoomed = reference.panel;
    world.Service<EscapeKey>().Add(EscapeKey::ReferenceLayer, reference.closeButton,
                                   [zoomed] { return zoomed && zoomed->isZoom; });
    level->environmentMeshRenderer = set.environment;
    LinkHub(*flow, set);
    flow->creamPourMaterial = world.Service<fe::MaterialLibrary>().Get(CreamMaterials::Stream);
    LinkEffects(effectRow, effects);
    filterRow.manager->screenCapture = photo.capture;
}

void GameplayScene::LinkHub(GameFlowManager& hub, const GameplaySet::Built& set) {
    hub.cakeHolder = set.cakeHolder;
}

void GameplayScene::LinkEffects(const EffectRowPart::Built& row, const PhotoEffectsPart::Built& effects) {
    row.manager->effects = effects.effects;
}

} // namespace frostova
