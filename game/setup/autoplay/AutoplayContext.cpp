/*
 * Answers whether a named widget could take a tap now, and draws right or wrong answers from the
 * world's random generator.
 */
#include "game/setup/autoplay/AutoplayContext.h"

#include "engine/core/World.h"

#include <algorithm>

namespace frostova {

bool AutoplayContext::Ready(const std::string& widget) const {
    return widgets.Find(widget, std::nullopt, true).Ready();
}

int AutoplayContext::Pick(int correct, const std::vector<int>& options) const {
    if (mistakes <= 0.0f) return correct;
    std::vector<int> wrong;
    std::copy_if(options.begin(), options.end(), std::back_inserter(wrong),
                 [correct](int o) { return o != correct; });
    fe::RandomGenerator& rng = world.Rng();
    // With `mistakes` at 0.2, a draw of 0.15 errs and 0.2 does not; without a wrong option nothing
    // is drawn.
    if (wrong.empty() || rng.Value() >= mistakes) return correct;
    return wrong[static_cast<std::size_t>(rng.Range(0, static_cast<int>(wrong.size())))];
}

} // namespace frostova
