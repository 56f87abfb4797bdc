/*
 * Registers the camera with the render system while it is enabled and converts points between
 * screen, viewport and world. Screen conversions go through viewport space, scaled by PixelSize,
 * so they follow the target texture or the screen, whichever the camera draws to. In all these
 * spaces z is the distance in front of the camera, not a depth buffer value, which is why the way
 * back to world space needs no clip planes.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fe {

Camera* Camera::Main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    auto* system = world->FindService<RenderSystem>();
    if (!system) return nullptr;
    Camera* best = nullptr;
    // The strict comparison keeps the first camera in the system's list when depths are equal.
    for (Camera* c : system->Cameras())
        if (!c->targetTexture && (!best || c->depth < best->depth)) best = c;
    return best;
}

void Camera::OnEnable() {
    gameObject()->OwnerWorld().Service<RenderSystem>().Add(this);
}

void Camera::OnDisable() {
    // The system is only looked up here, not requested as in OnEnable, and without one there is
    // nothing to leave.
    if (auto* system = gameObject()->OwnerWorld().FindService<RenderSystem>()) system->Remove(this);
}

glm::ivec2 Camera::PixelSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    if (auto* system = gameObject()->OwnerWorld().FindService<RenderSystem>()) return system->ScreenSize();
    return RenderSystem::ScreenSizeOf(gameObject()->OwnerWorld());
}

float Camera::Aspect() const {
    glm::vec2 size = PixelSize();
    // A target of zero height gives 1 instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // The camera's placement without scale: rotation and position only.
    glm::mat4 world = glm::mat4_cast(transform()->Rotation());
    world[3] = glm::vec4(transform()->Position(), 1.0f);
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // The camera looks down -z, so negating view z gives a positive distance in front and a
    // negative one behind.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // A point at distance z along the view axis through the viewport point.
    float tanHalf = glm::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // Undoes the projection by hand: at 60 degrees tanHalf is about 0.577, so with aspect 2 the
    // viewport point (1, 0.5, 10) has ndc (1, 0) and becomes (11.5, 0, -10) in view space.
    glm::vec3 view{ndc.x * tanHalf * Aspect() * viewport.z, ndc.y * tanHalf * viewport.z, -viewport.z};
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    glm::vec2 size = PixelSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    glm::vec2 size = PixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    glm::vec3 origin = transform()->Position();
    // Any positive distance gives the same direction; 1 is enough because the result is
    // normalized.
    glm::vec3 far = ScreenToWorldPoint({screen, 1.0f});
    return {origin, glm::normalize(far - origin)};
}

} // namespace fe
