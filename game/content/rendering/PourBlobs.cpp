#include "game/content/rendering/PourBlobs.h"

#include "game/rendering/MetaballLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace frostova {

namespace {

constexpr float kJetRadius = 0.075f;
constexpr float kStreamSpeed = 1.6f;
// Used both for the stream's gravity and in FallTime; if the two differed, blobs would vanish
// above the landing point or fall through it.
constexpr float kStreamGravity = 0.5f; // of 9.81

fe::GameObject* OnLayer(fe::World& world, const char* name, fe::Transform* parent) {
    fe::GameObject* object = world.CreateObject(name, parent);
    object->SetLayer(MetaballLayer::Index);
    return object;
}

// Seconds a blob leaving the spout at kStreamSpeed takes to fall `drop` units.
float FallTime(float drop) {
    // Solves drop = speed x t + g x t x t / 2 for the positive t. A drop of 1 gives g = 4.905 and
    // (3.517 - 1.6) / 4.905 = 0.39 s; a drop of 0 gives 0. The drop must not be negative.
    float g = 9.81f * kStreamGravity;
    return (-kStreamSpeed + std::sqrt(kStreamSpeed * kStreamSpeed + 2.0f * g * drop)) / g;
}

} // namespace

// Sets layer, colour, size and drawing, and leaves motion and emission to the caller. Sizes vary
// by 15 percent either way, so the blobs do not look stamped.
void PourBlobs::Style(fe::ParticleSystem& system, glm::vec4 color, float size) {
    system.gameObject()->SetLayer(MetaballLayer::Index);
    system.main.startColor = color;
    system.main.startSize = fe::MinMax(size * 0.85f, size * 1.15f);
    system.rendering.mode = fe::ParticleRenderMode::Billboard;
    system.rendering.blend = fe::ParticleBlendMode::Alpha;
    system.rendering.texture = nullptr; // the soft dot
}

PourBlobs::Built PourBlobs::Build(fe::World& world, fe::Transform* spout, glm::vec4 color, float drop) {
    Built built;
    auto jetMaterial = fe::Material::Create("cream_stream", "PourJet");
    jetMaterial->SetColor(color);
    fe::GameObject* jet = OnLayer(world, "PourJet", spout);
    // Centred halfway down, so the cylinder reaches from the spout to the landing point.
    jet->transform()->SetLocalPosition({0.0f, -drop * 0.5f, 0.0f});
    built.jet = jet->AddComponent<fe::MeshRenderer>(fe::MeshFactory::Cylinder(kJetRadius, drop, 16, false),
                                                    jetMaterial);

    fe::GameObject* stream = OnLayer(world, "PourStream", spout);
    stream->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the shape emits along -z: down
    auto* blobs = stream->AddComponent<fe::ParticleSystem>();
    Style(*blobs, color, BlobSize * 0.8f);
    blobs->main.duration = 1.0f;
    blobs->main.looping = true;
    blobs->main.prewarm = true;
    // The lifetime is worked out for the middle speed. With the 10 percent spread below, blobs on
    // a drop of 1 end between about 0.94 and 1.06 units down, which the mound hides.
    blobs->main.startLifetime = FallTime(drop);
    blobs->main.startSpeed = fe::MinMax(kStreamSpeed * 0.9f, kStreamSpeed * 1.1f);
    blobs->main.gravityModifier = kStreamGravity;
    // Blobs already falling keep their own path when the spout moves, so the stream trails behind
    // it.
    blobs->main.simulationSpace = fe::SimulationSpace::World;
    blobs->shape.type = fe::ParticleShapeType::Cone;
    blobs->shape.angle = 1.5f;
    blobs->shape.radius = kJetRadius * 0.6f;
    blobs->emission.rateOverTime = 45.0f; // about a third of a blob apart: they fuse into one rope
    blobs->Play();
    built.stream = blobs;

    fe::GameObject* mound = OnLayer(world, "PourMound", spout);
    mound->transform()->SetLocalPosition({0.0f, -drop + 0.04f, 0.0f}); // half sunk into what it lands on
    auto* pile = mound->AddComponent<fe::ParticleSystem>();
    Style(*pile, color, BlobSize * 1.2f);
    pile->main.duration = 1.0f;
    pile->main.looping = true;
    pile->main.prewarm = true;
    pile->main.startLifetime = fe::MinMax(0.4f, 0.7f);
    pile->main.startSpeed = fe::MinMax(0.1f, 0.35f);
    pile->shape.type = fe::ParticleShapeType::Sphere;
    pile->shape.radius = 0.06f;
    pile->emission.rateOverTime = 30.0f;
    pile->sizeOverLifetime.enabled = true;
    // Blobs swell from half size and die at 0.6 rather than shrinking to nothing. With 30 born a
    // second and lives of 0.4 to 0.7 s, some 12 to 21 overlap and cover each other's end.
    pile->sizeOverLifetime.size = fe::Curve::Smooth({{0.0f, 0.5f}, {0.35f, 1.0f}, {1.0f, 0.6f}});
    pile->Play();
    built.mound = pile;
    return built;
}

} // namespace frostova
