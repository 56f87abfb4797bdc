#pragma once
// Stands in for the start-up of a component whose screen is not built yet: the scene wires what its
// start-up does. The real screens replace each one.

#include "engine/core/Component.h"

#include <functional>

namespace frostova {

class StandIn : public fe::Component {
public:
    std::function<void()> onStart;

protected:
    void Start() override {
        if (onStart) onStart();
    }
};

} // namespace frostova
