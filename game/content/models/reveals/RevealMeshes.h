#pragma once
// The meshes of the cake reveals, coloured through their vertices so each piece is one renderer:
// a feathered wing, the frill bands and waistband of the plain dress, petal flowers and strawberries.

#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace frostova {

class RevealMeshes {
public:
    // A left wing about 1.4 wide and 1.6 tall: its root at the origin, reaching out along -x and up,
    // three rows of feathers from pearly coverts in front to pastel-tipped flight feathers behind.
    static std::shared_ptr<fe::Mesh> Wing();

    // A pleated band along `side`, its outer surface as (radius, height) points from its top rim down
    // to its rounded hem. Pleats ripple the radius by `ruffle` of itself, most at the hem. A `coarse`
    // band has about half the triangles, for when it spans a few hundred pixels or fewer.
    static std::shared_ptr<fe::Mesh> FrillBand(const std::vector<glm::vec2>& side, float ruffle, int pleats,
                                               bool coarse = false);
    // A satin ribbon round the waist, `height` tall about y = 0, with a bow at +z (`coarse`: a third of
    // the triangles).
    static std::shared_ptr<fe::Mesh> Waistband(float radius, float height, bool coarse = false);

    // A flower about 0.3 across facing +z: five cupped petals round a domed heart. A dress wears dozens,
    // each a few dozen pixels across, so a `coarse` one (a sixth of the triangles) stands in while small.
    static std::shared_ptr<fe::Mesh> Flower(glm::vec3 petals, glm::vec3 heart, bool coarse = false);
    // A strawberry about 0.2 long with its leaves at the origin and its tip along +y (`coarse`: two fifths
    // of the triangles, most of them its forty seeds).
    static std::shared_ptr<fe::Mesh> Strawberry(bool coarse = false);
};

} // namespace frostova
