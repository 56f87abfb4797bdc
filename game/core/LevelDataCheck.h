#pragma once
// Checks the rules the running game relies on but never tests: catalogue entries sit at the position
// of their type, every level's cake carries a CakeItem, answers match the cake's layers and can be
// chosen. The data tool prints the findings; shipping data must have none.

#include "game/core/LevelDataContainer.h"

#include <string>
#include <vector>

namespace frostova {

struct LevelDataProblem {
    std::string entry;   // "LevelData[3] (Level04).correctCreams"
    std::string message; // what is wrong and what was expected
};

class LevelDataCheck {
public:
    static std::vector<LevelDataProblem> Run(const LevelDataContainer& container);
    // "entry: message" lines, one per problem.
    static std::string Describe(const std::vector<LevelDataProblem>& problems);
};

} // namespace frostova
