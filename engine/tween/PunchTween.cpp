#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fe {

float PunchCurve(float u, int vibrato, float elasticity) {
    // Eases may push progress outside [0, 1]; the punch rests at its start there.
    if (u <= 0.0f || u >= 1.0f) return 0.0f;
    int swings = std::max(1, vibrato);
    // The first peak reaches the full strength; from there the amplitude falls linearly to zero.
    float firstPeak = 1.0f / (4.0f * swings);
    float amplitude = u < firstPeak ? 1.0f : (1.0f - u) / (1.0f - firstPeak);
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * swings * u);
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return amplitude * wave;
}

} // namespace fe
