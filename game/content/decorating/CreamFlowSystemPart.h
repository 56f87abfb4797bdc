#pragma once
// Builds a cake's cream flow under its holder: for every mould an animator whose flow triggers run the
// sheets of that mould's layers down the cake (the later layer over the earlier, with shorter drips),
// the glitter that falls onto them with colliders in the cake's shapes, and, on cakes that have it, the
// glitter that drifts onto the sides.

#include "game/content/models/cakes/CakeLayout.h"

#include "engine/core/WorldFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace fe {
class Animator;
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace fe

namespace frostova {

class CreamFlowSystem;
class FlowSheet;

class CreamFlowSystemPart {
public:
    struct Built {
        CreamFlowSystem* flow = nullptr;
        std::vector<fe::SkinnedMeshRenderer*> sheets; // by layer
        std::vector<std::shared_ptr<FlowSheet>> shapes;
        std::vector<fe::Animator*> animators; // by mould
        fe::ParticleSystem* glitter = nullptr;
        fe::ParticleSystem* bodyGlitter = nullptr;
    };

    static const std::vector<std::string>& FlowTriggers();

    // `cakeRoot` carries the glitter's colliders; `material` is what the sheets wear until a cream is chosen.
    static Built Build(fe::World& world, fe::Transform& parent, fe::Transform& cakeRoot,
                       const CakeLayout& layout, std::shared_ptr<fe::Material> material, unsigned seed);
};

} // namespace frostova
