#include "game/content/CommonScene.h"

#include "game/content/BuildIndex.h"
#include "game/content/UiParts.h"
#include "game/core/CommonStuff.h"
#include "game/core/UIAnimation.h"
#include "game/core/Utility.h"
#include "game/services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace frostova {

namespace {

// Over every scene's own canvas: the fade must cover them and the carried thumbnail must stay in view.
constexpr int kCommonCanvasOrder = 100;
constexpr glm::vec4 kFadeColor{1.0f, 0.9f, 0.93f, 1.0f};

} // namespace

void CommonScene::Build(fe::World& world) {
    fe::RectTransform* canvas = UiParts::MakeCanvas(world, "CommonCanvas", kCommonCanvasOrder);

    // Drawn first, so the fade covers the top bar along with the scene.
    fe::RectTransform* topHolder = UiParts::MakeRect(world, "TopHolder", canvas, {0.5f, 1.0f}, {0.5f, 1.0f},
                                                     {0.0f, 0.0f}, {1080.0f, 220.0f});
    fe::RectTransform* gallery = UiParts::MakeRect(world, "GalleryButton", topHolder, {1.0f, 0.5f},
                                                   {1.0f, 0.5f}, {-40.0f, 0.0f}, {150.0f, 150.0f});
    UiParts::MakeImage(gallery, "gallery");
    // The gallery screens attach their GalleryButton component here; it listens to this button.
    gallery->gameObject()->AddComponent<fe::Button>();
    gallery->gameObject()->AddComponent<UIAnimation>();

    // The fade panel lets the pointer through: alpha 0 must not block the scene below.
    fe::RectTransform* fadePanel = UiParts::MakeFill(world, "FadePanel", canvas);
    fe::Image* fadeImage = UiParts::MakeImage(fadePanel, "", kFadeColor);
    fadeImage->SetRaycastTarget(false);
    auto* fadeGroup = fadePanel->gameObject()->AddComponent<fe::CanvasGroup>();
    fadeGroup->SetBlocksRaycasts(false);

    // Over the fade, so the order stays in sight while the screen covers.
    fe::RectTransform* thumbnailHolder =
        UiParts::MakeRect(world, "ThumbnailHolder", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    auto* thumbnailGroup = thumbnailHolder->gameObject()->AddComponent<fe::CanvasGroup>();
    thumbnailGroup->SetBlocksRaycasts(false);

    auto* common = world.CreateObject("CommonStuff")->AddComponent<CommonStuff>();
    common->CommonScene = BuildIndex::Common;
    common->ShopScene = BuildIndex::Shop;
    common->GameplayScene = BuildIndex::Gameplay;
    common->fadeCanvasGroup = fadeGroup;
    common->fadeImage = fadeImage;
    common->topHolder = topHolder->gameObject();
    common->galleryButton = gallery->gameObject();
    common->thumbnailHolder = thumbnailHolder;
    common->thumbnailCG = thumbnailGroup;

    world.CreateObject("Utility")->AddComponent<Utility>();
    world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
}

} // namespace frostova
