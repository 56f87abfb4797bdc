#include "engine/render/DrawQueue.h"

#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"

#include <algorithm>

namespace fe {

std::vector<DrawItem> DrawQueue::Collect(const RenderingData& data, LayerMask mask, QueueRange queues,
                                         SortCriteria sort) {
    std::vector<DrawItem> items;
    for (Renderer* r : data.visibleRenderers) {
        if (!mask.Contains(r->Layer())) continue;
        const auto& materials = r->SharedMaterials();
        if (materials.empty()) continue;
        glm::vec4 sphere = r->WorldBoundingSphere();
        float distance = glm::length(glm::vec3(sphere) - data.cameraPosition);
        const Mesh* mesh = r->MeshAt(ScreenBounds::PixelsAcross(data, sphere.w, distance));
        if (!mesh) continue;
        glm::mat4 model = r->LocalToWorld();
        // The camera inside its bounds: an enclosure (a sky dome, a room, a long counter up close)
        // seen from within. Its centre says nothing of how far its surfaces are; its far side
        // places it among the rest (behind what stands inside, before what lies beyond).
        float nearness = distance < sphere.w ? distance + sphere.w : distance;
        for (std::size_t s = 0; s < mesh->SubMeshes().size(); ++s) {
            Material* material = materials[std::min(s, materials.size() - 1)].get();
            if (!material) continue;
            bool transparent = material->state.IsTransparent();
            if ((queues == QueueRange::Opaque && transparent) ||
                (queues == QueueRange::Transparent && !transparent))
                continue;
            items.push_back(
                {r, mesh, static_cast<int>(s), material, model, distance, nearness, Mirrored(model)});
        }
    }
    auto byQueue = [](const DrawItem& a, const DrawItem& b) {
        return a.material->state.queue < b.material->state.queue;
    };
    if (sort == SortCriteria::CommonTransparent) {
        std::stable_sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) {
            if (a.material->state.queue != b.material->state.queue) return byQueue(a, b);
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            return a.distance > b.distance;
        });
    } else {
        // Front to back, so the depth test rejects hidden fragments before they are shaded: on a
        // software rasteriser shading costs far more than switching shaders.
        std::stable_sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) {
            if (a.material->state.queue != b.material->state.queue) return byQueue(a, b);
            if (a.material->state.IsTransparent()) return a.distance > b.distance;
            if (a.nearness != b.nearness) return a.nearness < b.nearness;
            if (a.material->ShaderProgram() != b.material->ShaderProgram())
                return a.material->ShaderProgram() < b.material->ShaderProgram();
            return a.material < b.material;
        });
    }
    return items;
}

bool DrawQueue::Mirrored(const glm::mat4& model) {
    // A negative determinant means the model flips handedness, which reverses triangle winding.
    // Scale (-1, 1, 1) gives -1 and counts as mirrored; (-1, -1, 1) gives 1 and is just a
    // rotation.
    return glm::determinant(glm::mat3(model)) < 0.0f;
}

} // namespace fe
