#include "game/content/scenes/CommonScene.h"

#include "game/content/core/CommonStuffPart.h"
#include "game/content/core/SaveProblemNoticePart.h"
#include "game/content/gallery/GalleryUIPart.h"
#include "game/content/gallery/PhotoGalleryManagerPart.h"
#include "game/content/scenes/BuildIndex.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scoring/CurrencyManagerPart.h"
#include "game/content/services/AudioManagerPart.h"
#include "game/content/services/SettingsManagerPart.h"
#include "game/core/EscapeKey.h"
#include "game/core/Utility.h"
#include "game/gallery/PhotoZoomUI.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SettingsManager.h"
#include "game/shop/ProgressReset.h"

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
    SettingsManagerPart::Built settings = SettingsManagerPart::Build(world, *common.topHolderRect, *canvas);
    SaveProblemNoticePart::Build(world, *canvas);
    CurrencyManagerPart::Build(world);
    PhotoGalleryManagerPart::Build(world);
    GalleryUIPart::Built gallery =
        GalleryUIPart::Build(world, *canvas, *common.galleryButton, *common.fade->transform());

    // links: the panels Esc closes; the services find each other through their instances.
    auto& escape = world.Service<EscapeKey>();
    fe::Ref<SettingsManager> drop = settings.manager;
    escape.Add(EscapeKey::SettingsLayer, settings.settingsButton, [drop] { return drop && drop->isShown; });
    settings.reset->shopScene = BuildIndex::Shop;
    settings.reset->commonScene = BuildIndex::Common;
    fe::Ref<ProgressReset> asking = settings.reset;
    escape.Add(EscapeKey::ConfirmLayer, settings.resetCancel,
               [asking] { return asking && asking->IsAsking(); });
    fe::Ref<fe::CanvasGroup> screen = gallery.group;
    escape.Add(EscapeKey::GalleryLayer, gallery.backButton,
               [screen] { return screen && screen->Interactable(); });
    fe::Ref<PhotoZoomUI> zoom = gallery.zoom;
    escape.Add(EscapeKey::GalleryZoomLayer, gallery.zoomBackButton,
               [zoom] { return zoom && zoom->IsShown(); });
}

} // namespace frostova
