#include "game/content/models/effects/BurstEffects.h"

#include "game/content/models/Palette.h"
#include "game/services/ReducedMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFactory.h"

namespace frostova {

namespace {

fe::ParticleSystem* OneShot(fe::World& world, const char* name, fe::Transform* parent,
                            const ScenePose& pose) {
    fe::GameObject* object = world.CreateObject(name, parent);
    object->transform()->SetLocalPosition(pose.position);
    object->transform()->SetLocalEulerAngles(pose.euler);
    object->transform()->SetLocalScale(pose.scale);
    auto* system = object->AddComponent<fe::ParticleSystem>();
    system->main.looping = false;
    system->main.playOnAwake = false;
    system->main.simulationSpace = fe::SimulationSpace::World;
    // With no steady rate, particles come only from the bursts the caller adds; a system left
    // without any would emit nothing.
    system->emission.rateOverTime = 0.0f;
    return system;
}

// Gives each colour an equal share of the gradient, with its key at the end of its band: four
// colours get keys at 0.25, 0.5, 0.75 and 1. Fixed mode keeps the bands unblended, so a random
// pick is one of the listed colours and not a mix.
fe::Gradient Colours(std::initializer_list<glm::vec3> colours) {
    std::vector<fe::GradientColorKey> keys;
    float n = static_cast<float>(colours.size());
    float i = 0.0f;
    for (glm::vec3 c : colours)
        keys.push_back({c, (i++ + 1.0f) / n});
    return fe::Gradient(keys, {{1.0f, 0.0f}}, fe::GradientMode::Fixed);
}

} // namespace

fe::ParticleSystem* BurstEffects::Sparkle(fe::World& world, fe::Transform* parent, const ScenePose& pose) {
    fe::ParticleSystem* p = OneShot(world, "Sparkle", parent, pose);
    p->main.duration = 1.0f;
    p->main.startLifetime = {0.5f, 0.9f};
    p->main.startSpeed = {1.2f, 2.6f};
    p->main.startSize = {0.08f, 0.2f};
    p->main.gravityModifier = -0.05f;
    p->main.startColor = fe::MinMaxGradient::RandomColor(
        Colours({Palette::Butter, Palette::White, Palette::Pink, Palette::Mint}));
    p->emission.bursts = {{.time = 0.0f, .count = 40}};
    p->shape.type = fe::ParticleShapeType::Sphere;
    p->shape.radius = 0.25f;
    p->sizeOverLifetime.enabled = true;
    p->sizeOverLifetime.size = fe::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    p->rendering.blend = fe::ParticleBlendMode::Additive;
    world.Service<ReducedMotion>().Quiet(*p);
    return p;
}

fe::ParticleSystem* BurstEffects::Confetti(fe::World& world, fe::Transform* parent, const ScenePose& pose) {
    fe::ParticleSystem* p = OneShot(world, "Confetti", parent, pose);
    p->main.duration = 1.0f;
    p->main.startLifetime = {1.6f, 2.4f};
    p->main.startSpeed = {3.0f, 5.0f};
    p->main.startSize = {0.08f, 0.14f};
    p->main.startRotation = {0.0f, 360.0f};
    p->main.gravityModifier = 0.35f;
    p->main.startColor = fe::MinMaxGradient::RandomColor(Colours(
        {Palette::Pink, Palette::Mint, Palette::Butter, Palette::Sky, Palette::Lilac, Palette::Peach}));
    p->emission.bursts = {{.time = 0.0f, .count = 70}};
    p->shape.type = fe::ParticleShapeType::Cone; // upwards, spreading
    p->shape.angle = 35.0f;
    p->shape.radius = 0.3f;
    p->shape.rotation = {90.0f, 0.0f, 0.0f};
    p->rotationOverLifetime.enabled = true;
    p->rotationOverLifetime.angularVelocity = {-360.0f, 360.0f};
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color =
        fe::Gradient({{Palette::White, 0.0f}}, {{1.0f, 0.0f}, {1.0f, 0.75f}, {0.0f, 1.0f}});
    p->rendering.mode = fe::ParticleRenderMode::Mesh;
    p->rendering.mesh = fe::MeshFactory::Box({1.0f, 0.12f, 0.6f});
    world.Service<ReducedMotion>().Quiet(*p);
    return p;
}

} // namespace frostova
