#pragma once
// Every material the master data names must be in the world's MaterialLibrary before a scene is
// built: an unknown name stops the load with a LevelDataError naming the file, the entry and the
// materials there are, never a grey wall later.

#include "game/core/LevelDataContainer.h"

#include <string>

namespace fe {
class MaterialLibrary;
}

namespace frostova {

class MaterialCheck {
public:
    // `file` names the master data in the error.
    static void Run(const LevelDataContainer& master, const fe::MaterialLibrary& library,
                    const std::string& file);
};

} // namespace frostova
