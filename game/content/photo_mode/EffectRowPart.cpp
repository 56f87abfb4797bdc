#include "game/content/photo_mode/EffectRowPart.h"

#include "game/content/photo_mode/PhotoOptionButton.h"
#include "game/photo_mode/EffectItemUI.h"
#include "game/photo_mode/PhotoModeEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace frostova {

namespace {

constexpr float kItemSide = 150.0f; // before the row shrinks it to fit
constexpr float kSpacing = 36.0f;

// One effect button, named by its place in the row.
fe::GameObject* BuildItem(fe::World& world, fe::Transform* row) {
    // The children are counted before the new button joins them: an empty or null row gives
    // EffectItem0, a row of three gives EffectItem3.
    std::string name = "EffectItem" + std::to_string(row ? row->Children().size() : 0);
    PhotoOptionButton::Built built = PhotoOptionButton::Build(world, name, row, kItemSide);
    auto* item = built.rect->gameObject()->AddComponent<EffectItemUI>();
    item->thumbnail = built.thumbnail;
    item->frame = built.frame;
    built.button->onClick.Subscribe(item, &EffectItemUI::OnClick);
    return built.rect->gameObject();
}

} // namespace

EffectRowPart::Built EffectRowPart::Build(fe::World& world, fe::RectTransform& parent) {
    Built built;
    built.manager = world.CreateObject("PhotoModeEffectManager")->AddComponent<PhotoModeEffectManager>();
    built.row = PhotoOptionButton::Row(world, "EffectRow", parent, kSpacing);

    // links
    built.manager->container = built.row;
    built.manager->effectButtonPrefab =
        fe::Prefab("EffectItem", [&world](fe::Transform* row) { return BuildItem(world, row); });
    return built;
}

} // namespace frostova
