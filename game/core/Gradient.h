#pragma once
// A colour gradient: colour keys over [0, 1]. Glitter particles take a random colour from one, so the
// catalogue stores it as authored keys and the particle code samples it.

#include <glm/vec4.hpp>

#include <algorithm>
#include <vector>

namespace frostova {

struct GradientKey {
    float time = 0.0f;
    glm::vec4 color{1.0f};
};

struct Gradient {
    std::vector<GradientKey> keys; // sorted by time

    // Linear between the neighbouring keys; the end keys hold beyond the ends.
    glm::vec4 Evaluate(float t) const {
        if (keys.empty()) return glm::vec4(1.0f);
        if (t <= keys.front().time) return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const GradientKey& a = keys[i - 1];
                const GradientKey& b = keys[i];
                float span = b.time - a.time;
                float f = span > 0.0f ? (t - a.time) / span : 1.0f;
                return a.color + (b.color - a.color) * std::clamp(f, 0.0f, 1.0f);
            }
        }
        return keys.back().color;
    }
};

} // namespace frostova
