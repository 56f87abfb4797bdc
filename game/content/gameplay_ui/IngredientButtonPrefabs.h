#pragma once
// Registers the button template of every cream and glitter of the catalogue under its name
// ("CreamButtonPink", "GlitterButtonYellow"): a cream-white card with a piped swirl or a sparkle jar in
// the ingredient's colour, the option's shape mark and a soft glow behind, which the HUD instantiates for the
// level's options.

#include "game/core/LevelDataContainer.h"

#include "engine/core/WorldFwd.h"

namespace frostova {

class IngredientButtonPrefabs {
public:
    static constexpr float Size = 210.0f;    // canvas units across
    static constexpr float MarkSize = 84.0f; // the shape mark's badge

    static void Register(fe::World& world, const LevelDataContainer& master);
};

} // namespace frostova
