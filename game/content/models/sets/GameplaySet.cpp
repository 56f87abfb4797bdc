#include "game/content/models/sets/GameplaySet.h"

#include "game/content/gameplay_ui/CameraRigPart.h"
#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"
#include "game/content/models/sets/EnvironmentMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace frostova {

namespace {

constexpr float kPlateTop = 0.42f;

} // namespace

GameplaySet::Built GameplaySet::Build(fe::World& world) {
    Built built;
    // The table's front view: where the rig waits until a cake gives it its anchors, and where it
    // steps back to behind the results once the photo is taken.
    const CameraRigPart::View front{{0.0f, 3.6f, 6.6f}, {0.0f, 1.35f, 0.0f}};
    built.rig = CameraRigPart::Build(world, front, front, 38.0f, glm::vec4(Palette::GameplaySky, 1.0f));
    built.camera = built.rig.camera;
    ModelKit::MakeSun(world, {-50.0f, -30.0f, 0.0f}, 0.6f);
    fe::Transform* root = world.CreateObject("GameplaySet")->transform();

    // One tall wall behind the table: a lit floor would wash out to white, the wall keeps its colour.
    built.environment = ModelKit::Part(
        world, "Backdrop", fe::MeshFactory::Box({30.0f, 26.0f, 0.2f}),
        world.Service<fe::MaterialLibrary>().Get(EnvironmentMaterials::Default), root, {{0.0f, 1.0f, -7.0f}});

    ModelKit::Part(world, "Table", fe::MeshFactory::Lathe(ModelKit::RoundedTier(3.2f, 0.35f, 0.12f)),
                   ModelKit::Pastel(Palette::Table, 0.15f), root, {{0.0f, -0.35f, 0.0f}});
    ModelKit::Part(world, "TableCloth", fe::MeshFactory::Disc(2.6f, 64),
                   ModelKit::Pastel(Palette::TableCloth, 0.1f), root, {{0.0f, 0.005f, 0.0f}});
    auto white = ModelKit::Pastel(Palette::White, 0.7f);
    ModelKit::Part(world, "Turntable", fe::MeshFactory::Cylinder(0.55f, 0.3f, 48),
                   ModelKit::Pastel(Palette::Turntable, 0.4f), root, {{0.0f, 0.15f, 0.0f}});
    std::vector<glm::vec2> plate{{0.0f, 0.0f},  {1.3f, 0.0f},  {1.45f, 0.08f},
                                 {1.5f, 0.12f}, {1.3f, 0.12f}, {0.0f, 0.12f}};
    ModelKit::Part(
        world, "Plate",
        fe::MeshFactory::Lathe(plate, {.segments = 64, .hardEdgeDegrees = 70.0f, .radiusScale = {}}), white,
        root, {{0.0f, kPlateTop - 0.12f, 0.0f}});
    built.cakeHolder = world.CreateObject("CakeHolder", root)->transform();
    built.cakeHolder->SetLocalPosition({0.0f, kPlateTop, 0.0f});
    return built;
}

} // namespace frostova
