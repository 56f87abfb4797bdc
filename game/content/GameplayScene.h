#pragma once
// Builds the gameplay scene: the game manager, the bootstrap, the table set and environment, the stage hub
// with its cake holder and, until the screens are built, start and next buttons.

#include "engine/core/World.h"

namespace frostova {

class GameplayScene {
public:
    static void Build(fe::World& world);
};

} // namespace frostova
