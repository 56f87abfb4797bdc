#include "engine/render/ParticleDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScreenBounds.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace fe {

void ParticleDrawList::Build(const RenderingData& data, LayerMask mask) {
    systems.clear();
    vertices.clear();
    instances.clear();
    batches.clear();
    sortScratch_.clear();
    for (ParticleSystem* system : data.visibleParticles)
        if (mask.Contains(system->gameObject()->Layer()) && system->ParticleCount() > 0)
            sortScratch_.emplace_back(system,
                                      glm::length(system->transform()->Position() - data.cameraPosition));
    std::stable_sort(sortScratch_.begin(), sortScratch_.end(), [](const auto& a, const auto& b) {
        int sa = a.first->rendering.sortingOrder, sb = b.first->rendering.sortingOrder;
        if (sa != sb) return sa < sb;
        return a.second > b.second;
    });
    for (const auto& [system, distance] : sortScratch_)
        Append(*system, data);
}

void ParticleDrawList::Append(const ParticleSystem& system, const RenderingData& data) {
    systems.push_back(&system);
    const ParticleRendering& r = system.rendering;
    ParticleBatch batch;
    batch.blend = r.blend;
    if (r.material) batch.tint = r.material->Color();
    // A mesh system without its mesh still shows, as dots.
    if (r.mode == ParticleRenderMode::Mesh && r.mesh) {
        batch.mode = ParticleRenderMode::Mesh;
        batch.texture = r.texture;
        batch.first = static_cast<std::uint32_t>(instances.size());
        system.BuildMeshInstances(data.view, instances);
        batch.mesh = MeshFor(system, data, batch.first);
        batch.count = static_cast<std::uint32_t>(instances.size()) - batch.first;
    } else {
        batch.texture = r.texture ? r.texture : ParticleSprite::SoftDot();
        batch.first = static_cast<std::uint32_t>(QuadCount());
        system.BuildBillboards(data.view, vertices);
        batch.count = static_cast<std::uint32_t>(QuadCount()) - batch.first;
    }
    if (batch.count == 0) return;
    // Neighbours that draw alike go out in one call; their quads and instances are already adjacent.
    if (!batches.empty()) {
        ParticleBatch& last = batches.back();
        if (last.mode == batch.mode && last.blend == batch.blend && last.texture == batch.texture &&
            last.mesh == batch.mesh && last.tint == batch.tint && last.first + last.count == batch.first) {
            last.count += batch.count;
            return;
        }
    }
    batches.push_back(std::move(batch));
}

// The coarse mesh when even the largest of the system's particles (just appended) is small.
const std::shared_ptr<Mesh>& ParticleDrawList::MeshFor(const ParticleSystem& system,
                                                       const RenderingData& data,
                                                       std::uint32_t firstInstance) const {
    const ParticleRendering& r = system.rendering;
    if (!r.farMesh) return r.mesh;
    float largest = 0.0f;
    for (std::size_t i = firstInstance; i < instances.size(); ++i) {
        const glm::mat4& m = instances[i].model;
        float radius = 0.5f * glm::length(glm::vec3(m[0])); // the mesh is about one unit across
        float distance = glm::length(glm::vec3(m[3]) - data.cameraPosition);
        largest = std::max(largest, ScreenBounds::PixelsAcross(data, radius, distance));
    }
    return largest < r.farBelowPixels ? r.farMesh : r.mesh;
}

} // namespace fe
