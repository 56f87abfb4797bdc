#include "game/content/photo_mode/PhotoEffectsPart.h"

#include "game/content/models/Palette.h"
#include "game/content/models/effects/EffectMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SvgDocument.h"
#include "engine/ui/SpriteLibrary.h"

#include <array>

namespace frostova {

namespace {

// Hearts and stars this small show no more of their full mesh's curves than of the coarse one's.
constexpr float kCoarsePieceBelowPixels = 60.0f;

// One of the colours, each as likely, per particle.
template <std::size_t N>
fe::MinMaxGradient AnyOf(const std::array<glm::vec3, N>& colours, float alpha = 1.0f) {
    // In Fixed mode a colour holds for a whole band instead of blending into the next, and each
    // key marks the end of its band. Four colours get keys at 0.25, 0.5, 0.75 and 1.0, so a random
    // point falls on each equally often. The single alpha key covers the whole range.
    std::vector<fe::GradientColorKey> keys;
    float step = 1.0f / static_cast<float>(N), t = 0.0f;
    for (glm::vec3 colour : colours)
        keys.push_back({colour, t += step});
    return fe::MinMaxGradient::RandomColor(fe::Gradient(keys, {{alpha, 0.0f}}, fe::GradientMode::Fixed));
}

// Grows in with a little overshoot, holds, and shrinks away at the end of its life.
fe::Curve PopInOut(float overshoot = 1.15f) {
    // Times are shares of the particle's life. One that lives 3 s reaches the overshoot at 0.3 s,
    // settles to full size at 0.54 s and starts to shrink at 2.55 s.
    return fe::Curve::Smooth({{0.0f, 0.0f}, {0.1f, overshoot}, {0.18f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
}

// The library's entry and its SVG are used unchecked, so the name must be that of an SVG sprite.
// The drawing is turned into 128 x 128 pixels because the particle texture takes an image, not a
// sprite.
std::shared_ptr<const fe::PixelImage> SpriteRaster(fe::World& world, const std::string& name) {
    return world.Service<fe::SpriteLibrary>().Get(name)->svg->Raster(128, 128);
}

// Local simulation keeps living particles with their holder when it moves. With no gravity, the
// start speed and sway alone decide the path. Nothing plays on awake, so activating the object is
// not meant to start the effect by itself.
fe::ParticleSystem* MakeSystem(fe::World& world, const std::string& name, fe::Transform* parent) {
    auto* system = world.CreateObject(name, parent)->AddComponent<fe::ParticleSystem>();
    system->main.looping = true;
    system->main.playOnAwake = false;
    system->main.simulationSpace = fe::SimulationSpace::Local;
    system->main.gravityModifier = 0.0f;
    return system;
}

// A ring just over the plate whose particles leave upwards, fanning out a little.
void RisingRing(fe::ParticleSystem& system, float radius, float thickness, float spread) {
    system.shape.type = fe::ParticleShapeType::Cone;
    system.shape.radius = radius;
    system.shape.radiusThickness = thickness;
    system.shape.angle = spread;
    system.shape.rotation = {90.0f, 0.0f, 0.0f}; // the cone's forward (-z) turned to +y
    system.shape.position = {0.0f, 0.2f, 0.0f};
}

// A shell around the cake's middle.
void Shell(fe::ParticleSystem& system, float radius, float thickness, float height) {
    system.shape.type = fe::ParticleShapeType::Sphere;
    system.shape.radius = radius;
    system.shape.radiusThickness = thickness;
    system.shape.position = {0.0f, height, 0.0f};
}

fe::ParticleSystem* BuildLove(fe::World& world, fe::Transform* holder) {
    fe::ParticleSystem* hearts = MakeSystem(world, "LoveEffect", holder);
    hearts->main.duration = 3.4f;
    hearts->main.startLifetime = {2.6f, 3.4f};
    hearts->main.startSpeed = {0.45f, 0.62f};
    hearts->main.startSize = {0.2f, 0.32f};
    hearts->main.startRotation = {0.0f, 360.0f};
    hearts->main.startColor = AnyOf(Palette::Hearts);
    hearts->main.maxParticles = 60;
    hearts->emission.rateOverTime = 7.0f;
    RisingRing(*hearts, 1.15f, 0.15f, 6.0f);
    hearts->sway = {.enabled = true, .amplitude = {0.12f, 0.0f, 0.08f}, .frequency = {0.35f, 0.6f}};
    hearts->sizeOverLifetime = {.enabled = true, .size = PopInOut(1.2f)};
    hearts->rotationOverLifetime = {.enabled = true, .angularVelocity = {-45.0f, 45.0f}};
    hearts->rendering.mode = fe::ParticleRenderMode::Mesh;
    hearts->rendering.mesh = EffectMeshes::Heart();
    hearts->rendering.farMesh = EffectMeshes::Heart(true);
    hearts->rendering.farBelowPixels = kCoarsePieceBelowPixels;
    hearts->rendering.meshAxis = {0.0f, 1.0f, 0.0f}; // they turn about the vertical, upright
    return hearts;
}

// The one effect of the four whose main pieces are a flat picture rather than a mesh. Bubbles
// climb between 0.32 x 3.0 = 1.0 and 0.5 x 3.8 = 1.9 units, and at most about 38 live at once
// against a cap of 80. The last 4 percent of life takes them from their largest size to nothing,
// some 0.14 s for a life of 3.5 s, which reads as a pop.
fe::ParticleSystem* BuildCircle(fe::World& world, fe::Transform* holder) {
    fe::ParticleSystem* bubbles = MakeSystem(world, "CircleEffect", holder);
    bubbles->main.duration = 4.0f;
    bubbles->main.startLifetime = {3.0f, 3.8f};
    bubbles->main.startSpeed = {0.32f, 0.5f};
    bubbles->main.startSize = {0.14f, 0.34f};
    bubbles->main.startColor = AnyOf(Palette::Bubbles, 0.95f);
    bubbles->main.maxParticles = 80;
    bubbles->emission.rateOverTime = 10.0f;
    RisingRing(*bubbles, 1.2f, 0.35f, 10.0f);
    bubbles->sway = {.enabled = true, .amplitude = {0.15f, 0.0f, 0.1f}, .frequency = {0.3f, 0.7f}};
    // Swell a touch before they pop.
    bubbles->sizeOverLifetime = {
        .enabled = true,
        .size = fe::Curve::Smooth({{0.0f, 0.0f}, {0.12f, 1.0f}, {0.9f, 1.12f}, {0.96f, 1.2f}, {1.0f, 0.0f}})};
    bubbles->rendering.texture = SpriteRaster(world, "bubble");
    return bubbles;
}

// Short-lived four-point sparkles scattered through a shell: a white core in a rim of their colour.
fe::ParticleSystem* BuildGlints(fe::World& world, fe::Transform* parent, float radius, float height,
                                float rate) {
    // With no start speed a glint flashes where it is born, growing to full size at 45 percent of
    // its life and fading back to nothing. At the rates used here, 10 and 22 a second, at most
    // about 6 and 13 are alive, so the cap of 40 is not reached.
    fe::ParticleSystem* glints = MakeSystem(world, "Glints", parent);
    glints->main.duration = 1.0f;
    glints->main.startLifetime = {0.35f, 0.6f};
    glints->main.startSpeed = 0.0f;
    glints->main.startSize = {0.18f, 0.34f};
    glints->main.startRotation = {-15.0f, 15.0f};
    glints->main.startColor = AnyOf(Palette::Glints);
    glints->main.maxParticles = 40;
    glints->emission.rateOverTime = rate;
    Shell(*glints, radius, 0.3f, height);
    glints->sizeOverLifetime = {.enabled = true,
                                .size = fe::Curve::Smooth({{0.0f, 0.0f}, {0.45f, 1.0f}, {1.0f, 0.0f}})};
    glints->rendering.texture = SpriteRaster(world, "glint");
    glints->rendering.sortingOrder = 1; // over the pieces they glint between
    return glints;
}

fe::ParticleSystem* BuildStar(fe::World& world, fe::Transform* holder) {
    fe::ParticleSystem* stars = MakeSystem(world, "StarEffect", holder);
    stars->main.duration = 2.4f;
    stars->main.startLifetime = {1.6f, 2.4f};
    stars->main.startSpeed = {0.03f, 0.1f};
    stars->main.startSize = {0.2f, 0.34f};
    stars->main.startRotation = {0.0f, 360.0f};
    stars->main.startColor = AnyOf(Palette::Stars);
    stars->main.maxParticles = 60;
    stars->emission.rateOverTime = 11.0f;
    Shell(*stars, 1.3f, 0.3f, 1.05f);
    // Twinkling: bright, dim, bright again, then gone.
    stars->sizeOverLifetime = {.enabled = true,
                               .size = fe::Curve::Smooth({{0.0f, 0.0f},
                                                          {0.12f, 1.1f},
                                                          {0.3f, 0.6f},
                                                          {0.48f, 1.05f},
                                                          {0.66f, 0.62f},
                                                          {0.84f, 1.0f},
                                                          {1.0f, 0.0f}})};
    stars->rotationOverLifetime = {.enabled = true, .angularVelocity = {-60.0f, 60.0f}};
    stars->rendering.mode = fe::ParticleRenderMode::Mesh;
    stars->rendering.mesh = EffectMeshes::Star();
    stars->rendering.farMesh = EffectMeshes::Star(true);
    stars->rendering.farBelowPixels = kCoarsePieceBelowPixels;
    stars->rendering.meshAxis = {0.0f, 1.0f, 0.0f};
    BuildGlints(world, stars->transform(), 1.35f, 1.05f, 10.0f);
    return stars;
}

// The spin is always one way, 90 to 160 degrees a second, so a gem turns between 252 degrees in
// its shortest life and 576 in its longest. That keeps the facets moving while it climbs 1.0 to
// 2.0 units.
fe::ParticleSystem* BuildDiamond(fe::World& world, fe::Transform* holder) {
    fe::ParticleSystem* gems = MakeSystem(world, "DiamondEffect", holder);
    gems->main.duration = 3.6f;
    gems->main.startLifetime = {2.8f, 3.6f};
    gems->main.startSpeed = {0.36f, 0.55f};
    gems->main.startSize = {0.18f, 0.28f};
    gems->main.startRotation = {0.0f, 360.0f};
    gems->main.startColor = AnyOf(Palette::Gems);
    gems->main.maxParticles = 60;
    gems->emission.rateOverTime = 8.0f;
    RisingRing(*gems, 1.15f, 0.3f, 8.0f);
    gems->sway = {.enabled = true, .amplitude = {0.08f, 0.0f, 0.06f}, .frequency = {0.3f, 0.5f}};
    gems->sizeOverLifetime = {.enabled = true, .size = PopInOut()};
    gems->rotationOverLifetime = {.enabled = true, .angularVelocity = {90.0f, 160.0f}};
    gems->rendering.mode = fe::ParticleRenderMode::Mesh;
    gems->rendering.mesh = EffectMeshes::Gem(); // a random tumbling axis each
    // More than twice the star's glint rate, centred higher because the gems rise away from the
    // plate while the stars stay around the middle.
    BuildGlints(world, gems->transform(), 1.3f, 1.2f, 22.0f);
    return gems;
}

} // namespace

// The holder becomes a sibling of the cake's spot, so whatever turns or hides that spot leaves the
// effects alone.
PhotoEffectsPart::Built PhotoEffectsPart::Build(fe::World& world, fe::Transform& cakeSpot) {
    Built built;
    built.holder = world.CreateObject("PhotoEffects", cakeSpot.Parent())->transform();
    // Sharing a parent makes the local position mean the same place for both. It is copied once,
    // without rotation or scale, so a later move of the cake's spot is not followed.
    built.holder->SetLocalPosition(cakeSpot.LocalPosition());
    auto& sprites = world.Service<fe::SpriteLibrary>();
    struct Entry {
        const char* title;
        fe::ParticleSystem* (*build)(fe::World&, fe::Transform*);
        const char* thumbnail;
    };
    // The order is a contract with EffectType: inserting or swapping a row here without the same
    // change there would pair a type with the wrong effect. The builders share one signature so
    // that the loop can call them alike.
    const Entry entries[] = {{"Love", BuildLove, "effect_love"},
                             {"Circle", BuildCircle, "effect_bubble"},
                             {"Star", BuildStar, "effect_star"},
                             {"Diamond", BuildDiamond, "effect_diamond"}};
    for (const Entry& entry : entries) {
        fe::ParticleSystem* system = entry.build(world, built.holder);
        // Hidden after the builder has finished, so any child glints are already in place and go
        // out of sight with their parent.
        system->gameObject()->SetActive(false);
        built.effects.push_back({entry.title, system, sprites.Get(entry.thumbnail)});
    }
    return built;
}

} // namespace frostova
