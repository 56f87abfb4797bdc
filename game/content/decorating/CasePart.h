#pragma once
// Builds one mould of a cake under the cake's root: the clear glass on its tier with the piping bag
// above it (shown while the mould is poured into), the stream and the swinging blobs (on the
// pouring-cream layer), the drips under its rim, and beside it, under the root so it stays on the cake
// when the mould lifts, the cream surface with a holder per layer it is poured and the glitter sparkle.

#include "game/content/models/cakes/CakeLayout.h"

#include "engine/core/WorldFwd.h"

#include <memory>
#include <vector>

namespace fe {
class Material;
class MeshRenderer;
class ParticleSystem;
} // namespace fe

namespace frostova {

class Case;
class PipingBag;

class CasePart {
public:
    struct Built {
        Case* mould = nullptr;
        fe::Transform* surface = nullptr;
        std::vector<fe::Transform*> layerHolders;
        std::vector<fe::MeshRenderer*> layers;
        fe::MeshRenderer* drip = nullptr;
        fe::Transform* stream = nullptr;
        fe::ParticleSystem* blobs = nullptr;
        fe::ParticleSystem* sparkle = nullptr;
        PipingBag* bag = nullptr;
    };

    // `cream` is what the blobs wear (the cake's shared cream), `stream` the pouring stream's material.
    static Built Build(fe::World& world, fe::Transform& cakeRoot, const CakeLayout& layout, int mould,
                       std::shared_ptr<fe::Material> cream, std::shared_ptr<fe::Material> stream);
};

} // namespace frostova
