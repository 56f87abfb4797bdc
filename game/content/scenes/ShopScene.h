#pragma once
// Builds the shop scene: the common-scene bootstrap, the game manager, the bakery set, the shop
// controller with its order thumbnail, start button and cash chip, the follower pill, the clients'
// queue and the upgrade menu.

#include "game/content/models/sets/ShopSet.h"
#include "game/content/shop/ClientQueuePart.h"
#include "game/content/shop/ShopManagerPart.h"
#include "game/content/shop/ShopUpgradePart.h"

#include "engine/core/WorldFwd.h"

namespace frostova {

class ShopScene {
public:
    // The parts the scene links to each other (tests build them and link them the same way).
    struct Parts {
        ShopSet::Built set;
        ShopManagerPart::Built shop;
        ClientQueuePart::Built queue;
        ShopUpgradePart::Built upgrades;
    };

    static void Build(fe::World& world);
    static void Link(const Parts& parts);
};

} // namespace frostova
