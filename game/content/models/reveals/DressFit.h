#pragma once
// What a cake's decoration holder tells the dress placed on it: the outline of the cake's skirt, the
// steep part of the bottom tier's side from its foot up, as (radius, height) points in the holder's
// space. A dress built under the holder takes its rings' sizes and heights from it, so one dress
// template fits a dome, a drum, a cone or a capsule.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace frostova {

class DressFit : public fe::Component {
public:
    std::vector<glm::vec2> skirt; // bottom up

    // The steep part of a tier's outline (listed from its bottom centre up to its top centre).
    static std::vector<glm::vec2> SkirtOf(const std::vector<glm::vec2>& profile);
    // The skirt of the holder's fit, or a plain drum's when the holder has none.
    static std::vector<glm::vec2> SkirtUnder(const fe::Transform* holder);

    // Along the skirt: t = 0 at the foot, 1 at the top.
    static glm::vec2 PointAt(const std::vector<glm::vec2>& skirt, float t);
    // The outward normal of the outline there, in the (radius, height) plane.
    static glm::vec2 NormalAt(const std::vector<glm::vec2>& skirt, float t);
};

} // namespace frostova
