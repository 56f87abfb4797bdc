#pragma once
// Builds the shop's client queue. Its points are the shop set's, linked in the scene file.

#include "engine/core/WorldFwd.h"

namespace frostova {

class ClientQueueManager;

class ClientQueuePart {
public:
    struct Built {
        ClientQueueManager* manager = nullptr;
    };

    static Built Build(fe::World& world);
};

} // namespace frostova
