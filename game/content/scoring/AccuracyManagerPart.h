#pragma once
// Builds the gameplay scene's scorer. Build it before anything that reads the stars when photo mode
// ends: listeners of one event run in the order they subscribed, and components start in build order.

#include "engine/core/WorldFwd.h"

namespace frostova {

class AccuracyManager;

class AccuracyManagerPart {
public:
    struct Built {
        AccuracyManager* manager = nullptr;
    };

    static Built Build(fe::World& world);
};

} // namespace frostova
