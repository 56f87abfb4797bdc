/*
 * Keeps the light listed with the render system while it is enabled and derives the lighting
 * vector from its transform.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace fe {

glm::vec3 DirectionalLight::TowardsLight() const {
    // Forward is the way the light travels: shining along (0, -1, 0) gives (0, 1, 0).
    return -transform()->Forward();
}

void DirectionalLight::OnEnable() {
    gameObject()->OwnerWorld().Service<RenderSystem>().Add(this);
}

void DirectionalLight::OnDisable() {
    if (auto* system = gameObject()->OwnerWorld().FindService<RenderSystem>()) system->Remove(this);
}

} // namespace fe
