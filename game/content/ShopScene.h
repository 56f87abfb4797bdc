#pragma once
// Builds the shop scene: the game manager, the common-scene bootstrap, the bakery set and, until the
// shop itself is built, a start button that carries the order into the gameplay scene.

#include "engine/core/World.h"

namespace frostova {

class ShopScene {
public:
    static void Build(fe::World& world);
};

} // namespace frostova
