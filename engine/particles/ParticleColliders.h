#pragma once
// The colliders of one simulation step, moved into the space the particles live in, and the response
// of a particle that entered one: pushed out to the surface, its speed reflected and damped.

#include "engine/particles/ParticleCollision.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace fe {

struct Particle;

class ParticleColliders {
public:
    // worldToSimulation: identity for world space, the system's world-to-local matrix for local space.
    void Prepare(const ParticleCollision& settings, const glm::mat4& worldToSimulation);
    bool Empty() const { return planes_.empty() && spheres_.empty() && discs_.empty() && cylinders_.empty(); }
    // After a move of dt seconds from `previous` under `gravity`: a particle of the given radius that
    // entered a collider bounces off it at the moment of contact and flies the rest of the step from there.
    void Resolve(Particle& particle, const glm::vec3& previous, const glm::vec3& gravity, float radius,
                 float dt) const;

private:
    struct Plane {
        glm::vec3 point, normal;
    };
    struct Sphere {
        glm::vec3 center;
        float radius;
    };
    struct Disc {
        glm::vec3 center, normal;
        float radius, thickness;
    };
    struct Cylinder {
        glm::vec3 base, axis;
        float height, bottomRadius, topRadius;
    };
    // Signed distance of a particle's surface from a collider's surface and the outward normal there.
    struct Contact {
        float distance;
        glm::vec3 normal;
    };
    static Contact Measure(const Plane& plane, const glm::vec3& p, float radius);
    static Contact Measure(const Sphere& sphere, const glm::vec3& p, float radius);
    static Contact Measure(const Disc& disc, const glm::vec3& p, float radius);
    static Contact Measure(const Cylinder& cylinder, const glm::vec3& p, float radius);
    template <class Collider>
    void Collide(const Collider& collider, Particle& particle, const glm::vec3& previous,
                 const glm::vec3& gravity, float radius, float dt) const;
    void Reflect(glm::vec3& velocity, const glm::vec3& normal) const;

    std::vector<Plane> planes_;
    std::vector<Sphere> spheres_;
    std::vector<Disc> discs_;
    std::vector<Cylinder> cylinders_;
    float dampen_ = 0.0f;
    float bounce_ = 1.0f;
};

} // namespace fe
