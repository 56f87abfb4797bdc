#pragma once
// Builds the photo set's colour choice: the backdrop (ground and curved wall) beside the cake spot,
// the background colour manager (on its own object, so it runs while its tab is closed) with the two
// backdrop materials, and the row of round swatches (`BackgroundColorItem0`.., one per catalogue
// colour) filling the given rectangle, shrunk to fit its width.

#include "engine/core/WorldFwd.h"

namespace fe {
class RectTransform;
}

namespace frostova {

class BackgroundColorManager;

class BackgroundColorPart {
public:
    struct Built {
        BackgroundColorManager* manager = nullptr;
        fe::RectTransform* row = nullptr;
    };

    // `cakeSpot`: the cake's holder; the backdrop stands round it, beside it in the hierarchy.
    static Built Build(fe::World& world, fe::RectTransform& panel, fe::Transform& cakeSpot);
};

} // namespace frostova
