#pragma once
// Where particles are born and which way they start moving, in the emitting system's local space.
// Cones and boxes emit along the local forward axis (-z, like the transform's Forward); a circle lies in
// the local xy plane and emits outward within it; a sphere emits outward in all directions.

#include "engine/core/Random.h"

#include <glm/vec3.hpp>

namespace fe {

enum class ParticleShapeType { Cone, Sphere, Box, Circle };

struct EmitPoint {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f}; // unit length
};

struct ParticleShape {
    // Off: every particle starts at the origin moving forward.
    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25.0f; // cone: half-angle of the spread at the rim, degrees
    float radius = 1.0f; // cone base, sphere, circle
    float radiusThickness =
        1.0f;                 // fraction of the radius that emits, from the rim in: 0 rim only, 1 all of it
    glm::vec3 boxSize{1.0f};  // box: full extents
    glm::vec3 position{0.0f}; // offset of the shape in the system's space
    glm::vec3 rotation{0.0f}; // Euler angles in degrees
    float randomDirection = 0.0f; // 0 the shape's direction, 1 a fully random one

    EmitPoint Sample(RandomGenerator& rng) const;
    // A uniformly distributed unit vector.
    static glm::vec3 RandomDirection(RandomGenerator& rng);
};

} // namespace fe
