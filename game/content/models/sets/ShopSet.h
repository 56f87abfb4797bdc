#pragma once
// The shop's placeholder set: a pastel bakery corner with a back wall, bunting, shelves of small
// cakes and a counter with a display cake, under a soft sun and a portrait camera.

#include "engine/core/World.h"

namespace fe {
class Camera;
}

namespace frostova {

class ShopSet {
public:
    // Returns the shop camera.
    static fe::Camera* Build(fe::World& world);
};

} // namespace frostova
