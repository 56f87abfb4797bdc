#include "game/content/decorating/BackgroundColorPart.h"

#include "game/content/models/sets/PhotoBackdrop.h"
#include "game/content/photo_mode/PhotoOptionButton.h"
#include "game/decorating/BackgroundColorItemUI.h"
#include "game/decorating/BackgroundColorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"

namespace frostova {

namespace {

constexpr float kItemSide = 150.0f; // before the row shrinks it to fit
constexpr float kSpacing = 40.0f;

// One swatch, named by its place in the row: a white dollop tinted with the colour's ground.
fe::GameObject* BuildItem(fe::World& world, fe::Transform* row) {
    // The children are counted before the new item joins them: the first becomes
    // BackgroundColorItem0, and with three already there the next is BackgroundColorItem3. A null
    // row gives 0.
    std::string name = "BackgroundColorItem" + std::to_string(row ? row->Children().size() : 0);
    PhotoOptionButton::Built built = PhotoOptionButton::Build(world, name, row, kItemSide);
    built.thumbnail->SetSprite(world.Service<fe::SpriteLibrary>().Get("swatch"));
    auto* item = built.rect->gameObject()->AddComponent<BackgroundColorItemUI>();
    item->thumbnail = built.thumbnail;
    item->filterNameText = PhotoOptionButton::AddName(world, built, kItemSide);
    item->frame = built.frame;
    built.button->onClick.Subscribe(item, &BackgroundColorItemUI::OnClick);
    return built.rect->gameObject();
}

} // namespace

BackgroundColorPart::Built BackgroundColorPart::Build(fe::World& world, fe::RectTransform& panel,
                                                      fe::Transform& cakeSpot) {
    Built built;
    PhotoBackdrop::Built backdrop = PhotoBackdrop::Build(world, cakeSpot.Parent());
    built.manager = world.CreateObject("BackgroundColorManager")->AddComponent<BackgroundColorManager>();
    built.row = PhotoOptionButton::Row(world, "BackgroundColorRow", panel, kSpacing);

    // links
    built.manager->groundMaterial = backdrop.groundMaterial;
    built.manager->wallMaterial = backdrop.wallMaterial;
    built.manager->container = built.row;
    // No item is made here; the function runs when the prefab is used. It holds the world by
    // reference, so the prefab must not be used once that world is gone.
    built.manager->itemUIPrefab =
        fe::Prefab("BackgroundColorItem", [&world](fe::Transform* row) { return BuildItem(world, row); });
    return built;
}

} // namespace frostova
