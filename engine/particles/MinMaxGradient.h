#pragma once
// The start colour of a particle: a constant, a gradient read over the system's cycle (particles
// emitted late in the cycle take the late colours), or a random colour picked from a gradient per particle.

#include "engine/core/Gradient.h"
#include "engine/core/Random.h"

#include <glm/vec4.hpp>

namespace fe {

enum class ColorMode { Constant, Gradient, RandomColor };

class MinMaxGradient {
public:
    MinMaxGradient() = default;
    MinMaxGradient(const glm::vec4& color) : color_(color) {}

    static MinMaxGradient Over(Gradient gradient);
    static MinMaxGradient RandomColor(Gradient gradient);

    ColorMode Mode() const { return mode_; }
    const glm::vec4& Color() const { return color_; }
    const fe::Gradient& ColorGradient() const { return gradient_; }

    // cycleFraction: how far through its duration the emitting system is, 0..1.
    glm::vec4 Sample(float cycleFraction, RandomGenerator& rng) const;

private:
    ColorMode mode_ = ColorMode::Constant;
    glm::vec4 color_{1.0f};
    fe::Gradient gradient_;
};

} // namespace fe
