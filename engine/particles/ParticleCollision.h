#pragma once
// Particles hitting planes (solid below), spheres (solid inside), round discs (a landing of limited size)
// and upright cylinders or frustums (solid inside, capped). A hit keeps `bounce` of the speed into the
// surface (reflected) and then loses `dampen` of the remaining speed, so animating `dampen` up to 1 makes
// bouncing glitter settle and rest on a surface. Colliders may follow a transform (scaled uniformly).

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

#include <vector>

namespace fe {

struct CollisionPlane {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // When set, point and normal are in this transform's local space; otherwise in world space.
    Ref<Transform> attachedTo{};
};

struct CollisionSphere {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    Ref<Transform> attachedTo{};
};

// A plane cut to a round landing: solid for `thickness` under its face, within `radius` of its centre.
// Particles beyond the rim fall past it, as they would past the edge of a cake.
struct CollisionDisc {
    glm::vec3 center{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float radius = 0.5f;
    float thickness = 0.1f;
    Ref<Transform> attachedTo{};
};

// A solid drum standing on `base` along +y for `height`, `bottomRadius` wide at the base and `topRadius`
// at the top (a frustum when they differ), with flat caps.
struct CollisionCylinder {
    glm::vec3 base{0.0f};
    float height = 1.0f;
    float bottomRadius = 0.5f;
    float topRadius = 0.5f;
    Ref<Transform> attachedTo{};
};

struct ParticleCollision {
    bool enabled = false;
    std::vector<CollisionPlane> planes;
    std::vector<CollisionSphere> spheres;
    std::vector<CollisionDisc> discs;
    std::vector<CollisionCylinder> cylinders;
    float dampen = 0.0f;      // 0..1: fraction of speed lost at each hit; settable while playing
    float bounce = 1.0f;      // fraction of the speed into the surface that comes back out
    float radiusScale = 0.5f; // a particle's collision radius as a fraction of its size
};

} // namespace fe
