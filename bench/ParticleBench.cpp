// Frame cost of a busy particle system: 10,000 glitter particles falling onto a collider, stepped and
// turned into sorted camera-facing quads, as the cake's glitter does at its peak.
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace fe;

namespace {

ParticleSystem* Glitter(World& world, int count, bool collide) {
    auto* system = world.CreateObject("glitter")->AddComponent<ParticleSystem>();
    system->main.maxParticles = count;
    // At 1/60 s a step, 1000 s is 60,000 steps, so the particle count does not fall from ageing
    // before then.
    system->main.startLifetime = 1000.0f;
    system->main.duration = 1000.0f;
    system->main.startSpeed = MinMax(0.5f, 2.0f);
    system->main.startSize = MinMax(0.02f, 0.05f);
    system->main.gravityModifier = 0.3f;
    system->main.simulationSpace = SimulationSpace::World;
    system->shape.type = ParticleShapeType::Sphere;
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = Curve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    // No steady emission: one burst at time zero asks for the full count, which is also the
    // particle limit.
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {ParticleBurst{0.0f, count}};
    if (collide) {
        system->collision.enabled = true;
        system->collision.dampen = 0.4f;
        system->collision.planes = {CollisionPlane{{0, -1, 0}, {0, 1, 0}}};
        system->collision.spheres = {CollisionSphere{{0, -0.5f, 0}, 0.6f}};
    }
    // The step after Play lets the time-zero burst happen here, outside the callers' timed loops.
    system->Play();
    world.Step(1.0f / 60.0f);
    return system;
}

// The first argument is the particle count, the second turns the plane and sphere collision on, so
// the two runs differ only by the collision work.
void BM_StepParticles(benchmark::State& state) {
    World world{WorldSettings{{}, 1u}};
    ParticleSystem* system = Glitter(world, static_cast<int>(state.range(0)), state.range(1) != 0);
    // Steps the system itself and not the world, which keeps the rest of a world step out of the
    // timing.
    for (auto _ : state)
        system->Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * system->ParticleCount());
}
BENCHMARK(BM_StepParticles)->Args({10000, 0})->Args({10000, 1});

void BM_BuildBillboards(benchmark::State& state) {
    World world{WorldSettings{{}, 1u}};
    ParticleSystem* system = Glitter(world, 10000, false);
    // Argument 1 measures alpha blending and 0 additive, over the same particles and view.
    system->rendering.blend = state.range(0) ? ParticleBlendMode::Alpha : ParticleBlendMode::Additive;
    glm::mat4 view = glm::lookAt(glm::vec3(0, 2, 5), glm::vec3(0), glm::vec3(0, 1, 0));
    std::vector<ParticleVertex> vertices;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so after the first pass the loop measures building
        // the quads and not growing the buffer.
        vertices.clear();
        system->BuildBillboards(view, vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * system->ParticleCount());
}
BENCHMARK(BM_BuildBillboards)->Arg(1)->Arg(0);

} // namespace
