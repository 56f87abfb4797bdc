#pragma once
// Builds the photo effects around the cake, in EffectType order, each a looping particle system on
// its own hidden object under one holder that stands where the cake does:
//   Love    - puffy hearts rising from around the plate, swaying and turning;
//   Circle  - pastel bubbles drifting up and wobbling;
//   Star    - puffy stars twinkling in a shell around the cake, with glints;
//   Diamond - cut gems floating up and tumbling, with glints flashing between them.
// All of it stays within the photo's square from the photo views. The buttons' pictures are the
// effect_* SVGs of the same art.

#include "game/photo_mode/Effect.h"

#include "engine/core/WorldFwd.h"

#include <vector>

namespace frostova {

class PhotoEffectsPart {
public:
    struct Built {
        fe::Transform* holder = nullptr;
        std::vector<Effect> effects; // ordered as EffectType
    };

    // `cakeSpot`: the cake's holder; the effects take its place beside it, not under it.
    static Built Build(fe::World& world, fe::Transform& cakeSpot);
};

} // namespace frostova
