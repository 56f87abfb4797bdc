#include "game/content/decorating/WingSystemPart.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/effects/BurstEffects.h"
#include "game/content/models/reveals/RevealMeshes.h"
#include "game/decorating/WingSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace frostova {

namespace {

std::shared_ptr<fe::Material> Pearly() {
    auto material = ModelKit::Pastel({1.0f, 1.0f, 1.0f}, 0.6f);
    material->SetColor("_RimColor", {1.0f, 0.9f, 0.96f, 0.8f});
    material->SetColor("_EmissionColor", {0.1f, 0.08f, 0.1f, 0.0f});
    return material;
}

// Tilt and size go on the child mesh, so the pivot's own rotation and scale stay free for opening
// and mirroring the wing.
fe::Transform* WingPivot(fe::World& world, const char* name, fe::Transform* parent, glm::vec3 at, float size,
                         const std::shared_ptr<fe::Mesh>& mesh,
                         const std::shared_ptr<fe::Material>& material) {
    fe::Transform* pivot = world.CreateObject(name, parent)->transform();
    pivot->SetLocalPosition(at);
    // Raised a little and swept back, so the wing rises from behind the cake's shoulders.
    ModelKit::Part(world, "WingMesh", mesh, material, pivot,
                   {{0.0f, 0.0f, 0.0f}, {-8.0f, 0.0f, 8.0f}, glm::vec3(size)});
    return pivot;
}

} // namespace

WingSystemPart::Built WingSystemPart::Build(fe::World& world, fe::Transform& holder,
                                            const CakeLayout& layout) {
    std::shared_ptr<fe::Mesh> mesh = RevealMeshes::Wing();
    std::shared_ptr<fe::Material> material = Pearly();
    Built built;
    fe::GameObject* root = world.CreateObject("Wings", &holder);
    float height = layout.Height();
    // Reads the first tier, so the layout must hold at least one.
    float radius = layout.tiers.front().radius;
    // The lower bound holds below a height of about 0.83 and the upper one above about 1.27. A
    // height of 1 with a radius of 2 gives a size of 2.
    float size = std::clamp(0.7f + 0.3f * height, 0.95f, 1.08f) * radius;
    glm::vec3 at{0.14f * radius, 0.55f * height, -0.45f * radius};
    built.left = WingPivot(world, "WingLeft", root->transform(), {-at.x, at.y, at.z}, size, mesh, material);
    built.right = WingPivot(world, "WingRight", root->transform(), at, size, mesh, material);
    built.sparkle =
        BurstEffects::Sparkle(world, root->transform(), {{0.0f, at.y + 0.3f, 0.2f}, {}, glm::vec3(1.6f)});

    // links
    built.wings = root->AddComponent<WingSystem>();
    built.wings->wingLeft = built.left;
    built.wings->wingRight = built.right;
    built.wings->_particleSystem = built.sparkle;
    return built;
}

} // namespace frostova
