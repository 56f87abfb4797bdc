/*
 * Builds start colours in three modes; Over and RandomColor store alike and differ only in where
 * Sample reads the gradient.
 */
#include "engine/particles/MinMaxGradient.h"

namespace fe {

MinMaxGradient MinMaxGradient::Over(Gradient gradient) {
    MinMaxGradient g;
    g.mode_ = ColorMode::Gradient;
    g.gradient_ = std::move(gradient);
    return g;
}

MinMaxGradient MinMaxGradient::RandomColor(Gradient gradient) {
    MinMaxGradient g;
    g.mode_ = ColorMode::RandomColor;
    g.gradient_ = std::move(gradient);
    return g;
}

glm::vec4 MinMaxGradient::Sample(float cycleFraction, RandomGenerator& rng) const {
    switch (mode_) {
    case ColorMode::Constant:
        return color_;
    case ColorMode::Gradient:
        return gradient_.Evaluate(cycleFraction);
    case ColorMode::RandomColor:
        // The only mode that draws from rng, so changing a system's mode shifts its later random
        // picks.
        return gradient_.Evaluate(rng.Value());
    }
    return color_;
}

} // namespace fe
