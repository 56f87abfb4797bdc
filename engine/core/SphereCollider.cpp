/*
 * Places the sphere in world space through its transform and solves the ray against it by the
 * closest point on the ray's line.
 */
#include "engine/core/SphereCollider.h"

#include "engine/core/Transform.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace fe {

glm::vec3 SphereCollider::WorldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    // Absolute values keep the radius positive under mirrored scales: (-3, 1, 2) with radius 0.5
    // gives 1.5.
    glm::vec3 scale = glm::abs(transform()->LossyScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> SphereCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance) const {
    if (!IsActiveAndEnabled()) return std::nullopt;
    glm::vec3 toCenter = WorldCenter() - origin;
    float r = WorldRadius();
    float along = glm::dot(toCenter, direction);
    // Squared distance from the centre to the line, by Pythagoras; this holds only for a unit
    // direction. A centre 5 ahead with radius 1 gives 0, so half is 1 and the hit is at 4.
    float missBy2 = glm::dot(toCenter, toCenter) - along * along;
    if (missBy2 > r * r) return std::nullopt;
    float half = std::sqrt(r * r - missBy2);
    float enter = along - half, leave = along + half;
    if (leave < 0.0f) return std::nullopt; // behind the ray
    float hit = std::max(enter, 0.0f);
    if (hit > maxDistance) return std::nullopt;
    return hit;
}

} // namespace fe
