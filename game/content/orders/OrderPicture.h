#pragma once
// Draws a level's order picture from its right answers, as the client would sketch it: the cake in its
// shape with one band per cream layer in the catalogue's cream colours, its glitter, a lace frill for a
// dress, wings, the topping on top, the photo's background colour behind it and the photo effect's
// little shapes around it. An SVG drawing, so it is sharp at any size; the data tool bakes one per
// level into the interface art under the level's TargetThumbnail name.

#include "game/core/LevelDataContainer.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace frostova {

class OrderPicture {
public:
    static std::string Svg(const LevelData& level, const LevelDataContainer& master);

    // Where the picture shows each right answer's mark: one per cream layer, bottom up, then the
    // glitter's. Picture units (256 across, y down).
    struct MarkSpot {
        IngredientType type;
        glm::vec2 centre;
        float radius;
        bool glitter;
    };
    static std::vector<MarkSpot> MarkSpots(const LevelData& level, const LevelDataContainer& master);
    // Where the picture of `level` lies in an interface-art folder.
    static std::filesystem::path PathIn(const std::filesystem::path& uiFolder, const LevelData& level) {
        return uiFolder / (level.TargetThumbnail + ".svg");
    }
};

} // namespace frostova
