#pragma once
// Stands in for a component of a screen that is not built yet: the scene wires what its start-up and
// a press do; the scripted player and the tests call Press(). The real screens replace each one.

#include "engine/core/Component.h"

#include <functional>

namespace frostova {

class StandIn : public fe::Component {
public:
    std::function<void()> onStart;
    std::function<void()> onPress;

    void Press() {
        if (onPress && IsActiveAndEnabled()) onPress();
    }

protected:
    void Start() override {
        if (onStart) onStart();
    }
};

} // namespace frostova
