#pragma once
// Builds the shop scene: the common-scene bootstrap, the game manager, the bakery set, the shop
// controller with its order thumbnail, start button and cash chip, the follower pill, the clients'
// queue and the upgrade menu.

#include "engine/core/WorldFwd.h"

namespace frostova {

class ShopScene {
public:
    static void Build(fe::World& world);
};

} // namespace frostova
