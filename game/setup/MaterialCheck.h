#pragma once
// Every material the master data names must be in the MaterialLibrary the content registers for it:
// an unknown name is reported with the entry and the materials there are, never a grey wall later.

#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataContainer.h"

#include <vector>

namespace fe {
class MaterialLibrary;
}

namespace frostova {

class MaterialCheck {
public:
    static std::vector<LevelDataProblem> Run(const LevelDataContainer& master,
                                             const fe::MaterialLibrary& library);
};

} // namespace frostova
