#pragma once
// Placed in the shop and gameplay scenes: when such a scene is opened on its own, it brings in the
// common scene, whose start-up then takes over.

#include "engine/core/Component.h"

namespace frostova {

class SceneLoader : public fe::Component {
public:
    int CommonScene = 0;

protected:
    void Awake() override;
};

} // namespace frostova
