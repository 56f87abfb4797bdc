/*
 * Sets up the shop world with its managers, bakery set and canvas, and a start button that leads
 * into gameplay. On start-up the scene has CommonStuff fade out and show the top holder. A tap
 * locks the button, fades in and hands the order thumbnail to CommonStuff along with a callback;
 * the scene switch is requested from that callback and not from the tap itself.
 */
#include "game/content/ShopScene.h"

#include "game/content/BuildIndex.h"
#include "game/content/GameContent.h"
#include "game/content/StandIn.h"
#include "game/content/UiParts.h"
#include "game/content/models/ShopSet.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoader.h"

#include "engine/core/GameObject.h"

namespace frostova {

void ShopScene::Build(fe::World& world) {
    world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->CommonScene = BuildIndex::Common;
    world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData =
        world.Service<GameContent>().masterData;
    ShopSet::Build(world);

    auto* shop = world.CreateObject("Shop")->AddComponent<StandIn>();
    shop->onStart = [] {
        if (!CommonStuff::instance) return;
        CommonStuff::instance->FadeOut();
        CommonStuff::instance->ToggleTopHolder(true, true);
    };

    fe::RectTransform* canvas = UiParts::MakeCanvas(world, "ShopCanvas", 0);
    fe::RectTransform* thumbnail =
        UiParts::MakeRect(world, "OrderThumbnail", canvas, {0.5f, 0.5f}, {0.0f, 380.0f}, {220.0f, 220.0f});
    UiParts::MakeImage(thumbnail, "panel")->SetRaycastTarget(false);

    fe::Button* start = UiParts::MakeTextButton(world, "StartButton", canvas, "Start", {0.5f, 0.0f},
                                                {0.0f, 320.0f}, {520.0f, 180.0f});
    fe::Ref<fe::RectTransform> thumbnailRef = thumbnail;
    fe::Ref<fe::Button> startRef = start;
    start->onClick.Subscribe([thumbnailRef, startRef] {
        CommonStuff* common = CommonStuff::instance;
        // Checked before the button is disabled, so a tap that cannot start the trip leaves the
        // button usable for another try.
        if (!common || !thumbnailRef) return;
        // One trip per order: a second tap during the flight would start a second scene switch.
        startRef->SetInteractable(false);
        common->TogglePostProcessing(true);
        common->FadeIn({}, 0.5f);
        common->SetThumbnail(thumbnailRef, [] {
            // The instance is looked up again and not captured from the handler, since this runs
            // later and must cope with it being gone.
            if (CommonStuff* c = CommonStuff::instance) c->LoadScene(c->GameplayScene, c->ShopScene);
        });
    });
}

} // namespace frostova
