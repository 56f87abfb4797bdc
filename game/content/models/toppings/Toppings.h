#pragma once
// The five toppings of the sticker catalogue, modelled small and glossy in the sticker's own units
// (about 0.1 tall; the cake's sticker anchors scale them up): a strawberry with seeds and leaves, a
// cherry on its stem, a puffy star, a puffy heart and a macaron. Each stands on its origin.

#include "engine/core/WorldFwd.h"

#include <string>

namespace frostova {

class Toppings {
public:
    // The catalogue's names ("StickerStrawberry"...); any other name gets the strawberry.
    static void Build(fe::World& world, fe::Transform* body, const std::string& name);
    // False for a name that would fall back on the strawberry.
    static bool Knows(const std::string& name);
    // Roughly how tall the topping stands, for its collider.
    static float Height(const std::string& name);
};

} // namespace frostova
