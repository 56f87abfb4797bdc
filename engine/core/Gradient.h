#pragma once
// A colour ramp over [0, 1]: colour keys and alpha keys placed independently, blended linearly (or stepped:
// each key holds back to the previous one). Particles, UI tints and materials all read colours from it
// through Evaluate.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace fe {

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // Opaque white.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    static Gradient Constant(const glm::vec4& color);
    // From `from` at 0 to `to` at 1, alpha included.
    static Gradient Between(const glm::vec4& from, const glm::vec4& to);

    // Keys are kept sorted by time; an empty list means white (colours) or opaque (alpha).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // t is clamped to [0, 1]; before the first key the first key holds, after the last the last.
    glm::vec4 Evaluate(float t) const;

private:
    glm::vec3 EvaluateColor(float t) const;
    float EvaluateAlpha(float t) const;

    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

} // namespace fe
