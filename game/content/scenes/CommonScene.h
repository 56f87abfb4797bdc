#pragma once
// Builds the common scene: loaded first and never unloaded, it holds the services that outlive a
// scene change (fade panel, top bar, thumbnail holder, utilities, analytics).

#include "engine/core/WorldFwd.h"

namespace frostova {

class CommonScene {
public:
    static void Build(fe::World& world);
};

} // namespace frostova
