#pragma once
// Builds the gameplay scene's client spot: beside the cake, facing the camera, where the client who
// ordered pops in when the photo is taken, with the confetti for a good result.

#include "engine/core/WorldFwd.h"

namespace fe {
class ParticleSystem;
}

namespace frostova {

class GameplayClientManager;

class GameplayClientPart {
public:
    struct Built {
        GameplayClientManager* manager = nullptr;
        fe::ParticleSystem* confetti = nullptr;
    };

    static Built Build(fe::World& world);
};

} // namespace frostova
