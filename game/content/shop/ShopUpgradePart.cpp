#include "game/content/shop/ShopUpgradePart.h"

#include "game/content/models/Palette.h"
#include "game/content/models/effects/BurstEffects.h"
#include "game/content/models/sets/ShopUpgradeModels.h"
#include "game/core/UIAnimation.h"
#include "game/shop/HintMotion.h"
#include "game/shop/ShopUpgradeManager.h"
#include "game/shop/UpgradableItem.h"
#include "game/shop/UpgradableUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// Across the width of 250, the coin spans 14 to 92 and the price 100 to 240, leaving 10 at the
// right end.
constexpr glm::vec2 kTagSize{250.0f, 110.0f};

fe::Button* RoundButton(fe::World& world, const char* name, fe::Transform* parent, const char* sprite,
                        const fe::ui::Placement& placement) {
    fe::RectTransform* rect = fe::ui::Rect(world, name, parent, placement);
    fe::ui::Image(rect, {.sprite = sprite});
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    rect->gameObject()->AddComponent<UIAnimation>();
    return button;
}

std::vector<UpgradableItem*> BuildItems(fe::World& world, fe::Transform* setRoot,
                                        ShopUpgradeManager& manager) {
    // One real and one preview material are shared by all the items, so recolouring either one
    // changes every upgrade that is showing it.
    auto real = ModelKit::Pastel(Palette::White, 0.35f);
    auto preview = fe::Material::Create("preview", "UpgradePreview");
    preview->SetColor(Palette::Preview);
    std::vector<UpgradableItem*> items;
    for (UpgradeModel& model : ShopUpgradeModels::All()) {
        fe::GameObject* root = world.CreateObject("Upgrade " + model.title, setRoot);
        root->transform()->SetLocalPosition(model.pose.position);
        root->transform()->SetLocalEulerAngles(model.pose.euler);
        auto* item = root->AddComponent<UpgradableItem>();
        item->originalMaterial = real;
        item->dummyMaterial = preview;
        // The scale goes on the model alone, not on the root, so the sparkle burst below, also a
        // child of the root, isn't resized with the mesh.
        item->meshRenderer =
            ModelKit::Part(world, "Model", model.mesh, real, root->transform(), {.scale = model.pose.scale});
        item->uiOffsetX = model.tagOffset.x;
        item->uiOffsetY = model.tagOffset.y;
        item->unlockParticle = BurstEffects::Sparkle(world, root->transform(), {model.sparkleAt});
        // Both lists grow in the same pass, so an index means the same upgrade in the manager and
        // in the returned items.
        manager.Upgradables.push_back({model.title, model.price, item});
        items.push_back(item);
    }
    return items;
}

// The price tag template: a pill that turns mint when affordable, a coin and the price.
fe::Prefab TagPrefab(fe::World& world) {
    // The sprites are looked up once and captured by value. The world is captured by reference, so
    // it must outlive the template that the manager keeps.
    auto& sprites = world.Service<fe::SpriteLibrary>();
    auto cheap = sprites.Get("tag_affordable");
    auto dear = sprites.Get("tag_default");
    return fe::Prefab("PriceTag", [&world, cheap, dear](fe::Transform* parent) {
        // The bottom-centre pivot makes a tag stand above the point it is placed at.
        fe::RectTransform* tag =
            fe::ui::Rect(world, "PriceTag", parent, {.pivot = Anchor::BottomCentre, .size = kTagSize});
        auto* ui = tag->gameObject()->AddComponent<UpgradableUI>();
        // Starts with the same sprite that is stored below as the default, so a new tag shows the
        // not-affordable look until it is switched.
        ui->bgImg = fe::ui::Image(tag, {.sprite = "tag_default", .type = fe::Image::Type::Sliced});
        ui->defaultSprite = dear;
        ui->availableSprite = cheap;
        fe::RectTransform* coin = fe::ui::Rect(world, "Coin", tag,
                                               {.anchor = Anchor::CentreLeft,
                                                .pivot = Anchor::CentreLeft,
                                                .position = {14.0f, 5.0f},
                                                .size = {78.0f, 78.0f}});
        fe::ui::Image(coin, {.sprite = "coin", .raycastTarget = false});
        fe::RectTransform* price = fe::ui::Rect(world, "Price", tag,
                                                {.anchor = Anchor::CentreLeft,
                                                 .pivot = Anchor::CentreLeft,
                                                 .position = {100.0f, 5.0f},
                                                 .size = {140.0f, 80.0f}});
        ui->priceText = fe::ui::Label(price, "0", {.fontSize = 50.0f, .color = Palette::Ink, .wrap = false});
        auto* button = tag->gameObject()->AddComponent<fe::Button>();
        tag->gameObject()->AddComponent<UIAnimation>();
        // Binds to the component on this same tag, so each tag made from the template reports its
        // own purchase.
        button->onClick.Subscribe(ui, &UpgradableUI::OnClickPurchase);
        return tag->gameObject();
    });
}

} // namespace

