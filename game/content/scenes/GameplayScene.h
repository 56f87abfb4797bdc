#pragma once
// Builds the gameplay scene: the common-scene bootstrap, the game manager, the table set, the level's
// environment and the stage hub, and on the gameplay canvas the reference panel, the HUD and the
// results screen.

#include "engine/core/WorldFwd.h"

namespace frostova {

class GameplayScene {
public:
    static void Build(fe::World& world);
};

} // namespace frostova
