#include "game/content/shop/ShopManagerPart.h"

#include "game/content/ui/CountChip.h"
#include "game/content/ui/PastelButton.h"
#include "game/shop/HintMotion.h"
#include "game/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// The chip's contents take 96 for the coin, 14 for the gap and 200 for the amount, 310 in all,
// which leaves 50 of the width of 360.
constexpr glm::vec2 kChipSize{360.0f, 130.0f};
constexpr float kCoinSize = 96.0f;

void BuildCashChip(fe::World& world, fe::RectTransform& canvas, ShopManagerPart::Built& built) {
    // Under the common scene's top bar, on the gallery button's side.
    built.cashChip = fe::ui::Rect(world, "CashChip", &canvas,
                                  {.anchor = Anchor::TopRight,
                                   .pivot = Anchor::TopRight,
                                   .position = {-40.0f, -240.0f},
                                   .size = kChipSize});
    // The chip is only a display, so its background lets touches through to whatever lies beneath.
    fe::ui::Image(built.cashChip,
                  {.sprite = "cash_chip", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    built.moneyText = CountChip::Fill(world, *built.cashChip,
                                      {.iconName = "CashIcon",
                                       .iconSprite = "coin",
                                       .iconSize = kCoinSize,
                                       .countName = "CashAmount",
                                       .gap = 14.0f,
                                       .countSize = {200.0f, 90.0f},
                                       .fontSize = 56.0f})
                          .count;
}

void BuildOrderFrame(fe::World& world, ShopManagerPart::Built& built) {
    // Beside the front client's head, as if the order came out of it.
    built.thumbnailHolder = fe::ui::Rect(world, "OrderThumbnail", built.mainCanvas,
                                         {.position = {290.0f, 250.0f}, .size = {260.0f, 260.0f}});
    fe::ui::Image(built.thumbnailHolder,
                  {.sprite = "order_frame", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    // An inset of 26 on each side leaves 208 of the frame's 260 for the picture. Keeping the
    // aspect means a picture that isn't square is fitted into that space, not stretched.
    built.thumbnailImg =
        fe::ui::Image(fe::ui::Fill(world, "OrderPicture", built.thumbnailHolder, glm::vec4(26.0f)),
                      {.raycastTarget = false, .preserveAspect = true});
    // Its bottom edge is pinned 10 units above the frame's top edge. As a child of the frame, it
    // moves and hides with it.
    built.thumbnailArrow = fe::ui::Rect(world, "OrderArrow", built.thumbnailHolder,
                                        {.anchor = Anchor::TopCentre,
                                         .pivot = Anchor::BottomCentre,
                                         .position = {0.0f, 10.0f},
                                         .size = {110.0f, 110.0f}});
    fe::ui::Image(built.thumbnailArrow, {.sprite = "order_arrow", .raycastTarget = false});
    built.thumbnailArrow->gameObject()->AddComponent<HintMotion>()->offset = {0.0f, 22.0f};
}

} // namespace

ShopManagerPart::Built ShopManagerPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    built.manager = world.CreateObject("ShopManager")->AddComponent<ShopManager>();
    built.mainCanvas = fe::ui::Fill(world, "MainCanvas", &canvas);
    // Must follow the main canvas, which the helper reads from the struct as the frame's parent.
    BuildOrderFrame(world, built);
    built.startButton = PastelButton::Build(
        world, "StartButton", built.mainCanvas, "Start",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {520.0f, 180.0f}});
    BuildCashChip(world, canvas, built);

    // links
    built.manager->thumbnailHolder = built.thumbnailHolder;
    built.manager->thumbnailImg = built.thumbnailImg;
    // The manager takes the arrow as a game object, whereas the returned struct keeps its rect.
    built.manager->thumbnailArrow = built.thumbnailArrow->gameObject();
    built.manager->startButton = built.startButton->transform();
    built.manager->moneyText = built.moneyText;
    built.startButton->onClick.Subscribe(built.manager, &ShopManager::OnClickStart);
    return built;
}

} // namespace frostova
