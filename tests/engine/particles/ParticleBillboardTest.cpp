#include "ParticleFixture.h"

#include "engine/render/MeshFactory.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleDrawList.h"
#include "engine/render/ParticleOverlay.h"
#include "engine/render/RenderingData.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

using namespace fe;
using fe::testing::ParticleFixture;

namespace {

struct BillboardFixture : ParticleFixture {
    // Camera at (4, 3, 6) looking at the origin; particles spread through a box around it.
    glm::mat4 view = glm::lookAt(glm::vec3(4, 3, 6), glm::vec3(0), glm::vec3(0, 1, 0));

    ParticleSystem* Spread(ParticleBlendMode blend) {
        ParticleSystem* system = Make();
        system->shape.type = ParticleShapeType::Box;
        system->shape.boxSize = glm::vec3(4.0f);
        system->main.startSize = MinMax(0.2f, 0.6f);
        system->main.startRotation = MinMax(0.0f, 360.0f);
        system->main.startLifetime = 2.0f;
        system->rendering.blend = blend;
        system->emission.bursts = {ParticleBurst{0.0f, 64}};
        system->Play();
        Run(0.5f);
        return system;
    }
    float ViewZ(const glm::vec3& p) const { return (view * glm::vec4(p, 1.0f)).z; }
};

TEST_F(BillboardFixture, QuadsFaceTheCameraWithTheParticleSizeAndSortBackToFrontInAlphaMode) {
    ParticleSystem* system = Spread(ParticleBlendMode::Alpha);
    system->transform()->SetPosition({0.5f, 0.0f, -1.0f});
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = Curve::Linear(0.0f, 1.0f, 1.0f, 0.5f); // at age 0.25 of life: x0.875
    std::vector<ParticleVertex> quads;
    system->BuildBillboards(view, quads);
    ASSERT_EQ(quads.size(), 64u * 4);

    std::vector<float> sizes;
    for (const Particle& p : system->Particles())
        sizes.push_back(p.startSize * 0.875f);
    float previousDepth = -1e9f;
    for (std::size_t q = 0; q < 64; ++q) {
        const ParticleVertex* v = &quads[q * 4];
        // Flat in the view plane, square, and as wide as some particle's current size.
        for (int k = 1; k < 4; ++k)
            ASSERT_NEAR(ViewZ(v[k].position), ViewZ(v[0].position), 1e-4f);
        float edge = glm::length(v[1].position - v[0].position);
        ASSERT_NEAR(glm::length(v[2].position - v[1].position), edge, 1e-4f);
        ASSERT_NEAR(glm::dot(v[1].position - v[0].position, v[3].position - v[0].position), 0.0f, 1e-4f);
        bool matches =
            std::any_of(sizes.begin(), sizes.end(), [&](float s) { return std::abs(s - edge) < 1e-4f; });
        ASSERT_TRUE(matches) << "edge " << edge;
        EXPECT_EQ(v[0].uv, glm::vec2(0, 0));
        EXPECT_EQ(v[2].uv, glm::vec2(1, 1));
        // Back to front: the camera looks down -z, so depth grows towards the camera.
        float depth = ViewZ((v[0].position + v[2].position) * 0.5f);
        ASSERT_GE(depth, previousDepth - 1e-4f);
        previousDepth = depth;
    }

    // The centres are the particles' world positions (the system moved after they were born locally).
    glm::vec3 center = (quads[0].position + quads[2].position) * 0.5f;
    bool found = false;
    for (const Particle& p : system->Particles())
        found = found || glm::length(system->transform()->TransformPoint(p.position) - center) < 1e-4f;
    EXPECT_TRUE(found);
}

TEST_F(BillboardFixture, AdditiveKeepsParticleOrderAndColourFollowsTheLifetimeGradient) {
    ParticleSystem* system = Spread(ParticleBlendMode::Additive);
    system->main.startColor = glm::vec4(1.0f, 0.5f, 1.0f, 1.0f);
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = Gradient::Between({1, 1, 1, 1}, {1, 0, 1, 0});
    std::vector<ParticleVertex> quads;
    system->BuildBillboards(view, quads);
    ASSERT_EQ(quads.size(), 64u * 4);
    for (std::size_t i = 0; i < 64; ++i) {
        const Particle& p = system->Particles()[i];
        glm::vec3 center = system->transform()->TransformPoint(p.position);
        EXPECT_LT(glm::length((quads[i * 4].position + quads[i * 4 + 2].position) * 0.5f - center), 1e-4f);
        // Start colour as emitted (white: constant white is the default) times the gradient at age 0.25.
        EXPECT_LT(glm::length(quads[i * 4].color - p.startColor * glm::vec4(1, 0.75f, 1, 0.75f)), 1e-4f);
    }
}

TEST_F(BillboardFixture, MeshInstancesPlaceEachParticle) {
    ParticleSystem* system = Spread(ParticleBlendMode::Alpha);
    system->rendering.mode = ParticleRenderMode::Mesh;
    std::vector<ParticleInstance> instances;
    system->BuildMeshInstances(view, instances);
    ASSERT_EQ(instances.size(), 64u);
    for (const ParticleInstance& instance : instances) {
        glm::vec3 translation(instance.model[3]);
        bool found = false;
        for (const Particle& p : system->Particles())
            if (glm::length(system->transform()->TransformPoint(p.position) - translation) < 1e-4f)
                found = found || std::abs(glm::length(glm::vec3(instance.model[0])) - p.startSize) < 1e-4f;
        ASSERT_TRUE(found);
    }
}

TEST_F(ParticleFixture, OverlayQuadsLandOnTheScreenWithTheSpriteAndTheirSize) {
    // Coins on a results screen: a world unit is 100 pixels, the system's origin is the screen centre.
    ParticleSystem* system = Make();
    system->transform()->SetLocalScale(glm::vec3(2.0f)); // local simulation: quads grow with the object
    system->shape.enabled = false;
    system->main.startSize = 0.5f;
    system->main.startRotation = 90.0f;
    system->rendering.texture = std::make_shared<PixelImage>();
    system->emission.bursts = {ParticleBurst{0.0f, 3}};
    system->Play();
    Run(0.1f);
    glm::mat4 toScreen = glm::translate(glm::mat4(1.0f), {540.0f, 960.0f, 0.0f}) *
                         glm::scale(glm::mat4(1.0f), {100.0f, 100.0f, 0.0f});
    OverlayDrawList list;
    list.vertices.resize(5); // something already drawn before it
    list.indices.resize(9);
    ParticleOverlay::AppendQuads(*system, toScreen, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const OverlayCommand& command = list.commands[0];
    EXPECT_EQ(command.image, system->rendering.texture);
    EXPECT_EQ(command.firstIndex, 9u);
    ASSERT_EQ(command.indexCount, 18u);
    ASSERT_EQ(list.vertices.size(), 5u + 12u);
    EXPECT_EQ(list.indices[9], 5u);
    // A 100-pixel square (0.5 x scale 2 x 100 px) around the centre, turned a quarter.
    const OverlayVertex* v = &list.vertices[5];
    glm::vec2 center = (v[0].position + v[2].position) * 0.5f;
    EXPECT_NEAR(center.x, 540.0f, 1e-3f);
    EXPECT_NEAR(center.y, 960.0f, 1e-3f);
    EXPECT_NEAR(glm::length(v[1].position - v[0].position), 100.0f, 1e-3f);
    EXPECT_NEAR(v[1].position.y - v[0].position.y, 100.0f, 1e-3f);
}

} // namespace

TEST_F(ParticleFixture, AMeshSystemDrawsItsFarMeshWhileEvenItsLargestParticleIsSmall) {
    auto near = MeshFactory::Sphere(0.5f, 32, 16), far = MeshFactory::Sphere(0.5f, 8, 4);
    ParticleSystem* system = Make();
    system->shape.enabled = false;               // all at the origin
    system->main.startSize = MinMax(0.1f, 1.0f); // the largest sets the size, not a typical one
    system->emission.bursts = {ParticleBurst{0.0f, 16}};
    system->rendering.mode = ParticleRenderMode::Mesh;
    system->rendering.mesh = near;
    system->rendering.farMesh = far;
    system->rendering.farBelowPixels = 100.0f;
    system->Play();
    Run(0.1f);
    float largest = 0.0f;
    for (const Particle& p : system->Particles())
        largest = std::max(largest, p.startSize);

    RenderingData data;
    data.cameraTargetDescriptor = {.width = 540, .height = 960};
    // 90 degrees of view: something one unit wide d away spans 480 / d pixels.
    data.projection = glm::perspective(glm::radians(90.0f), 540.0f / 960.0f, 0.1f, 100.0f);
    data.visibleParticles = {system};
    ParticleDrawList list;
    auto drawnAt = [&](float pixelsOfTheLargest) {
        data.cameraPosition = {0.0f, 0.0f, 480.0f * largest / pixelsOfTheLargest};
        data.view = glm::lookAt(data.cameraPosition, glm::vec3(0.0f), glm::vec3(0, 1, 0));
        list.Build(data, LayerMask::Everything());
        return list.batches.empty() ? nullptr : list.batches.front().mesh.get();
    };
    EXPECT_EQ(drawnAt(120.0f), near.get());
    EXPECT_EQ(drawnAt(80.0f), far.get());
    system->rendering.farMesh = nullptr; // no stand-in: the one mesh at any size
    EXPECT_EQ(drawnAt(10.0f), near.get());
}
