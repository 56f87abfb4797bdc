#pragma once
// The world's particle systems: steps every active one once a frame in the animation phase (after
// routines and delayed calls, so a system played by game code this frame already moves) and lists the
// ones with something to draw. A renderer draws each visible system of a camera's layers after the
// opaque scene, depth-tested without depth writes, with its blend mode: billboard quads or instanced
// meshes, transparent systems by sorting order then distance.

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <cstdint>
#include <vector>

namespace fe {

class ParticleSystem;

class ParticleService : public WorldService {
public:
    explicit ParticleService(World& world);
    ~ParticleService() override;
    ParticleService(const ParticleService&) = delete;
    ParticleService& operator=(const ParticleService&) = delete;

    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);

    // Systems on active objects that have live particles, in creation order.
    std::vector<ParticleSystem*> Visible() const;

    // A seed for a new system's generator: derived from the world's generator, so seeded runs repeat.
    std::uint32_t NextSeed();

private:
    void Step(float dt);

    World& world_;
    int hook_ = 0;
    RandomGenerator seeds_;
    std::vector<Ref<ParticleSystem>> systems_;
};

} // namespace fe
