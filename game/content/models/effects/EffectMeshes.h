#pragma once
// The pieces the photo effects throw around the cake: a puffy heart and a puffy star (pillows of
// their outlines, round at the rim) and a cut gem with flat facets that flash as it turns. Each is about one
// unit across, centred on the origin, facing +z (heart and star) or standing on +y (the gem).

#include "engine/render/Mesh.h"

#include <memory>

namespace frostova {

class EffectMeshes {
public:
    // Coarse: about half the triangles, for pieces a few dozen pixels across.
    static std::shared_ptr<fe::Mesh> Heart(bool coarse = false);
    static std::shared_ptr<fe::Mesh> Star(bool coarse = false);
    static std::shared_ptr<fe::Mesh> Gem();
};

} // namespace frostova
