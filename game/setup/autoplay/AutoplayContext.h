#pragma once
// What a rule may look at: the world, the widgets, and the seeded choice between the level's right
// answer and a wrong one (with the run's mistake chance), so autoplayed runs score both ways and
// replay the same with the same seed.

#include "game/setup/WidgetReadiness.h"

#include <vector>

namespace fe {
class World;
}

namespace frostova {

class AutoplayContext {
public:
    AutoplayContext(fe::World& world, float mistakeChance)
        : world(world), widgets(world), mistakes(mistakeChance) {}

    // Whether the widget of that name could take a finger now.
    bool Ready(const std::string& widget) const;
    // `correct`, or with the mistake chance another of `options` (when there is one).
    int Pick(int correct, const std::vector<int>& options) const;

    fe::World& world;
    WidgetReadiness widgets;
    float mistakes = 0.0f;
};

} // namespace frostova
