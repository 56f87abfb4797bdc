#pragma once
// Builds the cash holder of the common scene. The payments per star result are its defaults.

#include "engine/core/WorldFwd.h"

namespace frostova {

class CurrencyManager;

class CurrencyManagerPart {
public:
    struct Built {
        CurrencyManager* manager = nullptr;
    };

    static Built Build(fe::World& world);
};

} // namespace frostova
