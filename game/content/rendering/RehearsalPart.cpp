#include "game/content/rendering/RehearsalPart.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/models/effects/BurstEffects.h"
#include "game/content/models/effects/CreamEffects.h"
#include "game/content/models/moulds/MouldMeshes.h"
#include "game/rendering/MetaballLayer.h"
#include "game/rendering/RenderRehearsal.h"
#include "game/shop/UpgradableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

namespace frostova {

namespace {

constexpr float kScale = 1e-4f; // a quarter of a pixel across at 1080 x 1920

RenderRehearsal* Holder(fe::World& world, fe::Transform& camera) {
    fe::GameObject* root = world.CreateObject("RenderRehearsal", &camera);
    root->transform()->SetLocalPosition({0.0f, 0.0f, -2.0f});
    root->transform()->SetLocalScale(glm::vec3(kScale));
    return root->AddComponent<RenderRehearsal>();
}

void AddMesh(fe::World& world, RenderRehearsal& rehearsal, std::shared_ptr<fe::Mesh> mesh,
             std::shared_ptr<fe::Material> material, int layer) {
    ModelKit::Part(world, "Mesh", std::move(mesh), std::move(material), rehearsal.transform())
        ->gameObject()
        ->SetLayer(layer);
}

// `build` makes the system under the holder it is given.
void AddParticles(fe::World& world, RenderRehearsal& rehearsal,
                  const std::function<fe::ParticleSystem*(fe::Transform&)>& build, int layer) {
    fe::GameObject* holder = world.CreateObject("Particles", rehearsal.transform());
    // Awake only once seeded, so it takes no seed from the ones the game's own systems draw.
    holder->SetActive(false);
    fe::ParticleSystem* system = build(*holder->transform());
    system->gameObject()->SetLayer(layer);
    system->main.randomSeed = 1u;
    system->main.startSize = kScale; // world-space particles do not shrink with their holder
    system->main.startSpeed = 0.0f;
    system->main.gravityModifier = 0.0f;
    holder->SetActive(true);
    rehearsal.particles.emplace_back(system);
}

} // namespace

RenderRehearsal* RehearsalPart::FirstPour(fe::World& world, fe::Transform& camera) {
    RenderRehearsal* rehearsal = Holder(world, camera);
    rehearsal->pourRendering = true;
    auto stream = world.Service<fe::MaterialLibrary>().Get(CreamMaterials::Stream);
    AddMesh(world, *rehearsal, MouldMeshes::Stream(1.0f), stream, MetaballLayer::Index);
    AddMesh(world, *rehearsal, MouldMeshes::Glass(1.0f, 1.0f), MouldMeshes::GlassMaterial(), 0);
    auto cream = CreamMaterials::MakeCream("RehearsalCream", glm::vec4(1.0f));
    AddParticles(
        world, *rehearsal,
        [&cream](fe::Transform& holder) {
            auto* blobs = holder.gameObject()->AddComponent<fe::ParticleSystem>();
            CreamEffects::PourBlobs(*blobs, cream, 1.0f);
            return blobs;
        },
        MetaballLayer::Index);
    return rehearsal;
}

RenderRehearsal* RehearsalPart::FirstUpgrade(fe::World& world, fe::Transform& camera,
                                             const UpgradableItem& item) {
    RenderRehearsal* rehearsal = Holder(world, camera);
    if (item.meshRenderer) {
        const auto& mesh = item.meshRenderer->SharedMesh();
        AddMesh(world, *rehearsal, mesh, item.dummyMaterial, 0);
        AddMesh(world, *rehearsal, mesh, item.originalMaterial, 0);
    }
    AddParticles(
        world, *rehearsal,
        [&world](fe::Transform& holder) { return BurstEffects::Sparkle(world, &holder, {}); }, 0);
    return rehearsal;
}

} // namespace frostova
