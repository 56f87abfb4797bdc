#pragma once
// One live particle. Position and velocity are in the system's simulation space (world, or the
// system's local space); colour and size are the start values that the over-lifetime curves scale.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fe {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    glm::vec3 axis{0.0f, 0.0f, 1.0f}; // spin axis of a mesh particle (billboards turn in the view plane)
    float startSize = 1.0f;
    float rotation = 0.0f;        // radians
    float angularVelocity = 0.0f; // radians per second
    float swayPhase = 0.0f;       // radians
    float swayFrequency = 0.0f;   // radians per second
    float age = 0.0f;
    float lifetime = 1.0f;

    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

} // namespace fe
