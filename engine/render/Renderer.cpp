/*
 * Manages a renderer's material slots, its culling sphere and its registration with the world's
 * RenderSystem while enabled. materials_ and own_ run in parallel: own_[i] tells whether slot i
 * already holds a private copy, so both must change together.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace fe {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    // The function returns a reference, so the empty case needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // The new material is shared again, so the next GetMaterials call copies it afresh.
        own_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

Material* Renderer::GetMaterial() {
    auto all = GetMaterials();
    return all.empty() ? nullptr : all.front();
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> result;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Copies at most once per assigned material. Null slots stay null in the result, so its
        // indices match the submesh slots.
        if (materials_[i] && !own_[i]) {
            auto copy = std::make_shared<Material>(*materials_[i]);
            copy->name = materials_[i]->name + " (Instance)";
            materials_[i] = std::move(copy);
            own_[i] = true;
        }
        result.push_back(materials_[i].get());
    }
    return result;
}

glm::mat4 Renderer::LocalToWorld() const {
    return transform()->LocalToWorld();
}

glm::vec4 Renderer::WorldBoundingSphere() const {
    const Mesh* mesh = RenderMesh();
    // Without a mesh the sphere shrinks to a point at the object's position.
    if (!mesh) return glm::vec4(transform()->Position(), 0.0f);
    const Bounds& b = mesh->LocalBounds();
    glm::mat4 m = LocalToWorld();
    glm::vec3 centre = glm::vec3(m * glm::vec4(b.Center(), 1.0f));
    // The longest axis scale keeps the sphere large enough under uneven scaling: half-diagonal 2
    // with scales 1, 2 and 3 gives radius 6.
    float scale =
        std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    return glm::vec4(centre, glm::length(b.Extents()) * scale);
}

int Renderer::Layer() const {
    return gameObject()->Layer();
}

void Renderer::OnEnable() {
    gameObject()->OwnerWorld().Service<RenderSystem>().Add(this);
}

void Renderer::OnDisable() {
    if (auto* system = gameObject()->OwnerWorld().FindService<RenderSystem>()) system->Remove(this);
}

} // namespace fe
