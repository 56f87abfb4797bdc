#pragma once
// A dress of frill rings round the cake's skirt: every ring waits at half size inside the cake, and
// after the pull-up the rings below the first grow out one after another. The first ring never grows.

#include "game/decorating/PullUpSubscription.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace fe {
class Transform;
}

namespace frostova {

class DressSystemDefault : public fe::Component {
public:
    std::vector<fe::Ref<fe::Transform>> dressRings; // top to bottom

    void ShowDress();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    fe::Routine _ShowDress();

    PullUpSubscription pullUp_;
};

} // namespace frostova
