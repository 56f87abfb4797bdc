#include "game/content/scoring/ResultBursts.h"

#include "game/services/ReducedMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleOverlay.h"
#include "engine/render/SvgDocument.h"
#include "engine/ui/SpriteLibrary.h"

namespace frostova {

namespace {

constexpr int kRasterSize = 128;

// Grows in with a little overshoot, holds, shrinks away at the end of its life.
fe::Curve PopInOut() {
    // Keys are share of life and scale: a 60-unit particle is 69 units wide at 12% of its life,
    // back to 60 at 22%, holds until 80% and is gone at the end.
    return fe::Curve::Smooth({{0.0f, 0.0f}, {0.12f, 1.15f}, {0.22f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
}

// White keys leave the sprite's own colours alone; only alpha changes, full until 70% of the life
// and then falling to zero. The shrink starts at 80%, so the fade leads it.
fe::Gradient FadeOutLate() {
    return fe::Gradient({{glm::vec3(1.0f), 0.0f}, {glm::vec3(1.0f), 1.0f}},
                        {{1.0f, 0.0f}, {1.0f, 0.7f}, {0.0f, 1.0f}});
}

// A one-shot system drawn over the interface with the named SVG as its sprite.
fe::ParticleSystem* MakeBurst(fe::World& world, const std::string& name, fe::Transform* parent,
                              const std::string& sprite) {
    fe::GameObject* object = world.CreateObject(name, parent);
    auto* system = object->AddComponent<fe::ParticleSystem>();
    system->main.looping = false;
    system->main.playOnAwake = false;
    system->main.simulationSpace = fe::SimulationSpace::Local;
    system->main.startRotation = {-20.0f, 20.0f};
    // No steady stream: particles come only from the bursts each method sets.
    system->emission.rateOverTime = 0.0f;
    system->sizeOverLifetime = {.enabled = true, .size = PopInOut()};
    system->colorOverLifetime = {.enabled = true, .color = FadeOutLate()};
    // Rasterised here at 128 pixels a side; the name must belong to a library sprite that has an
    // SVG.
    system->rendering.texture =
        world.Service<fe::SpriteLibrary>().Get(sprite)->svg->Raster(kRasterSize, kRasterSize);
    system->rendering.onOverlay = true;
    object->AddComponent<fe::ParticleOverlay>();
    return system;
}

// Born on a ring around the parent's centre and flying outwards in its plane.
void Ring(fe::ParticleSystem& system, float radius) {
    system.shape.type = fe::ParticleShapeType::Circle;
    system.shape.radius = radius;
    // Zero thickness puts births on the circle's edge alone, not across its area.
    system.shape.radiusThickness = 0.0f;
}

} // namespace

fe::ParticleSystem* ResultBursts::Hearts(fe::World& world, fe::Transform* parent) {
    fe::ParticleSystem* hearts = MakeBurst(world, "HeartBurst", parent, "heart");
    hearts->main.duration = 1.0f;
    hearts->main.startLifetime = {1.4f, 2.0f};
    // A light flutter round the photo's rim: the photo, the stars and the cash stay readable.
    hearts->main.startSpeed = {160.0f, 300.0f};
    hearts->main.startSize = {48.0f, 78.0f};
    hearts->main.maxParticles = 12;
    hearts->emission.bursts = {{.time = 0.0f, .count = 6}, {.time = 0.25f, .count = 4}};
    Ring(*hearts, 400.0f);
    hearts->sway = {.enabled = true, .amplitude = {30.0f, 0.0f, 0.0f}, .frequency = {0.6f, 1.1f}};
    world.Service<ReducedMotion>().Quiet(*hearts);
    return hearts;
}

fe::ParticleSystem* ResultBursts::Emojis(fe::World& world, fe::Transform* parent, const std::string& face) {
    fe::ParticleSystem* emojis = MakeBurst(world, "EmojiBurst", parent, face);
    emojis->main.duration = 1.0f;
    emojis->main.startLifetime = {1.6f, 2.2f};
    emojis->main.startSpeed = {110.0f, 220.0f};
    emojis->main.startSize = {60.0f, 90.0f};
    emojis->main.maxParticles = 8;
    emojis->emission.bursts = {{.time = 0.0f, .count = 3}, {.time = 0.3f, .count = 3}};
    Ring(*emojis, 420.0f);
    emojis->rotationOverLifetime = {.enabled = true, .angularVelocity = {-40.0f, 40.0f}};
    world.Service<ReducedMotion>().Quiet(*emojis);
    return emojis;
}

fe::ParticleSystem* ResultBursts::Sparkle(fe::World& world, fe::Transform* parent) {
    fe::ParticleSystem* sparkle = MakeBurst(world, "StarSparkle", parent, "twinkle");
    sparkle->main.duration = 0.5f;
    sparkle->main.startLifetime = {0.35f, 0.55f};
    sparkle->main.startSpeed = {180.0f, 320.0f};
    sparkle->main.startSize = {34.0f, 56.0f};
    sparkle->main.maxParticles = 12;
    sparkle->emission.bursts = {{.time = 0.0f, .count = 8}};
    Ring(*sparkle, 50.0f);
    world.Service<ReducedMotion>().Quiet(*sparkle);
    return sparkle;
}

fe::ParticleSystem* ResultBursts::Coins(fe::World& world, fe::Transform* parent) {
    fe::ParticleSystem* coins = MakeBurst(world, "CoinBurst", parent, "coin");
    coins->main.duration = 1.0f;
    coins->main.startLifetime = {0.6f, 1.0f};
    coins->main.startSpeed = {250.0f, 950.0f};
    coins->main.startSize = {38.0f, 60.0f};
    coins->main.maxParticles = 80;
    coins->emission.bursts = {{.time = 0.0f, .count = 30}};
    // A fountain springing up from the coin.
    coins->shape.type = fe::ParticleShapeType::Cone;
    coins->shape.radius = 20.0f;
    coins->shape.angle = 50.0f;
    coins->shape.rotation = {90.0f, 0.0f, 0.0f}; // the cone's forward (-z) turned up the screen
    coins->rotationOverLifetime = {.enabled = true, .angularVelocity = {-270.0f, 270.0f}};
    world.Service<ReducedMotion>().Quiet(*coins);
    return coins;
}

} // namespace frostova
