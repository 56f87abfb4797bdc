#include "game/content/shop/GameplayClientPart.h"

#include "game/content/models/effects/BurstEffects.h"
#include "game/shop/GameplayClientManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace frostova {

namespace {

// Behind the plate on the right, turned a little towards the cake, the table hiding the legs.
const ScenePose kSpot{{0.8f, -0.4f, -1.7f}, {0.0f, 200.0f, 0.0f}, glm::vec3(1.1f)};

} // namespace

GameplayClientPart::Built GameplayClientPart::Build(fe::World& world) {
    Built built;
    fe::GameObject* spot = world.CreateObject("GameplayClient");
    spot->transform()->SetLocalPosition(kSpot.position);
    spot->transform()->SetLocalEulerAngles(kSpot.euler);
    spot->transform()->SetLocalScale(kSpot.scale);
    built.manager = spot->AddComponent<GameplayClientManager>();
    built.confetti = BurstEffects::Confetti(world, spot->transform(), {{0.0f, 1.2f, 0.0f}});

    // links
    built.manager->confettiParticle = built.confetti;
    return built;
}

} // namespace frostova
