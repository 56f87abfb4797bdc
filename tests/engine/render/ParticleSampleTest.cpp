// Sample: confetti and glitter falling onto a plane, rendered offscreen and written to
// /tmp/particles.png as a visual check of the particle renderer (mesh and billboard modes together).

#include "OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Png.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureImage.h"

#include <glm/gtc/quaternion.hpp>

using namespace fe;

namespace {

// Spreads the colours evenly from 0 to 1: three land at 0, 0.5 and 1, five at steps of 0.25. At
// least two are needed, because the divisor is the count minus one.
Gradient Palette(std::initializer_list<glm::vec3> colors) {
    std::vector<GradientColorKey> keys;
    float i = 0.0f, last = static_cast<float>(colors.size() - 1);
    for (const glm::vec3& c : colors)
        keys.push_back({c, i++ / last});
    return Gradient(std::move(keys), {});
}

// Settles on the plane y = 0: each hit keeps `bounce` of the speed into it and loses `dampen` of the rest.
void LandOnFloor(ParticleSystem& system, float bounce, float dampen, float radiusScale) {
    system.collision.enabled = true;
    system.collision.planes = {CollisionPlane{}};
    system.collision.bounce = bounce;
    system.collision.dampen = dampen;
    system.collision.radiusScale = radiusScale;
}

ParticleSystem* Confetti(World& world) {
    auto* object = world.CreateObject("Confetti");
    object->transform()->SetPosition({0.0f, 3.2f, 0.0f});
    auto* s = object->AddComponent<ParticleSystem>();
    s->main.duration = 3.0f;
    s->main.looping = false;
    // In world space a particle's position.y is its height in the scene, which the test compares
    // directly with the floor at 0.
    s->main.simulationSpace = SimulationSpace::World;
    s->main.startLifetime = 10.0f;
    s->main.startSpeed = MinMax(0.3f, 1.2f);
    s->main.startSize = MinMax(0.12f, 0.2f);
    s->main.startColor = MinMaxGradient::RandomColor(Palette({{1.0f, 0.55f, 0.7f},
                                                              {0.5f, 0.9f, 0.75f},
                                                              {1.0f, 0.9f, 0.45f},
                                                              {0.7f, 0.6f, 1.0f},
                                                              {0.5f, 0.8f, 1.0f}}));
    s->main.gravityModifier = 0.2f;
    s->emission.rateOverTime = 0.0f;
    s->emission.bursts = {{0.0f, 140}};
    s->shape.type = ParticleShapeType::Box;
    s->shape.boxSize = {3.6f, 0.4f, 2.0f};
    s->shape.randomDirection = 1.0f;
    s->rotationOverLifetime.enabled = true;
    // The range spans zero, so pieces turn in either direction.
    s->rotationOverLifetime.angularVelocity = MinMax(-360.0f, 360.0f);
    s->rendering.mode = ParticleRenderMode::Mesh;
    // A flat flake, scaled by the start size: at 0.2 it measures 0.2 x 0.12 x 0.006.
    s->rendering.mesh = MeshFactory::Box({1.0f, 0.6f, 0.03f});
    // A piece hitting at 2 downwards and 1 along the floor leaves at 0.4 upwards and 0.4 along it.
    LandOnFloor(*s, 0.2f, 0.6f, 0.1f);
    return s;
}

ParticleSystem* Glitter(World& world) {
    auto* object = world.CreateObject("Glitter");
    object->transform()->SetPosition({0.0f, 2.6f, 0.0f});
    auto* s = object->AddComponent<ParticleSystem>();
    s->main.duration = 3.0f;
    s->main.simulationSpace = SimulationSpace::World;
    s->main.startLifetime = 6.0f;
    s->main.startSpeed = MinMax(0.1f, 0.5f);
    s->main.startSize = MinMax(0.04f, 0.09f);
    s->main.startColor =
        MinMaxGradient::RandomColor(Palette({{1.0f, 0.75f, 0.2f}, {1.0f, 0.95f, 0.7f}, {1.0f, 0.45f, 0.7f}}));
    s->main.gravityModifier = 0.35f;
    // Unlike the confetti, glitter keeps coming at 200 a second after its opening burst, so it has
    // to be stopped before it can be cleared for good.
    s->emission.rateOverTime = 200.0f;
    s->emission.bursts = {{0.0f, 300}};
    s->shape.type = ParticleShapeType::Box;
    s->shape.boxSize = {3.0f, 0.3f, 1.6f};
    s->shape.randomDirection = 1.0f;
    // A hit keeps 0.15 of the speed both into the floor and along it, so glitter comes to rest
    // almost where it lands.
    LandOnFloor(*s, 0.15f, 0.85f, 0.5f);
    return s;
}

// Twinkles over the settled glitter: additive dots that swell and fade.
ParticleSystem* Sparkles(World& world) {
    auto* object = world.CreateObject("Sparkles");
    // Slightly above the floor's top at y = 0. These dots have no speed and no collision, so they
    // stay where they are born.
    object->transform()->SetPosition({0.0f, 0.08f, 0.0f});
    auto* s = object->AddComponent<ParticleSystem>();
    s->main.duration = 1.0f;
    s->main.prewarm = true;
    s->main.startLifetime = MinMax(0.4f, 0.8f);
    s->main.startSpeed = 0.0f;
    s->main.startSize = MinMax(0.12f, 0.25f);
    s->main.startColor = glm::vec4(1.0f, 0.85f, 0.5f, 0.7f);
    s->emission.rateOverTime = 60.0f;
    s->shape.type = ParticleShapeType::Box;
    s->shape.boxSize = {3.0f, 0.05f, 1.6f};
    s->sizeOverLifetime.enabled = true;
    // Multiplies the start size over the life: a 0.2 dot living 0.5 s grows from nothing to 0.2 at
    // 0.2 s, then shrinks to nothing, so none pops in or out.
    s->sizeOverLifetime.size = Curve::Smooth({{0.0f, 0.0f}, {0.4f, 1.0f}, {1.0f, 0.0f}});
    s->rendering.blend = ParticleBlendMode::Additive;
    return s;
}

class ParticleSample : public fe::testing::OffscreenFixture {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that the base already works with this size instead of
        // its default.
        size = {360, 640};
        OffscreenFixture::SetUp();
        system->pipeline.antialiasing = true;
        camera->fieldOfView = 50.0f;
        camera->backgroundColor = {0.98f, 0.9f, 0.93f, 1.0f};
        camera->transform()->SetPosition({0.0f, 3.0f, 6.5f});
        // Looks from the camera's own position towards a point 0.6 above the floor's centre. The
        // direction is normalized because quatLookAtRH expects a unit vector.
        camera->transform()->SetRotation(glm::quatLookAtRH(
            glm::normalize(glm::vec3(0, 0.6f, 0) - glm::vec3(0, 3, 6.5f)), glm::vec3(0, 1, 0)));
        auto* sun = world->CreateObject("Sun");
        sun->transform()->SetRotation(
            glm::quatLookAtRH(glm::normalize(glm::vec3(-0.3f, -1.0f, -0.5f)), {0, 1, 0}));
        sun->AddComponent<DirectionalLight>()->intensity = 0.7f;
        auto floor = Material::Create("lit");
        floor->SetColor({0.42f, 0.5f, 0.68f, 1.0f});
        auto* plane = world->CreateObject("Floor");
        // The box is 0.1 thick, so centring it at -0.05 puts its top at y = 0, level with the
        // plane the particles land on.
        plane->transform()->SetPosition({0.0f, -0.05f, 0.0f});
        plane->AddComponent<MeshRenderer>(MeshFactory::Box({9.0f, 0.1f, 9.0f}), floor);
    }
};

