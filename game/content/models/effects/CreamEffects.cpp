#include "game/content/models/effects/CreamEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

// A flat six-sided flake about one unit across: lit from both sides, it flashes as it turns.
std::shared_ptr<fe::Mesh> Flake() {
    static const auto mesh = fe::MeshFactory::Disc(0.5f, 6);
    return mesh;
}

std::shared_ptr<fe::Mesh> Blob() {
    static const auto mesh = fe::MeshFactory::Sphere(0.5f, 16, 10);
    return mesh;
}

// Lit faces flash near white, and those turned away stay their colour instead of going dusky.
std::shared_ptr<fe::Material> Shine() {
    static const auto material = [] {
        auto m = fe::Material::Create("particles_mesh", "GlitterShine");
        m->SetColor({1.35f, 1.35f, 1.35f, 1.0f});
        return m;
    }();
    return material;
}

// Flakes sprinkled down from a ring between the two radii (inner 0: the whole disc), opening `angle`
// degrees as they fall.
void SprinkleFromRing(fe::ParticleShape& shape, float innerRadius, float outerRadius, float angle,
                      float randomDirection) {
    shape.type = fe::ParticleShapeType::Cone;
    shape.radius = outerRadius;
    shape.radiusThickness = outerRadius > 0.0f ? 1.0f - innerRadius / outerRadius : 1.0f;
    shape.angle = angle;
    shape.rotation = {-90.0f, 0.0f, 0.0f};
    shape.randomDirection = randomDirection;
}

void FlakeLook(fe::ParticleSystem& system) {
    system.main.startSize = fe::MinMax(0.035f, 0.06f);
    system.main.startColor = glm::vec4(1.0f);
    system.main.startRotation = fe::MinMax(0.0f, 360.0f);
    system.rendering.mode = fe::ParticleRenderMode::Mesh;
    system.rendering.mesh = Flake();
    system.rendering.material = Shine();
    system.rotationOverLifetime.enabled = true;
    system.rotationOverLifetime.angularVelocity = fe::MinMax(-240.0f, 240.0f);
    system.collision.enabled = true;
    system.collision.bounce = 0.3f;
    system.collision.dampen = 0.1f;
    system.collision.radiusScale = 0.3f;
}

} // namespace

void CreamEffects::GlitterFlakes(fe::ParticleSystem& system, float radius) {
    FlakeLook(system);
    system.main.duration = 1.6f;
    system.main.looping = false;
    system.main.startLifetime = 60.0f;
    system.main.startSpeed = fe::MinMax(0.1f, 0.35f);
    system.main.gravityModifier = 0.22f;
    system.main.simulationSpace = fe::SimulationSpace::World;
    system.main.maxParticles = 700;
    system.emission.rateOverTime = 150.0f;
    system.emission.bursts = {fe::ParticleBurst{0.0f, 90, 1, 0.01f, 1.0f}};
    // Sprinkled from above: a wide cone pointing down, so the flakes land over the top they are aimed
    // at instead of flying out past its edge.
    SprinkleFromRing(system.shape, 0.0f, radius, 15.0f, 0.15f);
}

void CreamEffects::MouldSparkle(fe::ParticleSystem& system, float innerRadius, float outerRadius,
                                float seconds, float height) {
    FlakeLook(system);
    system.main.startSize = fe::MinMax(0.035f, 0.055f);
    system.main.duration = seconds;
    system.main.looping = false;
    system.main.startLifetime = 40.0f;
    system.main.startSpeed = fe::MinMax(0.05f, 0.2f);
    system.main.gravityModifier = 0.25f;
    system.main.simulationSpace = fe::SimulationSpace::Local; // it sinks with the cream it lies on
    system.main.maxParticles = 500;
    // In quick showers that stop a fall early: the stage ends with the system's duration, and a flake
    // still in the air then would freeze there at the pull-up.
    const float g = 9.81f * system.main.gravityModifier;
    const float fall = std::sqrt(2.0f * height / g) + 0.25f;
    const float interval = 0.1f;
    const int showers = std::max(1, static_cast<int>((seconds - fall) / interval));
    system.emission.rateOverTime = 0.0f;
    system.emission.bursts = {fe::ParticleBurst{0.0f, 16, showers, interval, 1.0f}};
    SprinkleFromRing(system.shape, innerRadius, outerRadius, 15.0f, 0.3f);
}

void CreamEffects::BodyGlitter(fe::ParticleSystem& system, float innerRadius, float outerRadius) {
    FlakeLook(system);
    system.main.duration = 1.2f;
    system.main.looping = false;
    system.main.startLifetime = 60.0f;
    system.main.startSpeed = fe::MinMax(0.1f, 0.3f);
    system.main.gravityModifier = 0.22f;
    system.main.simulationSpace = fe::SimulationSpace::World;
    system.main.maxParticles = 400;
    system.emission.rateOverTime = 200.0f;
    system.emission.bursts = {};
    // Sprinkled over the lower tiers' rims, round the top the flow glitter is aimed at.
    SprinkleFromRing(system.shape, innerRadius, outerRadius, 10.0f, 0.1f);
}

void CreamEffects::PourBlobs(fe::ParticleSystem& system, std::shared_ptr<fe::Material> cream, float drop) {
    system.main.duration = 1.0f;
    system.main.looping = true;
    float speed = 1.8f;
    // Just long enough to reach the cream in the mould (falling under gravity from the nozzle).
    float g = 9.81f * 0.6f;
    system.main.startLifetime = (-speed + std::sqrt(speed * speed + 2.0f * g * drop)) / g;
    system.main.startSpeed = fe::MinMax(speed * 0.9f, speed * 1.1f);
    system.main.startSize = fe::MinMax(0.12f, 0.2f);
    system.main.gravityModifier = 0.6f;
    system.main.simulationSpace = fe::SimulationSpace::World;
    system.main.maxParticles = 200;
    system.emission.rateOverTime = 70.0f;
    system.shape.type = fe::ParticleShapeType::Cone;
    system.shape.angle = 7.0f;
    system.shape.radius = 0.03f;
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size =
        fe::Curve::Smooth({{0.0f, 0.6f}, {0.25f, 1.0f}, {0.85f, 0.9f}, {1.0f, 0.4f}});
    system.rendering.mode = fe::ParticleRenderMode::Mesh;
    system.rendering.mesh = Blob();
    system.rendering.meshAxis = {0.0f, 1.0f, 0.0f};
    system.rendering.material = std::move(cream);
}

} // namespace frostova
