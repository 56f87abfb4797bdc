#include "game/content/CommonScene.h"

#include "game/content/BuildIndex.h"
#include "game/core/CommonStuff.h"
#include "game/core/Utility.h"
#include "game/services/AnalyticsManager.h"

namespace frostova {

void CommonScene::Build(fe::World& world) {
    fe::GameObject* canvas = world.CreateObject("CommonCanvas");
    world.CreateObject("FadePanel", canvas->transform());
    fe::GameObject* topHolder = world.CreateObject("TopHolder", canvas->transform());
    fe::GameObject* galleryButton = world.CreateObject("GalleryButton", topHolder->transform());
    fe::GameObject* thumbnailHolder = world.CreateObject("ThumbnailHolder", canvas->transform());

    auto* common = world.CreateObject("CommonStuff")->AddComponent<CommonStuff>();
    common->CommonScene = BuildIndex::Common;
    common->ShopScene = BuildIndex::Shop;
    common->GameplayScene = BuildIndex::Gameplay;
    common->topHolder = topHolder;
    common->galleryButton = galleryButton;
    common->thumbnailHolder = thumbnailHolder;

    world.CreateObject("Utility")->AddComponent<Utility>();
    world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
}

} // namespace frostova
