#include "engine/particles/ParticleColliders.h"

#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace fe {

namespace {

glm::mat4 PlacementOf(const Ref<Transform>& attachedTo, const glm::mat4& worldToSimulation) {
    return attachedTo ? worldToSimulation * attachedTo->LocalToWorld() : worldToSimulation;
}

// How much a matrix scales lengths, on average (exact for uniform scale).
float UniformScaleOf(const glm::mat4& m) {
    return std::cbrt(std::abs(glm::determinant(glm::mat3(m))));
}

} // namespace

void ParticleColliders::Prepare(const ParticleCollision& settings, const glm::mat4& worldToSimulation) {
    planes_.clear();
    spheres_.clear();
    dampen_ = std::clamp(settings.dampen, 0.0f, 1.0f);
    bounce_ = std::max(settings.bounce, 0.0f);
    if (!settings.enabled) return;
    for (const CollisionPlane& p : settings.planes) {
        glm::mat4 m = PlacementOf(p.attachedTo, worldToSimulation);
        glm::vec3 n = glm::transpose(glm::inverse(glm::mat3(m))) * p.normal;
        float length = glm::length(n);
        if (length < 1e-8f) continue;
        planes_.push_back({glm::vec3(m * glm::vec4(p.point, 1.0f)), n / length});
    }
    for (const CollisionSphere& s : settings.spheres) {
        glm::mat4 m = PlacementOf(s.attachedTo, worldToSimulation);
        spheres_.push_back({glm::vec3(m * glm::vec4(s.center, 1.0f)), s.radius * UniformScaleOf(m)});
    }
}

ParticleColliders::Contact ParticleColliders::Measure(const Plane& plane, const glm::vec3& p, float radius) {
    return {glm::dot(p - plane.point, plane.normal) - radius, plane.normal};
}

ParticleColliders::Contact ParticleColliders::Measure(const Sphere& sphere, const glm::vec3& p,
                                                      float radius) {
    glm::vec3 offset = p - sphere.center;
    float distance = glm::length(offset);
    glm::vec3 normal = distance > 1e-6f ? offset / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    return {distance - sphere.radius - radius, normal};
}

void ParticleColliders::Resolve(Particle& particle, const glm::vec3& previous, const glm::vec3& gravity,
                                float radius, float dt) const {
    for (const Plane& plane : planes_)
        Collide(plane, particle, previous, gravity, radius, dt);
    for (const Sphere& sphere : spheres_)
        Collide(sphere, particle, previous, gravity, radius, dt);
}

template <class Collider>
void ParticleColliders::Collide(const Collider& collider, Particle& particle, const glm::vec3& previous,
                                const glm::vec3& gravity, float radius, float dt) const {
    Contact now = Measure(collider, particle.position, radius);
    if (now.distance >= 0.0f) return;
    Contact before = Measure(collider, previous, radius);
    if (before.distance > 0.0f) {
        // Crossed the surface during the step: bounce where it touched, spend the rest of the step leaving.
        float f = before.distance / (before.distance - now.distance);
        glm::vec3 touch = previous + (particle.position - previous) * f;
        float rest = (1.0f - f) * dt;
        glm::vec3 velocity = particle.velocity - gravity * rest; // as it was at the touch
        Reflect(velocity, Measure(collider, touch, radius).normal);
        particle.position = touch + (velocity + 0.5f * rest * gravity) * rest;
        particle.velocity = velocity + gravity * rest;
        now = Measure(collider, particle.position, radius);
        if (now.distance < 0.0f) particle.position -= now.normal * now.distance;
        return;
    }
    // Resting on it or born inside: push out to the surface.
    particle.position -= now.normal * now.distance;
    Reflect(particle.velocity, now.normal);
}

void ParticleColliders::Reflect(glm::vec3& velocity, const glm::vec3& normal) const {
    float into = glm::dot(velocity, normal);
    if (into >= 0.0f) return; // already leaving
    glm::vec3 along = velocity - into * normal;
    // A resting particle's sliding shrinks at every hit; stop it before it decays into slow denormals.
    if (glm::dot(along, along) < 1e-10f) along = glm::vec3(0.0f);
    velocity = (along - into * bounce_ * normal) * (1.0f - dampen_);
}

} // namespace fe
