#include "game/content/scenes/CommonScene.h"

#include "game/content/core/CommonStuffPart.h"
#include "game/content/core/SaveProblemNoticePart.h"
#include "game/content/gallery/GalleryUIPart.h"
#include "game/content/gallery/PhotoGalleryManagerPart.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scoring/CurrencyManagerPart.h"
#include "game/content/services/AudioManagerPart.h"
#include "game/content/services/SettingsManagerPart.h"
#include "game/core/Utility.h"
#include "game/services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace {

// Over every scene's own canvas: the fade must cover them and the carried thumbnail must stay in view.
constexpr int kCommonCanvasOrder = 100;

} // namespace

void CommonScene::Build(fe::World& world) {
    fe::RectTransform* canvas = fe::ui::Canvas(world, "CommonCanvas", kCommonCanvasOrder);
    CommonStuffPart::Built common = CommonStuffPart::Build(world, *canvas);
    world.CreateObject("Utility")->AddComponent<Utility>();
    world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    AudioManagerPart::Build(world, world.Service<GameContent>().assetDir / "audio");
    SettingsManagerPart::Build(world, *common.topHolderRect);
    SaveProblemNoticePart::Build(world, *canvas);
    CurrencyManagerPart::Build(world);
    PhotoGalleryManagerPart::Build(world);
    GalleryUIPart::Build(world, *canvas, *common.galleryButton, *common.fade->transform());
    // links: none; the services find each other through their instances.
}

} // namespace frostova
