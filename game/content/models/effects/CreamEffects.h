#pragma once
// The particle looks of decorating, set on a system as the editor would: glitter flakes falling onto a
// cake, the sprinkle that settles on a mould's cream, glitter drifting onto a cake's sides, and the
// cream blobs that pour with the stream. Colliders and places are left to whoever builds the cake.

#include <memory>

namespace fe {
class Material;
class ParticleSystem;
} // namespace fe

namespace frostova {

class CreamEffects {
public:
    // Falls from a disc of `radius` above the cake; rests on colliders once damped.
    static void GlitterFlakes(fe::ParticleSystem& system, float radius);
    // Sprinkled over a mould's cream between two radii from `height` above it for `seconds`, in the
    // mould's own space; every flake has landed by the end.
    static void MouldSparkle(fe::ParticleSystem& system, float innerRadius, float outerRadius, float seconds,
                             float height);
    // Sprinkled from above between two radii, onto the rims of a tiered cake's lower tiers.
    static void BodyGlitter(fe::ParticleSystem& system, float innerRadius, float outerRadius);
    // Round blobs of cream pouring down; `cream` tints them.
    static void PourBlobs(fe::ParticleSystem& system, std::shared_ptr<fe::Material> cream, float drop);
};

} // namespace frostova