TEST_F(ParticleSample, ConfettiAndGlitterFallAndSettleOnAPlane) {
    ParticleSystem* confetti = Confetti(*world);
    ParticleSystem* glitter = Glitter(*world);
    ParticleSystem* sparkles = Sparkles(*world);
    confetti->Play();
    glitter->Play();
    sparkles->Play();
    std::vector<std::uint8_t> px;
    // Each render also moves the simulation on; the earlier pictures are overwritten and the last
    // one is kept.
    for (int frame = 0; frame < 110; ++frame)
        px = Render();

    // FromPixels takes the bottom row first, while Read returns the top row first, the order the
    // PNG writer is given.
    auto texture = Texture::FromPixels(size.x, size.y, px);
    std::string error;
    ASSERT_TRUE(Png::Write("/tmp/particles.png", *TextureImage::Read(*texture), error)) << error;

    // Most confetti has come down and rests on the floor, not under it.
    int landed = 0;
    // The margin of 0.01 below the floor allows for small errors at contact. A piece under 0.05
    // counts as landed, the comparison adding 0 or 1.
    for (const Particle& p : confetti->Particles()) {
        EXPECT_GE(p.position.y, -0.01f);
        landed += p.position.y < 0.05f;
    }
    EXPECT_GT(landed, confetti->ParticleCount() / 2);

    // And they show: clearing them changes a good part of the picture.
    for (ParticleSystem* s : {confetti, glitter, sparkles}) {
        // Stop comes before Clear because glitter and sparkles still emit, and the next render
        // would otherwise bring new particles into the empty picture.
        s->Stop();
        s->Clear();
    }
    auto empty = Render();
    int changed = 0;
    // Steps through RGBA pixels and compares red and green. Changes of 20 and 15 add up to 35 and
    // count; 10 and 15 do not.
    for (std::size_t i = 0; i < px.size(); i += 4)
        changed += std::abs(px[i] - empty[i]) + std::abs(px[i + 1] - empty[i + 1]) > 30;
    // One fiftieth of 360 x 640 is 4608 pixels.
    EXPECT_GT(changed, size.x * size.y / 50);
}

} // namespace
