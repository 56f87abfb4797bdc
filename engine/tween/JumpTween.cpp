/*
 * Moves along the straight line from start to end and adds the hop height to y.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace fe {

float JumpArc(float u, int jumps) {
    if (u <= 0.0f || u >= 1.0f) return 0.0f;
    float hop = u * std::max(1, jumps);
    // The fraction is the place within the current hop: u = 0.25 with 2 jumps gives 0.5, the top,
    // where the arc is 1.
    float h = hop - std::floor(hop);
    return 4.0f * h * (1.0f - h);
}

void JumpTween::Apply(float e) {
    // Skips the interpolation, whose rounding could miss the end point.
    if (e == 1.0f) {
        setter_(end_);
        return;
    }
    glm::vec3 p = start_ + (end_ - start_) * e;
    p.y += jumpPower_ * JumpArc(e, jumps_);
    setter_(p);
}

} // namespace fe
