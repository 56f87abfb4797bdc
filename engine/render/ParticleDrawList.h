#pragma once
// The particles one camera draws for a layer mask, ready for a backend: systems in drawing order
// (sorting order, then far to near), their quads in one vertex array and their mesh placements in one
// instance array, cut into batches that share a blend mode, texture, mesh and material tint. Both
// backends build it, so the GL image and the recorded order agree. Kept between frames to reuse its
// memory.

#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleVertex.h"
#include "engine/render/LayerMask.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace fe {

class Mesh;
class ParticleSystem;
struct PixelImage;
struct RenderingData;

struct ParticleBatch {
    ParticleRenderMode mode = ParticleRenderMode::Billboard;
    ParticleBlendMode blend = ParticleBlendMode::Alpha;
    std::shared_ptr<const PixelImage> texture; // billboards: never null; meshes: null draws untextured
    std::shared_ptr<Mesh> mesh;                // mesh mode only
    glm::vec4 tint{1.0f};                      // the systems' material colour
    std::uint32_t first = 0;                   // first quad (billboards) or instance (meshes)
    std::uint32_t count = 0;
};

class ParticleDrawList {
public:
    void Build(const RenderingData& data, LayerMask mask);

    std::vector<const ParticleSystem*> systems; // drawn, in order
    std::vector<ParticleVertex> vertices;       // four per quad
    std::vector<ParticleInstance> instances;
    std::vector<ParticleBatch> batches;

    std::size_t QuadCount() const { return vertices.size() / 4; }
    bool Empty() const { return batches.empty(); }

private:
    void Append(const ParticleSystem& system, const RenderingData& data);
    const std::shared_ptr<Mesh>& MeshFor(const ParticleSystem& system, const RenderingData& data,
                                         std::uint32_t firstInstance) const;

    std::vector<std::pair<const ParticleSystem*, float>> sortScratch_;
};

} // namespace fe
