#pragma once
// Builds a cake's wings under its holder: the WingSystem, a wing pivot on each side at the root behind
// the cake (the right one takes the left one's mesh, mirrored by its scale once open) and the sparkle
// burst of the reveal. Sized to the cake's layout.

#include "game/content/models/cakes/CakeLayout.h"

#include "engine/core/WorldFwd.h"

namespace fe {
class ParticleSystem;
}

namespace frostova {

class WingSystem;

class WingSystemPart {
public:
    struct Built {
        WingSystem* wings = nullptr;
        fe::Transform* left = nullptr;
        fe::Transform* right = nullptr;
        fe::ParticleSystem* sparkle = nullptr;
    };

    static Built Build(fe::World& world, fe::Transform& holder, const CakeLayout& layout);
};

} // namespace frostova
