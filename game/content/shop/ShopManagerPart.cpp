#include "game/content/shop/ShopManagerPart.h"

#include "game/content/ui/PastelButton.h"
#include "game/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

ShopManagerPart::Built ShopManagerPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    built.manager = world.CreateObject("ShopManager")->AddComponent<ShopManager>();
    built.thumbnailHolder = fe::ui::Rect(world, "OrderThumbnail", &canvas,
                                         {.position = {0.0f, 380.0f}, .size = {220.0f, 220.0f}});
    fe::ui::Image(built.thumbnailHolder, {.sprite = "panel", .raycastTarget = false});
    built.startButton = PastelButton::Build(
        world, "StartButton", &canvas, "Start",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {520.0f, 180.0f}});

    built.manager->thumbnailHolder = built.thumbnailHolder;
    built.manager->startButton = built.startButton->transform();
    built.startButton->onClick.Subscribe(built.manager, &ShopManager::OnClickStart);
    return built;
}

} // namespace frostova
