/*
 * Fills a world with the gameplay managers, the table set and a canvas, then links them through
 * callbacks that run after the build. Start tells the game manager, swaps the two buttons and
 * raises the hub's events; next reports completion and asks CommonStuff for the switch to the
 * shop. The callbacks hold scene objects through fe::Ref and look up the singletons at the moment
 * they run, so nothing here depends on the common scene being present during the build.
 */
#include "game/content/GameplayScene.h"

#include "game/content/BuildIndex.h"
#include "game/content/GameContent.h"
#include "game/content/StandIn.h"
#include "game/content/UiParts.h"
#include "game/content/models/GameplaySet.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneLoader.h"

#include "engine/core/GameObject.h"

namespace frostova {

void GameplayScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData =
        world.Service<GameContent>().masterData;
    GameplaySet::Built set = GameplaySet::Build(world);
    auto* environment = world.CreateObject("Environment")->AddComponent<LevelManager>();
    // The surface is captured by value because set is a local that is gone once Build returns,
    // while LevelManager keeps this function. LevelManager passes just a material name and needs
    // to know nothing of the set.
    environment->environmentMeshRenderer = [surface = set.environment](const std::string& material) {
        GameplaySet::ApplyEnvironment(*surface, material);
    };

    fe::GameObject* hubObject = world.CreateObject("GameFlowManager");
    auto* hub = hubObject->AddComponent<GameFlowManager>();
    hub->cakeHolder = world.CreateObject("CakeHolder")->transform();
    // The holder has no parent, so this local position is its world position too.
    hub->cakeHolder->SetLocalPosition(set.cakeSpot);

    fe::RectTransform* canvas = UiParts::MakeCanvas(world, "GameplayCanvas", 0);

    // The reference panel takes the order thumbnail out of the common scene's holder.
    fe::RectTransform* reference =
        UiParts::MakeRect(world, "ReferencePanel", canvas, {0.0f, 1.0f}, {160.0f, -420.0f}, {220.0f, 220.0f});
    auto* panel = reference->gameObject()->AddComponent<StandIn>();
    fe::Ref<fe::RectTransform> panelRect = reference;
    // The move waits for the panel's Start, so the build itself does not need CommonStuff. If that
    // or the thumbnail is absent, the panel stays empty.
    panel->onStart = [panelRect] {
        CommonStuff* common = CommonStuff::instance;
        if (!common) return;
        common->DisableThumbnailHolder();
        fe::RectTransform* thumbnail = common->thumbnailRect;
        if (!thumbnail || !panelRect) return;
        thumbnail->SetParent(panelRect.Get(), false);
        // The thumbnail may still carry the offset and scale it had under its former parent.
        // Resetting both puts its pivot on its anchor point in the panel, at normal size.
        thumbnail->SetAnchoredPosition(glm::vec2(0.0f));
        thumbnail->SetLocalScale(glm::vec3(1.0f));
    };

    fe::Ref<GameFlowManager> hubRef = hub;
    fe::Button* start = UiParts::MakeTextButton(world, "StartButton", canvas, "Start", {0.5f, 0.0f},
                                                {0.0f, 320.0f}, {520.0f, 180.0f});
    fe::Button* next = UiParts::MakeTextButton(world, "NextButton", canvas, "Next", {0.5f, 0.0f},
                                               {0.0f, 320.0f}, {520.0f, 180.0f});
    // Next has the same anchor, position and size as start, so the two must not show together. The
    // start handler swaps them.
    next->gameObject()->SetActive(false);
    fe::Ref<fe::GameObject> startObject = start->gameObject(), nextObject = next->gameObject();

    start->onClick.Subscribe([hubRef, startObject, nextObject] {
        if (GameManager::instance) GameManager::instance->OnGameStart();
        // Until the decorating screens exist, the level is over as soon as it starts.
        if (startObject) startObject->SetActive(false);
        if (nextObject) nextObject->SetActive(true);
        // The button swap needs no hub and comes first; the two events below do need it.
        if (!hubRef) return;
        hubRef->OnGameStartEvent.Raise();
        hubRef->OnStickerSelectEvent.Raise();
    });
    fe::Ref<fe::Button> nextRef = next;
    next->onClick.Subscribe([nextRef] {
        // Disabled before anything else, so a second tap cannot report completion twice or ask for
        // another scene switch.
        nextRef->SetInteractable(false);
        if (GameManager::instance) GameManager::instance->OnGameComplete();
        CommonStuff* common = CommonStuff::instance;
        if (common) common->LoadScene(common->ShopScene, common->GameplayScene);
    });
}

} // namespace frostova
