#pragma once
// A cake model of the catalogue: the name its prefab is registered under, its shape, and the authored
// values of the CakeItem it carries. Data preparation reads these without building the model.

#include "game/core/LevelEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace frostova {

// What a cake model's CakeItem is set to in the editor.
struct CakeItemData {
    int LayerCount = 1;
    std::vector<std::string> Decorations; // the cake's own decoration pieces, by name
    bool canHaveGlitter = true;
};

struct CakeModel {
    std::string name;
    CakeType shape = CakeType::HalfSphere;
    std::optional<CakeItemData> cakeItem; // none: the model carries no CakeItem (a data error)
};

} // namespace frostova
