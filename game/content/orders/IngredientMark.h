#pragma once
// The shape each cream and glitter carries besides its colour, so an option can be told apart by shape
// alone: a drop, star, heart, moon, snowflake or clover in dark plum on a cream-white badge. The same
// badge is drawn on the option's button (baked to ui/<Sprite>.svg) and on the order picture.

#include "game/core/LevelEnums.h"

#include <filesystem>
#include <string>

namespace frostova {

class IngredientMark {
public:
    // The badge's sprite name in the interface art, e.g. "mark_heart".
    static std::string Sprite(IngredientType type);
    // The badge as SVG elements centred on (x, y) with radius r.
    static std::string Badge(IngredientType type, float x, float y, float r);
    // A standalone drawing of the badge, filling its 128-unit square.
    static std::string Svg(IngredientType type);
    static std::filesystem::path PathIn(const std::filesystem::path& uiFolder, IngredientType type) {
        return uiFolder / (Sprite(type) + ".svg");
    }
};

} // namespace frostova
