#pragma once
// A small collider: a sphere on an object (centre in its local space, radius scaled by its largest
// world scale) that rays can hit, so a tap can find the 3D thing under the finger. A disabled
// collider, or one on an inactive object, is hit by nothing.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <optional>

namespace fe {

class SphereCollider : public Component {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;
    // Distance along the unit `direction` from `origin` to where the ray enters the sphere (0 when it
    // starts inside); none when it misses, when the hit lies beyond `maxDistance` or the collider is off.
    std::optional<float> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance = 1e9f) const;
};

} // namespace fe
