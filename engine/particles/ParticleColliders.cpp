/*
 * Turns authored collision shapes into simulation-space ones and bounces particles off them.
 * Prepare rebuilds the four lists and the clamped bounce and dampen, so it has to run before
 * Resolve and again after a collider or setting changes. Resolve passes a particle through the
 * lists in turn; Collide asks the Measure overload of that shape for a signed distance and normal,
 * corrects the position, and leaves the velocity to Reflect. A negative distance means that the
 * particle's surface has entered the collider.
 */
#include "engine/particles/ParticleColliders.h"

#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace fe {

namespace {

// Attached shapes go from the transform's local space to world space and then to simulation space;
// unattached ones are already in world space and need only the last step.
glm::mat4 PlacementOf(const Ref<Transform>& attachedTo, const glm::mat4& worldToSimulation) {
    return attachedTo ? worldToSimulation * attachedTo->LocalToWorld() : worldToSimulation;
}

// How much a matrix scales lengths, on average (exact for uniform scale).
float UniformScaleOf(const glm::mat4& m) {
    // The determinant is the volume scale, so its cube root is a length scale: axes scaled by 1, 2
    // and 4 give 8, hence 2. The absolute value lets mirrored transforms through.
    return std::cbrt(std::abs(glm::determinant(glm::mat3(m))));
}

// Uses the inverse transpose because a plain transform would tilt the normal off its surface under
// uneven scale. A normal of almost no length comes back as zero, which Prepare takes as a sign to
// skip the collider.
glm::vec3 NormalOf(const glm::mat4& m, const glm::vec3& normal) {
    glm::vec3 n = glm::transpose(glm::inverse(glm::mat3(m))) * normal;
    float length = glm::length(n);
    return length < 1e-8f ? glm::vec3(0.0f) : n / length;
}

// Any unit vector at right angles to `axis`.
glm::vec3 PerpendicularTo(const glm::vec3& axis) {
    // Switching helper at 0.9 keeps it from being nearly parallel to the axis, where the cross
    // product would vanish.
    glm::vec3 other = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    return glm::normalize(glm::cross(axis, other));
}

// The nearest point to `q` on the segment a-b, in the (radius, height) half-plane of a solid of revolution.
glm::vec2 NearestOnSegment(glm::vec2 q, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // A segment of zero length has no direction to project on, so t stays 0 and the answer is a.
    float t = glm::dot(ab, ab) > 0.0f ? std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

} // namespace

void ParticleColliders::Prepare(const ParticleCollision& settings, const glm::mat4& worldToSimulation) {
    planes_.clear();
    spheres_.clear();
    discs_.clear();
    cylinders_.clear();
    dampen_ = std::clamp(settings.dampen, 0.0f, 1.0f);
    bounce_ = std::max(settings.bounce, 0.0f);
    // The lists are already cleared here, so disabled collision leaves Empty() true and Resolve
    // without effect.
    if (!settings.enabled) return;
    for (const CollisionPlane& p : settings.planes) {
        glm::mat4 m = PlacementOf(p.attachedTo, worldToSimulation);
        glm::vec3 n = NormalOf(m, p.normal);
        if (n == glm::vec3(0.0f)) continue;
        planes_.push_back({glm::vec3(m * glm::vec4(p.point, 1.0f)), n});
    }
    for (const CollisionSphere& s : settings.spheres) {
        glm::mat4 m = PlacementOf(s.attachedTo, worldToSimulation);
        spheres_.push_back({glm::vec3(m * glm::vec4(s.center, 1.0f)), s.radius * UniformScaleOf(m)});
    }
    for (const CollisionDisc& d : settings.discs) {
        glm::mat4 m = PlacementOf(d.attachedTo, worldToSimulation);
        glm::vec3 n = NormalOf(m, d.normal);
        if (n == glm::vec3(0.0f)) continue;
        float scale = UniformScaleOf(m);
        discs_.push_back(
            {glm::vec3(m * glm::vec4(d.center, 1.0f)), n, d.radius * scale, d.thickness * scale});
    }
    for (const CollisionCylinder& c : settings.cylinders) {
        glm::mat4 m = PlacementOf(c.attachedTo, worldToSimulation);
        // The drum's axis is a direction lying in the shape, so it goes through the matrix itself
        // and not through NormalOf.
        glm::vec3 axis = glm::mat3(m) * glm::vec3(0.0f, 1.0f, 0.0f);
        if (glm::length(axis) < 1e-8f) continue;
        float scale = UniformScaleOf(m);
        cylinders_.push_back({glm::vec3(m * glm::vec4(c.base, 1.0f)), glm::normalize(axis), c.height * scale,
                              c.bottomRadius * scale, c.topRadius * scale});
    }
}

ParticleColliders::Contact ParticleColliders::Measure(const Plane& plane, const glm::vec3& p, float radius) {
    return {glm::dot(p - plane.point, plane.normal) - radius, plane.normal};
}

ParticleColliders::Contact ParticleColliders::Measure(const Sphere& sphere, const glm::vec3& p,
                                                      float radius) {
    glm::vec3 offset = p - sphere.center;
    float distance = glm::length(offset);
    // At the very centre no direction leads out, so +y of the simulation space stands in and
    // avoids a division by zero.
    glm::vec3 normal = distance > 1e-6f ? offset / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    return {distance - sphere.radius - radius, normal};
}

ParticleColliders::Contact ParticleColliders::Measure(const Disc& disc, const glm::vec3& p, float radius) {
    glm::vec3 offset = p - disc.center;
    float height = glm::dot(offset, disc.normal);
    float across = glm::length(offset - height * disc.normal);
    // Beside the rim or under the slab: no contact, at a distance that shrinks as it comes near.
    if (across > disc.radius) return {std::max(height - radius, across - disc.radius), disc.normal};
    // Here the height is below the underside, so the result is the positive gap to it: height -0.5
    // under a thickness of 0.1 gives 0.4.
    if (height < -disc.thickness) return {-disc.thickness - height, disc.normal};
    return {height - radius, disc.normal};
}

ParticleColliders::Contact ParticleColliders::Measure(const Cylinder& cylinder, const glm::vec3& p,
                                                      float radius) {
    // In the half-plane through the axis: the outline runs base centre, base rim, top rim, top centre.
    glm::vec3 offset = p - cylinder.base;
    float y = glm::dot(offset, cylinder.axis);
    glm::vec3 radial = offset - y * cylinder.axis;
    float r = glm::length(radial);
    // On the axis every sideways direction is equally near, so a fixed perpendicular replaces the
    // undefined one.
    glm::vec3 out = r > 1e-6f ? radial / r : PerpendicularTo(cylinder.axis);
    glm::vec2 q{r, y};
    const glm::vec2 outline[] = {{0.0f, 0.0f},
                                 {cylinder.bottomRadius, 0.0f},
                                 {cylinder.topRadius, cylinder.height},
                                 {0.0f, cylinder.height}};
    float best = std::numeric_limits<float>::max();
    glm::vec2 nearest{0.0f}, edgeNormal{0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        glm::vec2 a = outline[i], b = outline[i + 1];
        glm::vec2 on = NearestOnSegment(q, a, b);
        float d = glm::length(q - on);
        // Strictly less, so at a corner shared by two edges the earlier edge keeps its normal.
        if (d < best) {
            best = d;
            nearest = on;
            glm::vec2 along = b - a;
            edgeNormal = glm::normalize(glm::vec2(along.y, -along.x)); // outward for this winding
        }
    }
    // The side's radius at this height, by linear interpolation: bottom 2, top 1 and height 4 give
    // 1.5 at y = 2.
    float rimAtHeight = cylinder.bottomRadius + (cylinder.topRadius - cylinder.bottomRadius) *
                                                    (cylinder.height > 0.0f ? y / cylinder.height : 0.0f);
    bool inside = y > 0.0f && y < cylinder.height && r < rimAtHeight;
    // From outside, the normal points from the nearest outline point to the particle, which rounds
    // the response at rims. Inside, that direction would point inwards, and on the outline it has
    // no length, so the edge's own normal is used.
    glm::vec2 n2 = inside || best < 1e-6f ? edgeNormal : (q - nearest) / best;
    glm::vec3 normal = glm::normalize(n2.x * out + n2.y * cylinder.axis);
    return {(inside ? -best : best) - radius, normal};
}

// Colliders act one after another on the same particle, each seeing the position and velocity the
// earlier ones left, while `previous` stays the start of the whole step.
void ParticleColliders::Resolve(Particle& particle, const glm::vec3& previous, const glm::vec3& gravity,
                                float radius, float dt) const {
    for (const Plane& plane : planes_)
        Collide(plane, particle, previous, gravity, radius, dt);
    for (const Sphere& sphere : spheres_)
        Collide(sphere, particle, previous, gravity, radius, dt);
    for (const Disc& disc : discs_)
        Collide(disc, particle, previous, gravity, radius, dt);
    for (const Cylinder& cylinder : cylinders_)
        Collide(cylinder, particle, previous, gravity, radius, dt);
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
        // The distance is taken to change linearly over the step: 0.3 before and -0.1 now put the
        // touch at f = 0.75, leaving a quarter of dt for the flight away.
        glm::vec3 touch = previous + (particle.position - previous) * f;
        float rest = (1.0f - f) * dt;
        // Gravity gained after the touch is taken off before reflecting and added back below;
        // otherwise the bounce would also return speed the particle did not yet have at the
        // contact.
        glm::vec3 velocity = particle.velocity - gravity * rest; // as it was at the touch
        Reflect(velocity, Measure(collider, touch, radius).normal);
        particle.position = touch + (velocity + 0.5f * rest * gravity) * rest;
        particle.velocity = velocity + gravity * rest;
        now = Measure(collider, particle.position, radius);
        // The flight away can still end inside, as with a weak bounce under gravity. The distance
        // is negative, so subtracting it moves the particle out along the normal.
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
    // `into` is negative, so the middle term points away from the surface. With into = -4, bounce
    // 0.5 and dampen 0.1 the particle leaves at 4 * 0.5 * 0.9 = 1.8, and its sliding speed is also
    // cut to 0.9.
    velocity = (along - into * bounce_ * normal) * (1.0f - dampen_);
}

} // namespace fe