ShopUpgradePart::Built ShopUpgradePart::Build(fe::World& world, fe::RectTransform& canvas,
                                              fe::Transform* setRoot) {
    Built built;
    built.manager = world.CreateObject("ShopUpgradeManager")->AddComponent<ShopUpgradeManager>();
    // The manager has to exist first, because the items are appended to its list as they are
    // built.
    built.items = BuildItems(world, setRoot, *built.manager);

    // The centre is 130 from the right edge and half the width is 95, leaving a margin of 35. The
    // close button keeps the same margin, with 120 less 85.
    built.openButton =
        RoundButton(world, "UpgradeButton", &canvas, "upgrade_button",
                    {.anchor = Anchor::BottomRight, .position = {-130.0f, 390.0f}, .size = {190.0f, 190.0f}});
    // A child of the open button, so it is shown and hidden with it. Its image ignores touches,
    // and a press on the dot therefore still reaches the button.
    built.redDot =
        fe::ui::Rect(world, "RedDot", built.openButton->transform(),
                     {.anchor = Anchor::TopRight, .position = {-22.0f, -22.0f}, .size = {64.0f, 64.0f}});
    fe::ui::Image(built.redDot, {.sprite = "red_dot", .raycastTarget = false});

    // Clear, but it takes the finger: dragging anywhere turns the view.
    built.dragArea = fe::ui::Fill(world, "DragArea", &canvas);
    // An alpha of zero hides the image but keeps it as a touch target. Setting raycastTarget to
    // false here would stop the drags.
    fe::ui::Image(built.dragArea, {.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)});
    auto* drag = built.dragArea->gameObject()->AddComponent<fe::EventTrigger>();
    drag->onPointerDown.Subscribe(built.manager, &ShopUpgradeManager::OnPointerDown);
    drag->onDrag.Subscribe(built.manager, &ShopUpgradeManager::OnDrag);
    fe::RectTransform* title =
        fe::ui::Rect(world, "UpgradeTitle", built.dragArea,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 230.0f}, .size = {760.0f, 120.0f}});
    fe::ui::Image(title, {.sprite = "pill", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    fe::ui::Label(fe::ui::Fill(world, "Label", title, {20.0f, 10.0f, 20.0f, 0.0f}), "Decorate your shop!",
                  {.fontSize = 56.0f, .color = Palette::Ink});

    // Made after the drag area, so the tags lie above it and can be pressed. The holder gets no
    // image of its own that would take drags between them.
    built.tagHolder = fe::ui::Fill(world, "PriceTags", &canvas);

    built.hand =
        fe::ui::Rect(world, "DragHand", &canvas,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 470.0f}, .size = {300.0f, 240.0f}});
    // The hand lies over the drag area, so it must let touches through or a drag begun on it would
    // be lost.
    fe::ui::Image(built.hand, {.sprite = "drag_hint", .raycastTarget = false});
    built.hand->gameObject()->AddComponent<HintMotion>()->offset = {-120.0f, 0.0f};

    // Low on the right: the gallery button stays shown at the top right while the menu is open.
    built.closeButton =
        RoundButton(world, "UpgradeCloseButton", &canvas, "close_button",
                    {.anchor = Anchor::BottomRight, .position = {-120.0f, 430.0f}, .size = {170.0f, 170.0f}});
    // The menu starts closed, so only the button that opens it is active at first.
    built.closeButton->gameObject()->SetActive(false);

    // links
    ShopUpgradeManager* m = built.manager;
    m->upgradeOpenButton = built.openButton->gameObject();
    m->upgradeCloseButton = built.closeButton->gameObject();
    m->dragUI = built.dragArea->gameObject();
    m->redDot = built.redDot->gameObject();
    m->handDrag = built.hand->gameObject();
    m->itemUIHolder = built.tagHolder;
    m->itemUIPrefab = TagPrefab(world);
    built.openButton->onClick.Subscribe(m, &ShopUpgradeManager::OnUpgradeMenuShow);
    built.closeButton->onClick.Subscribe(m, &ShopUpgradeManager::OnUpgradeMenuHide);
    return built;
}

} // namespace frostova
