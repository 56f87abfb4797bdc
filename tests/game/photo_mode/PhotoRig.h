#pragma once
// The gameplay scene's photo pieces as the scene builds them: the table set with its camera and
// cake spot, the stage hub, and on a canvas the background, filter and effect rows in a hidden holder,
// with the hub and the effect row linked by the scene's own links. The world brings the renderer's
// features (the post-processing one second) before the pieces are built.

#include "game/content/decorating/BackgroundColorPart.h"
#include "game/content/models/sets/EnvironmentMaterials.h"
#include "game/content/models/sets/GameplaySet.h"
#include "game/content/photo_mode/EffectRowPart.h"
#include "game/content/photo_mode/FilterRowPart.h"
#include "game/content/photo_mode/PhotoEffectsPart.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scenes/GameplayScene.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataFile.h"
#include "game/decorating/BackgroundColorItemUI.h"
#include "game/decorating/BackgroundColorManager.h"
#include "game/photo_mode/EffectItemUI.h"
#include "game/photo_mode/FilterItemUI.h"
#include "game/photo_mode/PhotoModeEffectManager.h"
#include "game/photo_mode/PhotoModeFilterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiBuild.h"

#include <vector>

namespace frostova::testing {

inline void UseShippedAssets(fe::World& world) {
    world.Service<GameContent>().assetDir = FROSTOVA_SOURCE_ASSET_DIR;
    world.Service<fe::SpriteLibrary>().SetDirectory(std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "ui");
    if (!world.Service<fe::MaterialLibrary>().Contains(EnvironmentMaterials::Default))
        EnvironmentMaterials::Register(world.Service<fe::MaterialLibrary>());
}

struct PhotoParts {
    GameplaySet::Built set;
    GameFlowManager* hub = nullptr;
    fe::RectTransform* options = nullptr;
    BackgroundColorPart::Built background;
    FilterRowPart::Built filters;
    EffectRowPart::Built effectRow;
    PhotoEffectsPart::Built effects;

    PhotoModeFilterManager* FilterManager() const { return filters.manager; }
    PhotoModeEffectManager* EffectManager() const { return effectRow.manager; }

    void PressBackground(int index) const { Press(background.manager->bgItems.at(index)->gameObject()); }
    void PressFilter(int index) const { Press(filters.manager->_filterItemUis.at(index)->gameObject()); }
    void PressEffect(int index) const { Press(effectRow.manager->_effectItemUis.at(index)->gameObject()); }
    static void Press(fe::GameObject* item) { item->GetComponent<fe::Button>()->onClick.Raise(); }

    // Which buttons show their selection frame.
    template <class Item>
    static std::vector<int> Framed(const std::vector<fe::Ref<Item>>& items) {
        std::vector<int> framed;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->frame->ActiveSelf()) framed.push_back(static_cast<int>(i));
        return framed;
    }
    std::vector<int> FramedFilters() const { return Framed(filters.manager->_filterItemUis); }
    std::vector<int> FramedEffects() const { return Framed(effectRow.manager->_effectItemUis); }
    std::vector<int> ShownEffects() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < effects.effects.size(); ++i)
            if (effects.effects[i].effectParticle->gameObject()->ActiveSelf())
                shown.push_back(static_cast<int>(i));
        return shown;
    }
};

// Until the camera rig gives each cake its photo anchor, the photo is taken from a wide three-quarter
// view of the table, farther back than the decorating view the set's camera starts in.
inline void UsePhotoView(fe::Camera& camera) {
    const glm::vec3 eye{0.0f, 3.4f, 7.6f}, target{0.0f, 1.0f, 0.0f};
    camera.transform()->SetPosition(eye);
    camera.transform()->LookAt(target);
}

// As the gameplay scene builds them, in one batch; the managers start on the next frame.
inline PhotoParts BuildPhotoParts(fe::World& world) {
    fe::World::BuildBatch batch(world);
    PhotoParts parts;
    if (!GameManager::instance) { // the swatches come from the shipped catalogue
        auto master = LevelDataFile::Load(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR));
        for (const CakeModel& cake : master->cakePrefabs) // no cake: the photo shows the set
            if (!world.Prefabs().Contains(cake.name))
                world.Prefabs().Register(cake.name, [&world, name = cake.name](fe::Transform* parent) {
                    return world.CreateObject(name, parent);
                });
        world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData = master;
    }
    parts.set = GameplaySet::Build(world);
    parts.hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
    fe::RectTransform* canvas = fe::ui::Canvas(world, "GameplayCanvas");
    parts.options = fe::ui::Rect(world, "PhotoOptions", canvas, {.size = {1000.0f, 200.0f}});
    parts.background = BackgroundColorPart::Build(world, *parts.options, *parts.set.cakeHolder);
    parts.filters = FilterRowPart::Build(world, *parts.options);
    parts.effectRow = EffectRowPart::Build(world, *parts.options);
    parts.effects = PhotoEffectsPart::Build(world, *parts.set.cakeHolder);
    GameplayScene::LinkHub(*parts.hub, parts.set);
    UsePhotoView(*parts.set.camera);
    GameplayScene::LinkEffects(parts.effectRow, parts.effects);
    parts.options->gameObject()->SetActive(false);
    return parts;
}

} // namespace frostova::testing
