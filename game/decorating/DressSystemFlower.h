#pragma once
// A dress of flowers round the cake's skirt, ring under ring: after the pull-up each ring's flowers pop
// in from its front piece outwards, a pair at a time, and turn on their own axes to open outward.

#include "game/decorating/PullUpSubscription.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/vec3.hpp>

#include <vector>

namespace fe {
class Transform;
}

namespace frostova {

class DressSystemFlower : public fe::Component {
public:
    struct Ring {
        std::vector<fe::Ref<fe::Transform>> flowerPieces;
    };

    float initialDelay = 2.0f;
    float targetYRot = 90.0f; // degrees about each piece's own y axis
    float targetZRot = 0.0f;  // degrees about each piece's own z axis
    std::vector<Ring> rings;

    void ShowDress();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    fe::Routine RingRoutine(int ring, float delay);
    void Reveal(fe::Transform* piece, float wait, glm::vec3 scale);

    PullUpSubscription pullUp_;
};

} // namespace frostova
