#pragma once
// How a catalogue cake is built: its tiers from the bottom up, the moulds that sit on them in pour
// order, and its number of cream layers (its flow meshes). The body, the moulds and the flowing cream
// all read their shapes from here, so the cream lies on the sponge wherever it runs.

#include "game/core/CakeModel.h"

#include <glm/vec2.hpp>

#include <vector>

namespace frostova {

enum class TierShape { Drum, Bun, Dome, Cone, Capsule };

struct CakeTier {
    TierShape shape = TierShape::Drum;
    float radius = 1.0f; // at the base
    float height = 0.5f;
    float topRadius = 0.5f; // cones narrow to this
};

struct MouldPlace {
    int tier = 0;       // the mould stands on this tier's top
    float delay = 0.0f; // its caseSetDelay
};

class CakeLayout {
public:
    std::vector<CakeTier> tiers;    // stacked, bottom first
    std::vector<MouldPlace> moulds; // in pour order
    int layers = 1;                 // cream layers = flow meshes; at least the number of moulds
    bool bodyGlitter = false;       // glitter also settles on the sides

    // The authored layout of a catalogue cake, or one made from its shape and layer count.
    static CakeLayout For(const CakeModel& model);

    float TierBase(int tier) const;
    float Height() const { return TierBase(static_cast<int>(tiers.size())); }
    // The outline of a tier as (radius, height) points from its bottom centre up the side to its top
    // centre, in the cake's space.
    std::vector<glm::vec2> Profile(int tier) const;
    // The path cream takes from where a mould holds it, out over the top and down the side to the bottom
    // rim: from the top centre on the top tier, from the next tier's foot on a lower one.
    std::vector<glm::vec2> FlowPath(int mould) const;
    // The tier's surface height at a radius (on its top part).
    float SurfaceHeight(int tier, float radius) const;

    // --- moulds
    bool IsRing(int mould) const; // on a lower tier: a ring round the tier above
    float InnerRadius(int mould) const;
    float OuterRadius(int mould) const;
    // Where the mould's cream rests: the tier's surface at the mould's wall.
    float Floor(int mould) const;
    // How often a mould is poured, so how many layer holders it needs: the cake takes as many pours as
    // it has layers or moulds, one into each mould in turn, the last mould taking the rest.
    int PoursInto(int mould) const;
    // The cake's layers whose flow mesh runs from this mould: its own layer, and the rest on the last.
    std::vector<int> FlowLayersOf(int mould) const;
    // How tall each of a mould's layers grows: at least LayerHeight, and on a rounded top enough for
    // the full mould to stand clear above the top's middle.
    float LayerHeightIn(int mould) const;
    static constexpr float LayerHeight = 0.13f;
};

} // namespace frostova
