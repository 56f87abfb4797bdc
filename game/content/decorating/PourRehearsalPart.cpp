#include "game/content/decorating/PourRehearsalPart.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/models/effects/CreamEffects.h"
#include "game/content/models/moulds/MouldMeshes.h"
#include "game/decorating/PourRehearsal.h"
#include "game/rendering/MetaballLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace frostova {

namespace {

constexpr float kScale = 0.001f;

} // namespace

PourRehearsal* PourRehearsalPart::Build(fe::World& world, fe::Transform& camera) {
    fe::GameObject* root = world.CreateObject("PourRehearsal", &camera);
    root->transform()->SetLocalPosition({0.0f, 0.0f, -2.0f});
    root->transform()->SetLocalScale(glm::vec3(kScale));
    auto* rehearsal = root->AddComponent<PourRehearsal>();

    auto stream = world.Service<fe::MaterialLibrary>().Get(CreamMaterials::Stream);
    ModelKit::Part(world, "Stream", MouldMeshes::Stream(1.0f), stream, root->transform())
        ->gameObject()
        ->SetLayer(MetaballLayer::Index);

    fe::GameObject* blobs = world.CreateObject("Blobs", root->transform());
    // Awake only once seeded, so it takes no seed from the ones the game's own systems draw.
    blobs->SetActive(false);
    blobs->SetLayer(MetaballLayer::Index);
    auto* system = blobs->AddComponent<fe::ParticleSystem>();
    CreamEffects::PourBlobs(*system, CreamMaterials::MakeCream("RehearsalCream", glm::vec4(1.0f)), 1.0f);
    system->main.randomSeed = 1u;
    system->main.startSize = kScale; // world-space blobs do not shrink with their holder
    system->main.startSpeed = 0.0f;
    system->main.gravityModifier = 0.0f;
    blobs->SetActive(true);
    rehearsal->blobs = system;
    return rehearsal;
}

} // namespace frostova
