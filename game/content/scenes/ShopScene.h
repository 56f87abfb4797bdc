#pragma once
// Builds the shop scene: the common-scene bootstrap, the game manager, the bakery set and the shop
// controller with its order thumbnail and start button.

#include "engine/core/World.h"

namespace frostova {

class ShopScene {
public:
    static void Build(fe::World& world);
};

} // namespace frostova
