#include "game/content/core/CommonStuffPart.h"

#include "game/content/core/GalleryButtonSpot.h"
#include "game/content/models/Palette.h"
#include "game/content/scenes/BuildIndex.h"
#include "game/core/CommonStuff.h"
#include "game/core/UIAnimation.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

CommonStuffPart::Built CommonStuffPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    // Drawn first, so the fade covers the top bar along with the scene.
    fe::RectTransform* topHolder = fe::ui::Rect(world, "TopHolder", &canvas,
                                                {.anchor = Anchor::TopCentre,
                                                 .pivot = Anchor::TopCentre,
                                                 .position = {0.0f, 0.0f},
                                                 .size = {1080.0f, 220.0f}});
    // In the bar's place but not inside it: photo mode hides the bar and keeps the gallery button.
    fe::RectTransform* gallery =
        fe::ui::Rect(world, "GalleryButton", &canvas, GalleryButtonSpot::Placement());
    fe::ui::Image(gallery, {.sprite = "gallery"});
    // The gallery screens attach their GalleryButton component here; it listens to this button.
    gallery->gameObject()->AddComponent<fe::Button>();
    gallery->gameObject()->AddComponent<UIAnimation>();
    built.topHolder = topHolder->gameObject();
    built.topHolderRect = topHolder;
    built.galleryButton = gallery->gameObject();

    // The fade panel lets the pointer through: alpha 0 must not block the scene below.
    fe::RectTransform* fadePanel = fe::ui::Fill(world, "FadePanel", &canvas);
    fe::Image* fadeImage = fe::ui::Image(fadePanel, {.color = Palette::Fade, .raycastTarget = false});
    built.fade = fadePanel->gameObject()->AddComponent<fe::CanvasGroup>();
    built.fade->SetBlocksRaycasts(false);

    // Over the fade, so the order stays in sight while the screen covers.
    built.thumbnailHolder = fe::ui::Rect(world, "ThumbnailHolder", &canvas, {.size = {400.0f, 400.0f}});
    built.thumbnailGroup = built.thumbnailHolder->gameObject()->AddComponent<fe::CanvasGroup>();
    built.thumbnailGroup->SetBlocksRaycasts(false);

    built.common = world.CreateObject("CommonStuff")->AddComponent<CommonStuff>();

    // links
    built.common->CommonScene = BuildIndex::Common;
    built.common->ShopScene = BuildIndex::Shop;
    built.common->GameplayScene = BuildIndex::Gameplay;
    built.common->fadeCanvasGroup = built.fade;
    built.common->fadeImage = fadeImage;
    built.common->topHolder = built.topHolder;
    built.common->galleryButton = built.galleryButton;
    built.common->thumbnailHolder = built.thumbnailHolder;
    built.common->thumbnailCG = built.thumbnailGroup;
    return built;
}

} // namespace frostova
