#pragma once
// A gameplay rig for the decorating tests: the game manager on a small master container, the hub, the
// HUD, the shared routines, and the level's cake built through the cake builder from a layout the test
// chooses. Frames step at 50 a second; `Seconds()` is the time since the rig was built.

#include "game/core/TestLevels.h"

#include "game/content/decorating/CakeEntityPart.h"
#include "game/content/gameplay_ui/UIManagerPart.h"
#include "game/content/models/cakes/CakeBody.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/prefabs/ModelPrefabs.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/decorating/CakeEntity.h"
#include "game/decorating/Case.h"
#include "game/decorating/CreamFlowSystem.h"
#include "game/decorating/StickerEntity.h"
#include "game/gameplay_ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace frostova::testing {

// Moulds on a drum, each on a tier of its own, with `layers` cream layers in all.
inline CakeLayout Tiered(int moulds, int layers) {
    CakeLayout layout;
    for (int i = 0; i < moulds; ++i) {
        layout.tiers.push_back({TierShape::Drum, 1.0f - 0.25f * static_cast<float>(i), 0.45f, 0.0f});
        layout.moulds.push_back({i, 0.5f * static_cast<float>(i)});
    }
    layout.layers = layers;
    return layout;
}

class DecoratingRig {
public:
    static constexpr float kFrame = 0.02f;

    fe::World world{fe::WorldSettings{{}, 11u}};
    std::shared_ptr<LevelDataContainer> master = MakeMaster(1);
    fe::RecordingHaptics& haptics =
        world.Service<fe::Haptics>().Install(std::make_unique<fe::RecordingHaptics>());
    GameFlowManager* hub = nullptr;
    UIManager* ui = nullptr;
    CakeEntityPart::Built cake;
    CakeLayout layout;

    // Builds and starts the scene: the hub spawns the cake in the first frame.
    void Build(CakeLayout cakeLayout, bool glitter = true) {
        layout = std::move(cakeLayout);
        // The creams the tests pour, in their catalogue colours.
        const std::pair<IngredientType, glm::vec4> colours[] = {
            {IngredientType::Pink, {1.0f, 0.62f, 0.74f, 1.0f}},
            {IngredientType::Blue, {0.38f, 0.56f, 0.93f, 1.0f}},
            {IngredientType::Yellow, {1.0f, 0.86f, 0.42f, 1.0f}}};
        for (const auto& [type, colour] : colours)
            master->CreamOptions[static_cast<std::size_t>(type)].color = colour;
        for (auto& cream : master->CreamOptions)
            cream.creamMaterial = "Cream" + cream._name; // each its own material

        auto& library = world.Service<fe::MaterialLibrary>();
        CreamMaterials::Register(library, *master);
        ModelPrefabs::Register(world, *master);
        LevelData& level = master->LevelData[0];
        level.cake = "TestCake";
        level.hasGlitters = glitter;
        level.CreamOptions = {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow};
        CakeModel model{"TestCake", CakeType::Cylinder, CakeItemData{layout.layers, {}, glitter}};
        auto body = std::make_shared<CakeBody>(layout, 0);
        world.Prefabs().Register("TestCake", [this, model, body](fe::Transform* parent) {
            cake = CakeEntityPart::Build(world, parent, model, layout, *body, 3u);
            return cake.cake->gameObject();
        });
        fe::World::BuildBatch batch(world);
        world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData = master;
        world.CreateObject("Utility")->AddComponent<Utility>();
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        hub->cakeHolder = world.CreateObject("CakeHolder")->transform();
        ui = UIManagerPart::Build(world, *fe::ui::Canvas(world, "Canvas")).manager;
    }
    void Start() { Frame(); }

    void Frame() {
        world.Step(kFrame);
        frames_ += 1;
    }
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            Frame();
    }
    double Seconds() const { return frames_ * static_cast<double>(kFrame); }

    CakeEntity& Cake() const { return *cake.cake; }
    Case& Mould(int i) const { return *cake.moulds.at(static_cast<std::size_t>(i)).mould; }
    std::shared_ptr<fe::Material> CreamOf(IngredientType type) {
        return world.Service<fe::MaterialLibrary>().Get(
            master->CreamOptions.at(static_cast<std::size_t>(type)).creamMaterial);
    }

    // The sticker has landed: the moulds drop in.
    void PlaceSticker() {
        hub->MoveToPourStage();
        StepFor(2.0f);
    }
    // Picks the cream and starts the pour, as a cream button does.
    void Pour(IngredientType cream, std::function<void(float)> progress = {}) {
        hub->OnCreamSelect.Raise(static_cast<int>(cream));
        Cake().PourCreamStart(std::move(progress));
    }
    float PourSeconds() const { return Cake().creamPourDuration / static_cast<float>(layout.layers); }

private:
    long frames_ = 0;
};

struct DecoratingFixture : ::testing::Test, DecoratingRig {};

} // namespace frostova::testing
