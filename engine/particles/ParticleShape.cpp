/*
 * Picks where a particle is born and which way it heads, in the shape's own space. Sample chooses
 * a point by shape type, turns it, offsets it, and finally blends in a random direction. The draws
 * come from the caller's generator, and their number depends on the shape and settings.
 */
#include "engine/particles/ParticleShape.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace fe {

namespace {

// A uniform radius inside the ring [radius * (1 - thickness), radius] of a disc (power 2) or ball (power 3).
float RingRadius(RandomGenerator& rng, float radius, float thickness, float power) {
    // Area grows with the square of the radius and volume with the cube, so the draw is made in
    // that power and the root taken; a plain radius would crowd the centre. Radius 2, thickness
    // 0.5 and power 2 give inner 0.25, and a draw of 0.5 lands at 2 * sqrt(0.625), about 1.58.
    // Thickness 0 puts everything on the rim.
    float inner = std::pow(1.0f - std::clamp(thickness, 0.0f, 1.0f), power);
    return radius * std::pow(inner + (1.0f - inner) * rng.Value(), 1.0f / power);
}

EmitPoint SampleDiscLike(const ParticleShape& s, RandomGenerator& rng, bool cone) {
    float phi = rng.Range(0.0f, glm::two_pi<float>());
    glm::vec3 radial(std::cos(phi), std::sin(phi), 0.0f);
    float r = RingRadius(rng, s.radius, s.radiusThickness, 2.0f);
    EmitPoint p{radial * r, radial};
    if (!cone) return p;
    const glm::vec3 axis(0.0f, 0.0f, -1.0f);
    float spread = glm::radians(std::clamp(s.angle, 0.0f, 90.0f));
    if (s.radius > 0.0f) {
        // The further out on the base, the more the particle leans out, up to the rim angle.
        float lean = spread * (r / s.radius);
        p.direction = std::cos(lean) * axis + std::sin(lean) * radial;
    } else {
        // With no base to measure the lean from, r / radius would be 0 / 0. A uniform cosine
        // spreads directions evenly over the cone's solid angle.
        float cosTheta = rng.Range(std::cos(spread), 1.0f);
        float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        p.direction = cosTheta * axis + sinTheta * radial;
    }
    return p;
}

} // namespace

glm::vec3 ParticleShape::RandomDirection(RandomGenerator& rng) {
    // Equal slices of z cover equal areas of a sphere, so a uniform z with a uniform angle favours
    // no direction.
    float z = rng.Range(-1.0f, 1.0f);
    float phi = rng.Range(0.0f, glm::two_pi<float>());
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

EmitPoint ParticleShape::Sample(RandomGenerator& rng) const {
    EmitPoint p;
    if (enabled) {
        switch (type) {
        case ParticleShapeType::Cone:
            p = SampleDiscLike(*this, rng, true);
            break;
        case ParticleShapeType::Circle:
            p = SampleDiscLike(*this, rng, false);
            break;
        case ParticleShapeType::Sphere:
            p.direction = RandomDirection(rng);
            p.position = p.direction * RingRadius(rng, radius, radiusThickness, 3.0f);
            break;
        case ParticleShapeType::Box:
            p.position =
                glm::vec3(rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)) * boxSize;
            break;
        }
        // Turned before the offset is added, so the shape spins about its own origin.
        if (rotation != glm::vec3(0.0f)) {
            glm::quat q = Transform::FromEuler(rotation);
            p.position = q * p.position;
            p.direction = q * p.direction;
        }
        p.position += position;
    }
    // Applies even when the shape is disabled.
    if (randomDirection > 0.0f) {
        glm::vec3 mixed =
            p.direction + (RandomDirection(rng) - p.direction) * std::min(randomDirection, 1.0f);
        float length = glm::length(mixed);
        // Opposite directions mixed half and half cancel out, leaving nothing to normalise, so a
        // fresh direction is drawn.
        p.direction = length > 1e-6f ? mixed / length : RandomDirection(rng);
    }
    return p;
}

} // namespace fe
