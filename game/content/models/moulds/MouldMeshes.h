#pragma once
// The pieces of a cream mould: the clear fluted glass (a cup on a cake's top or a ring round a tier),
// the piping bag with its star nozzle above it, the pouring stream, the cream layers that rise inside
// it and the drips that hang from its rim when it lifts away. Layer and drip meshes are built with their
// local z axis up, as their holders grow and shrink along z.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace frostova {

class MouldMeshes {
public:
    // Open at both ends: `bottomRadius` at the foot, a little wider at the top, fluted round.
    static std::shared_ptr<fe::Mesh> Glass(float bottomRadius, float height);
    // A rounded lip round the glass's top edge.
    static std::shared_ptr<fe::Mesh> GlassRim(float radius);
    static std::shared_ptr<fe::Mesh> PipingBag();
    static std::shared_ptr<fe::Mesh> Nozzle();
    // A slightly tapering column `length` long hanging down from its origin (v runs up it).
    static std::shared_ptr<fe::Mesh> Stream(float length);
    // One cream layer from z = 0 up to `height` (a disc when innerRadius is 0, a ring otherwise);
    // `sink` more below 0 hides its foot in the sponge.
    static std::shared_ptr<fe::Mesh> Layer(float innerRadius, float outerRadius, float height, float sink,
                                           bool roundTop);
    // Drips of different lengths round a circle, hanging down from z = 0, stretched along z: at a z
    // scale of DripEndScale, where the rising mould's drip holder ends, each is a round drop.
    static std::shared_ptr<fe::Mesh> Drips(float radius, int count, unsigned seed);
    static constexpr float DripEndScale = 0.1f;

    static std::shared_ptr<fe::Material> GlassMaterial();
    static std::shared_ptr<fe::Material> BagMaterial();
    static std::shared_ptr<fe::Material> NozzleMaterial();
};

} // namespace frostova
