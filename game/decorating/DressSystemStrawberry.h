#pragma once
// A dress of strawberries round the cake's skirt, ring under ring: after the pull-up each ring's
// berries drop in from above, a pair at a time, and bounce onto their places at slightly varied sizes.

#include "game/decorating/PullUpSubscription.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace fe {
class Transform;
}

namespace frostova {

class DressSystemStrawberry : public fe::Component {
public:
    struct Ring {
        std::vector<fe::Ref<fe::Transform>> pieces; // each lands on its parent's origin height
    };

    float initialDelay = 2.0f;
    std::vector<Ring> rings;

    void ShowDress();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    fe::Routine RingRoutine(int ring, float delay);
    void Drop(fe::Transform* piece, float wait);

    PullUpSubscription pullUp_;
};

} // namespace frostova
